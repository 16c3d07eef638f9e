/*
 * Holds the steps a boss calls from its own hooks, tied together by shared state. `atacar` passes
 * the turn: agendarAtaque clears it once an attack is pending, and soltar sets it again on the
 * third release, which lets the next one be scheduled. `timer` serves both the releases and the
 * defeat, so the defeat restarts it. Once the boss is beaten, passoDerrota advances the sequence
 * by one frame per call until it loads the next scene.
 */
#include "game/bosses/PadraoChefe.h"

#include <algorithm>

#include "game/common/Chaves.h"
#include "game/common/JogadorNaFase.h"
#include "game/common/OpcaoSom.h"
#include "game/common/Procura.h"
#include "game/enemies/Derrota.h"
#include "game/services/PlayServices.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/core/Components.h"
#include "platform/settings/SettingsStore.h"

namespace game {

namespace {
constexpr int kUltimoAtaque = 4;
constexpr float kFimDerrota = 5;
}  // namespace

void PadraoChefe::VoltandoNormal() {
    piscada_.terminar(*this);
    levandoDano = false;
}

void PadraoChefe::lerProgresso() {
    faseDesb = engine().settings().getInt(chave::fases);
    opcoes = engine().settings().getInt(chave::opcoes);
}

void PadraoChefe::calarMusicaSeDesligada() {
    // Depends on `opcoes`, so lerProgresso has to run first; otherwise the default 0 decides.
    if (!musicaLigada(opcoes) && musica) musica->setActive(false);
}

// 1 -> first attack; 3 -> minions; 2 and 4 -> second attack.
void PadraoChefe::agendarAtaque(const Ciclo& ciclo) {
    if (!atacar) return;
    const char* proximo = ciclo.segundo;
    if (ordemAtaque == 1) {
        proximo = ciclo.primeiro;
        ordemAtaque = 2;
    } else {
        if (ordemAtaque == 3) proximo = "SoltandoCapanga";
        // From 4 this gives 5, which has no case of its own and would pick the second attack
        // again; fecharCiclo has to bring it back to 1 before the next scheduling.
        ordemAtaque += 1;
    }
    invoke(proximo, tempoAtaque);
    // Left set, it would make the next frame schedule another attack on top of the pending one.
    atacar = false;
}

void PadraoChefe::fecharCiclo() {
    if (ordemAtaque > kUltimoAtaque) ordemAtaque = 1;
}

void PadraoChefe::piscarDano() { piscada_.passo(*this, levandoDano); }

void PadraoChefe::passoDerrota(const Vitoria& vitoria, const std::array<const vz::Ref<vz::Object>*, 3>& locais) {
    PlayServices::UnlockAchievement(vitoria.conquista);
    if (vz::Object* camera = engine().mainCamera()) {
        // Pulled back, the camera shows more of the arena; it turns to where the explosions go off.
        vz::Vec3 p = camera->position();
        // One unit per second on z, so about five units over the whole sequence.
        camera->setPosition({p.x, p.y, p.z - delta()});
        if (auto& follower = camera->camera()->follower) follower->lookAt(meioDasExplosoes(locais));
    }
    atacar = false;
    if (vz::Sprite* sprite = object().sprite()) sprite->tint = vz::Color::red();
    // Has to come before the timer step: `timer` may still hold the time of the last attack, and a
    // leftover 3 s would skip the first explosions.
    if (!morrendo) comecarDerrota(vitoria);
    timer += delta();
    explodir(locais);
    if (timer > kFimDerrota) {
        guardarVitoria(vitoria);
        engine().loadScene(engine().currentBuildIndex() + 1);
    }
}

// The defeat's first frame: its timeline starts from 0, the win is kept at once and the
// player can no longer be hurt.
void PadraoChefe::comecarDerrota(const Vitoria& vitoria) {
    timer = 0;
    morrendo = true;
    guardarVitoria(vitoria);
    if (vz::Ref<JogadorNaFase> jogador = procurar<JogadorNaFase>(engine(), "jogador")) jogador->vencer();
}

// One explosion in each one-second window from 1 to 5 s; `explosoes` alternates so that
// each window spawns once.
void PadraoChefe::explodir(const std::array<const vz::Ref<vz::Object>*, 3>& locais) {
    for (int janela = 0; janela < 4; ++janela) {
        // At 2.5 s only window 1 is open. The explosion of window 0 left `explosoes` false, which
        // is what an odd window needs, so one spawns and the flag turns true; the next frame at
        // 2.52 s no longer matches.
        bool dentro = timer > static_cast<float>(janela + 1) && timer < static_cast<float>(janela + 2);
        if (!dentro || explosoes != (janela % 2 == 0)) continue;
        vz::Object* lugar = janela == 0 ? &object() : locais[static_cast<size_t>(janela - 1)]->get();
        if (lugar) engine().spawn(objetoFumaca, lugar->position(), lugar->rotation());
        // Turned even when the place is missing, so the following windows still find the value
        // they expect.
        explosoes = !explosoes;
    }
}

vz::Vec2 PadraoChefe::meioDasExplosoes(const std::array<const vz::Ref<vz::Object>*, 3>& locais) {
    // The middle of the box around the places, not their average: x values 0, 1, 2 and 10 give 5,
    // not 3.25. Missing places are skipped; with none left, the result is the boss's own position.
    vz::Vec2 menor = object().position().xy(), maior = menor;
    for (const vz::Ref<vz::Object>* local : locais) {
        vz::Object* lugar = local->get();
        if (!lugar) continue;
        vz::Vec2 p = lugar->position().xy();
        menor = {std::min(menor.x, p.x), std::min(menor.y, p.y)};
        maior = {std::max(maior.x, p.x), std::max(maior.y, p.y)};
    }
    return (menor + maior) * 0.5f;
}

void PadraoChefe::guardarVitoria(const Vitoria& vitoria) {
    // Progress is never lowered: a stored 6 stays 6 after beating a boss worth 3. This relies on
    // lerProgresso having filled `faseDesb` beforehand.
    if (faseDesb < vitoria.desbloqueio) faseDesb = vitoria.desbloqueio;
    engine().settings().setInt(chave::fases, faseDesb);
}

bool PadraoChefe::soltar(const Soltura& soltura, int32_t& contagem, const vz::TemplateRef& modelo,
                         const vz::Ref<vz::Object>& lugar) {
    // Counts on from whatever `timer` holds, so time left over from before brings the first
    // release forward. With an interval of 2 and `timer` at 0, releases come just after 2, 4 and 6
    // s.
    timer += delta();
    double t = timer;
    if (soltura.aviso && t > soltura.avisoDe && t < soltura.avisoAte) dispararAnimacao(soltura.aviso);
    if (t <= soltura.intervalo) return false;
    if (soltura.gatilho) dispararAnimacao(soltura.gatilho);
    if (lugar) engine().spawn(modelo, lugar->position(), lugar->rotation());
    timer = 0;
    contagem += 1;
    // Only an exact match ends the attack, so `contagem` has to start below 3.
    if (contagem != kSolturas) return false;
    contagem = 0;
    atacar = true;
    return true;
}

void PadraoChefe::receberGolpe(const vz::Collider& outro, bool& vulneravel, int32_t& vida) {
    if (!vulneravel || !golpeDoJogador(outro.object().tag())) return;
    levandoDano = true;
    // One hit closes the window: further contacts cost nothing until the flag is set again.
    vulneravel = false;
    vida -= 1;
    if (vz::Object* dica = texto.get()) engine().destroy(*dica);
}

void PadraoChefe::mostrar(const vz::Ref<vz::Object>& objeto, bool visivel) {
    if (objeto && objeto->activeSelf() != visivel) objeto->setActive(visivel);
}

void PadraoChefe::dispararAnimacao(const char* gatilho) {
    if (vz::Animator* animador = object().animator()) animador->setTrigger(gatilho);
}

void PadraoChefe::animacaoFlag(const char* flag, bool valor) {
    if (vz::Animator* animador = object().animator()) animador->setBool(flag, valor);
}

void PadraoChefe::virarSprite(bool espelhado) {
    if (vz::Sprite* sprite = object().sprite()) sprite->flipX = espelhado;
}

float PadraoChefe::delta() const { return engine().time().delta(); }

}  // namespace game
