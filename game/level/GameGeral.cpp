/*
 * Runs a level from its creation to its results. It takes the trophy balance, character and
 * options from the settings store, then in each frame refreshes the counters, reads the shortcut
 * and the window focus, moves the clock and, once finalizar is set, runs the scoreboard. The
 * balance lives in trofeus during play and is saved when the behaviour is disabled. The pause
 * panel, the zeroing question and the end panel share the time scale and the music, so closing the
 * question has to look at which of the others is open.
 */
#include "game/level/GameGeral.h"

#include <cmath>

#include "game/common/Chaves.h"
#include "game/common/JogadorNaFase.h"
#include "game/common/Limite.h"
#include "game/common/Niveis.h"
#include "game/common/OpcaoSom.h"
#include "game/common/Procura.h"
#include "game/level/Placar.h"
#include "game/level/Rotulos.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/core/Fields.h"
#include "platform/settings/SettingsStore.h"

namespace game {

namespace {
void ativar(const vz::Ref<vz::Object>& objeto, bool ligado) {
    if (objeto) objeto->setActive(ligado);
}

// An unset panel counts as closed, so a scene that lacks one still passes the tests that ask
// whether it is out of the way.
bool aberto(const vz::Ref<vz::Object>& objeto) { return objeto && objeto->activeSelf(); }
}  // namespace

const vz::TypeInfo& GameGeral::type() {
    // Built on the first call; later calls return the same object.
    static const vz::TypeInfo info = vz::TypeBuilder<GameGeral>("GameGeral")
                                         .state("jogador", &GameGeral::jogador)
                                         .state("finalizar", &GameGeral::finalizar)
                                         .state("faseDesb", &GameGeral::faseDesb)
                                         .field("proximaFase", &GameGeral::proximaFase)
                                         .state("trofeus", &GameGeral::trofeus)
                                         .state("trofeusFase", &GameGeral::trofeusFase)
                                         .state("vidas", &GameGeral::vidas)
                                         .state("personagem", &GameGeral::personagem)
                                         .state("tempo", &GameGeral::tempo)
                                         .state("minutos", &GameGeral::minutos)
                                         .state("segundos", &GameGeral::segundos)
                                         .field("vidaTela", &GameGeral::vidaTela)
                                         .field("trofeuTela", &GameGeral::trofeuTela)
                                         .field("tempoTela", &GameGeral::tempoTela)
                                         .field("torcedor", &GameGeral::torcedor)
                                         .field("mito", &GameGeral::mito)
                                         .field("trofeuMax", &GameGeral::trofeuMax)
                                         .field("tempoMax", &GameGeral::tempoMax)
                                         .field("InimigoMax", &GameGeral::InimigoMax)
                                         .state("inimigosMortos", &GameGeral::inimigosMortos)
                                         .state("timerFinal", &GameGeral::timerFinal)
                                         .state("timerSom", &GameGeral::timerSom)
                                         .state("scoreTrofeu", &GameGeral::scoreTrofeu)
                                         .state("scoreTempo", &GameGeral::scoreTempo)
                                         .state("scoreVida", &GameGeral::scoreVida)
                                         .state("scoreInimigo", &GameGeral::scoreInimigo)
                                         .state("scoreTotal", &GameGeral::scoreTotal)
                                         .state("scoreSobe", &GameGeral::scoreSobe)
                                         .field("telaFinal", &GameGeral::telaFinal)
                                         .field("telaPause", &GameGeral::telaPause)
                                         .field("tempoFinal", &GameGeral::tempoFinal)
                                         .field("vidasFinal", &GameGeral::vidasFinal)
                                         .field("inimigosFinal", &GameGeral::inimigosFinal)
                                         .field("trofeusFinal", &GameGeral::trofeusFinal)
                                         .field("scoreFinal", &GameGeral::scoreFinal)
                                         .field("maximoFinal", &GameGeral::maximoFinal)
                                         .state("scoreMaximo", &GameGeral::scoreMaximo)
                                         .state("opcoes", &GameGeral::opcoes)
                                         .field("scoreSom", &GameGeral::scoreSom)
                                         .field("musica", &GameGeral::musica)
                                         .field("telaSair", &GameGeral::telaSair)
                                         .field("telaZerar", &GameGeral::telaZerar)
                                         .operation("Pause", &GameGeral::Pause)
                                         .operation("DesPause", &GameGeral::DesPause)
                                         .operation("Continuar", &GameGeral::Continuar)
                                         .operation("Reset", &GameGeral::Reset)
                                         .operation("MenuPrincipal", &GameGeral::MenuPrincipal)
                                         .operation("PerguntarSair", &GameGeral::PerguntarSair)
                                         .operation("NaoSair", &GameGeral::NaoSair)
                                         .operation("Sair", &GameGeral::Sair)
                                         .operation("ZerarTrofeus", &GameGeral::ZerarTrofeus)
                                         .operation("NaoZerar", &GameGeral::NaoZerar)
                                         .operation("FinalDaFase", &GameGeral::FinalDaFase)
                                         .build();
    return info;
}

void GameGeral::onCreate() {
    // The pointer is tested wherever it is used below, so a level without a player still runs: its
    // clock goes on and vidas keeps its value.
    jogador = procurar<JogadorNaFase>(engine(), "jogador");
    vz::SettingsStore& store = engine().settings();
    trofeus = store.getInt(chave::trofeu);
    personagem = store.getInt(chave::personagem);
    faseDesb = store.getInt(chave::fases);
    // A level with no record key leaves scoreMaximo at its initial value.
    if (const char* chaveMaximo = chaveRecorde(proximaFase)) scoreMaximo = store.getInt(chaveMaximo);
    // Zero shows torcedor and any other number shows mito. The one not chosen is left as the
    // content set it, not hidden.
    ativar(personagem != 0 ? mito : torcedor, true);
    // The level's music starts as the scene is built: with music off it is held here, before
    // the device has mixed a frame of it, not on the first frame.
    if (!musicaLigada(store.getInt(chave::opcoes)) && musica) musica->pause();
}

// Filled only now, which is why onCreate asks the store directly for the music option.
void GameGeral::onFirstFrame() { opcoes = engine().settings().getInt(chave::opcoes); }

void GameGeral::onFrame() {
    atualizarTela();
    const vz::Input& input = engine().input();
    // Wiping the balance asks first: a slip of the fingers must not cost every trophy.
    if (input.key(vz::Key::LeftCtrl) && input.keyDown(vz::Key::R)) perguntarZerar();
    // A player who left the window comes back to a paused game, not straight into play.
    if (input.focusLost() && !aberto(telaPause) && !aberto(telaFinal)) Pause();
    atualizarRelogio();
    // Called again in each frame for as long as finalizar stays set, not just once.
    if (finalizar) rodarPlacar();
}

// Runs on every way out of the level (restart, death, menu, quit), so a level left while
// paused does not leave the next scene frozen.
void GameGeral::onDisable() {
    // Trophies gathered before a death or a restart are therefore kept in the balance.
    engine().settings().setInt(chave::trofeu, trofeus);
    engine().time().setTimeScale(1);
}

// The two counters measure different things: a trophy worth 10 asks for 10 on the balance but 1 on
// trofeusFase, in line with contarFase, where a master trophy counts one.
void GameGeral::contarTrofeu(int32_t valor) {
    somarLimitado(trofeus, valor);
    somarLimitado(trofeusFase, 1);
}

void GameGeral::contarDerrota() { somarLimitado(inimigosMortos, 1); }

void GameGeral::atualizarTela() {
    // Taken from the player in each frame, so the player stays the owner of the number and this is
    // a copy for the screen.
    if (jogador) vidas = jogador->vidasRestantes();
    escrever(vidaTela, std::to_string(vidas));
    escrever(trofeuTela, std::to_string(trofeus));
}

// The clock stops at death and at the end of the level.
void GameGeral::atualizarRelogio() {
    bool parado = finalizar || (jogador && jogador->caiu());
    // Copied from the engine's level time and not added up here, so a stopped clock simply keeps
    // its last reading.
    if (!parado) tempo = engine().time().levelTime();
    // The texts show whole seconds: write them only when the second changes.
    const double segundo = std::floor(tempo);
    // With 61.2 already written, 61.9 has the same floor of 61 and returns here, while 62.0 goes
    // on to write. A stopped clock returns here too, since tempo no longer changes.
    if (segundo == segundoEscrito) return;
    segundoEscrito = segundo;
    minutos = textoMinutos(tempo);
    segundos = textoSegundos(tempo);
    escrever(tempoTela, textoRelogio(tempo));
}

// Pausing twice only sets the same state again. The music is paused whatever the option says, so
// the way back has to check it.
void GameGeral::Pause() {
    engine().time().setTimeScale(0);
    ativar(telaPause, true);
    if (musica) musica->pause();
}

void GameGeral::DesPause() {
    engine().time().setTimeScale(1);
    ativar(telaPause, false);
    // Without the option test, leaving the pause would start music that onCreate had held back
    // because the player turned it off.
    if (musicaLigada(opcoes) && musica) musica->resume();
}

// Moves by build order, so the scene meant to follow must be listed straight after this one: from
// index 7 it loads 8.
void GameGeral::Continuar() { engine().loadScene(engine().currentBuildIndex() + 1); }

void GameGeral::Reset() {
    // Loads the scene listed just before this one, not this one again: from index 7 it loads 6.
    // Reordering the build list changes where a restart leads.
    engine().loadScene(engine().currentBuildIndex() - 1);
    ativar(telaFinal, false);
}

// Reached by name, so unlike Continuar and Reset it does not depend on the build order.
void GameGeral::MenuPrincipal() { engine().loadScene("TelaInicial"); }

// Touches neither time nor music, unlike the zeroing question, so NaoSair only has to hide the
// panel again.
void GameGeral::PerguntarSair() { ativar(telaSair, true); }

void GameGeral::NaoSair() { ativar(telaSair, false); }

void GameGeral::Sair() { engine().quit(); }

// The question stops the game like the pause panel; answering goes back to where it was.
void GameGeral::perguntarZerar() {
    // Without a panel to ask with, the shortcut does nothing and the balance stays; with the
    // question already open, a second press changes nothing.
    if (!telaZerar || aberto(telaZerar)) return;  // never without asking
    engine().time().setTimeScale(0);
    if (musica) musica->pause();
    ativar(telaZerar, true);
}

// Behind the end-of-level panel the music stays paused: only time goes on again.
void GameGeral::fecharPerguntaZerar() {
    ativar(telaZerar, false);
    // The pause panel still holds time at zero and the music paused, so both are left alone until
    // DesPause.
    if (aberto(telaPause)) return;
    // With neither panel open the question came up during play, and DesPause restores the time
    // and, if the option allows, the music; its hiding of telaPause then changes nothing.
    if (aberto(telaFinal))
        engine().time().setTimeScale(1);
    else
        DesPause();
}

// The zero reaches the store with the next save of the balance.
void GameGeral::ZerarTrofeus() {
    // Only the balance is cleared: trofeusFase keeps what was picked up in this level.
    trofeus = 0;
    fecharPerguntaZerar();
}

void GameGeral::NaoZerar() { fecharPerguntaZerar(); }

}  // namespace game
