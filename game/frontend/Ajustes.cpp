/*
 * Drives a settings panel whose values live in three places: the fields here, the settings store
 * and what the player sees or hears. Creation loads the stored values and fills the labels and the
 * preview. Each press then changes a field, stores it, and refreshes what depends on it: volumes
 * go through `mudar`, while button size and mirroring also lay the preview out again.
 */
#include "game/frontend/Ajustes.h"

#include <algorithm>
#include <string>

#include "game/common/Chaves.h"
#include "game/common/LayoutBotoes.h"
#include "game/frontend/Tela.h"
#include "game/frontend/Volumes.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Components.h"
#include "platform/core/Fields.h"
#include "platform/core/Object.h"
#include "platform/settings/SettingsStore.h"

namespace game {

const vz::TypeInfo& Ajustes::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Ajustes>("Ajustes")
                                         .field("painel", &Ajustes::painel)
                                         .field("textoMusica", &Ajustes::textoMusica)
                                         .field("textoEfeitos", &Ajustes::textoEfeitos)
                                         .state("musica", &Ajustes::musica)
                                         .state("efeitos", &Ajustes::efeitos)
                                         .field("previa", &Ajustes::previa)
                                         .field("textoTamanho", &Ajustes::textoTamanho)
                                         .field("textoCanhoto", &Ajustes::textoCanhoto)
                                         .state("tamanhoBotoes", &Ajustes::tamanhoBotoes)
                                         .state("canhoto", &Ajustes::canhoto)
                                         .operation("TamanhoBotoes", &Ajustes::TamanhoBotoes)
                                         .operation("Canhoto", &Ajustes::Canhoto)
                                         .operation("Abrir", &Ajustes::Abrir)
                                         .operation("Fechar", &Ajustes::Fechar)
                                         .operation("MusicaMais", &Ajustes::MusicaMais)
                                         .operation("MusicaMenos", &Ajustes::MusicaMenos)
                                         .operation("EfeitosMais", &Ajustes::EfeitosMais)
                                         .operation("EfeitosMenos", &Ajustes::EfeitosMenos)
                                         .build();
    return info;
}

void Ajustes::onCreate() {
    musica = volumeGuardado(engine(), chave::baixaMusica);
    efeitos = volumeGuardado(engine(), chave::baixaEfeitos);
    LayoutBotoes layout = layoutGuardado(engine());
    tamanhoBotoes = layout.tamanho;
    canhoto = layout.canhoto;
    // Written before the panel is ever opened, so `Abrir` only has to show it.
    escreverTextos();
    mostrarBotoes();
}

void Ajustes::Abrir() { mostrar(painel); }
void Ajustes::Fechar() { esconder(painel); }
// The field and the key must name the same volume: `mudar` changes the one and stores under the
// other.
void Ajustes::MusicaMais() { mudar(musica, chave::baixaMusica, 1); }
void Ajustes::MusicaMenos() { mudar(musica, chave::baixaMusica, -1); }
void Ajustes::EfeitosMais() { mudar(efeitos, chave::baixaEfeitos, 1); }
void Ajustes::EfeitosMenos() { mudar(efeitos, chave::baixaEfeitos, -1); }

// Stored and heard at once: the menu music and the next effect play at the new volume.
void Ajustes::mudar(int32_t& volume, const char* chave, int32_t passo) {
    // Presses past either end stay at the limit: at 0, one more step down gives -1 and is clamped
    // back to 0.
    volume = std::clamp(volume + passo, 0, kDecimosVolume);
    // `aplicarVolumes` is handed only the engine, not the new volume, so the value is stored
    // before it runs.
    guardarVolume(engine(), chave, volume);
    aplicarVolumes(engine());
    escreverTextos();
}

void Ajustes::TamanhoBotoes() {
    // Wraps round through the three sizes: 0 gives 1, 1 gives 2, and 2 gives 3 % 3 = 0 again.
    tamanhoBotoes = (tamanhoBotoes + 1) % kTamanhosBotoes;
    engine().settings().setInt(chave::tamanhoBotoes, tamanhoBotoes);
    escreverTextos();
    mostrarBotoes();
}

void Ajustes::Canhoto() {
    canhoto = !canhoto;
    // The store takes integers here, so the flag is kept as 1 or 0.
    engine().settings().setInt(chave::botoesCanhotos, canhoto ? 1 : 0);
    escreverTextos();
    mostrarBotoes();
}

// The preview is the screen at a quarter of its size, laid out as a level lays its buttons.
void Ajustes::mostrarBotoes() {
    constexpr float kEscalaPrevia = 0.25f;
    // Built from the current fields, so callers change `tamanhoBotoes` or `canhoto` before calling
    // this.
    if (previa) arrumarBotoes(*previa, {tamanhoBotoes, canhoto}, kEscalaPrevia);
}

void Ajustes::escreverTextos() {
    // The order follows the stored index, so moving a name would relabel sizes that players have
    // already saved. The modulo in `TamanhoBotoes` keeps the index inside the array.
    static const char* const kTamanhos[kTamanhosBotoes] = {"Médio", "Grande", "Pequeno"};
    if (textoTamanho) textoTamanho->text = kTamanhos[tamanhoBotoes];
    if (textoCanhoto) textoCanhoto->text = canhoto ? "Sim" : "Não";
    // Tenths become a percentage: 7 gives "70%", 0 gives "0%".
    auto texto = [](int32_t decimos) { return std::to_string(decimos * 10) + "%"; };
    if (textoMusica) textoMusica->text = texto(musica);
    if (textoEfeitos) textoEfeitos->text = texto(efeitos);
}

}  // namespace game
