#include "game/player/Controles.h"

#include "game/common/Procura.h"
#include "game/player/Jogador.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/core/Fields.h"

namespace game {

namespace {
constexpr float kRampaPorSegundo = 3.0f;
constexpr float kQuaseCheio = 0.9f;  // past this the ramp snaps to full
constexpr float kQuaseParado = 0.1f;  // within this of zero the axis takes over again
}  // namespace

const vz::TypeInfo& Controles::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Controles>("Controles")
                                         .state("jogador", &Controles::jogador)
                                         .state("pressEsq", &Controles::pressEsq)
                                         .state("pressDir", &Controles::pressDir)
                                         .state("soltEsq", &Controles::soltEsq)
                                         .state("soltDir", &Controles::soltDir)
                                         .operation("BotaoEsquerdaDown", &Controles::BotaoEsquerdaDown, vz::Access::Public)
                                         .operation("BotaoEsquerdaUp", &Controles::BotaoEsquerdaUp, vz::Access::Public)
                                         .operation("BotaoDireitaDown", &Controles::BotaoDireitaDown, vz::Access::Public)
                                         .operation("BotaoDireitaUp", &Controles::BotaoDireitaUp, vz::Access::Public)
                                         .operation("BotaoADown", &Controles::BotaoADown, vz::Access::Public)
                                         .operation("BotaoAUp", &Controles::BotaoAUp, vz::Access::Public)
                                         .operation("BotaoBDown", &Controles::BotaoBDown, vz::Access::Public)
                                         .operation("BotaoBUp", &Controles::BotaoBUp, vz::Access::Public)
                                         .build();
    return info;
}

void Controles::onFirstFrame() { jogador = procurar<Jogador>(engine(), "jogador"); }

// Both arrows at once cancel both presses; `movimento` then keeps its last value until a
// return ramp or a new press changes it.
void Controles::onFrame() {
    Jogador* alvo = jogador.get();
    if (!alvo) return;
    const float delta = engine().time().delta();
    if (pressEsq == pressDir) {
        pressEsq = false;
        pressDir = false;
    } else {
        segurar(*alvo, pressEsq ? -1.0f : 1.0f, delta);
    }
    voltar(*alvo, soltEsq, -1.0f, delta);
    voltar(*alvo, soltDir, 1.0f, delta);
}

// Ramps towards `sentido` (-1 left, 1 right) and snaps to it once past 0.9.
void Controles::segurar(Jogador& alvo, float sentido, float delta) {
    alvo.andandoMobile = true;
    if (alvo.movimento * sentido < kQuaseCheio)
        alvo.movimento += sentido * kRampaPorSegundo * delta;
    else
        alvo.movimento = sentido;
}

// The return ramp of the arrow towards `sentido`: back towards 0 until within 0.1 of it,
// then the player reads the axis again.
void Controles::voltar(Jogador& alvo, bool& soltando, float sentido, float delta) {
    if (!soltando) return;
    if (alvo.movimento * sentido > kQuaseParado) {
        alvo.movimento -= sentido * kRampaPorSegundo * delta;
    } else {
        alvo.andandoMobile = false;
        soltando = false;
    }
}

void Controles::BotaoEsquerdaDown() {
    if (jogador) jogador->movimento = 0;
    pressEsq = true;
    soltEsq = false;
}

void Controles::BotaoEsquerdaUp() {
    soltEsq = true;
    pressEsq = false;
}

void Controles::BotaoDireitaDown() {
    if (jogador) jogador->movimento = 0;
    pressDir = true;
    soltDir = false;
}

void Controles::BotaoDireitaUp() {
    soltDir = true;
    pressDir = false;
}

void Controles::BotaoADown() {
    if (jogador) jogador->ataqueMobile = true;
}

void Controles::BotaoAUp() {
    if (jogador) jogador->ataqueMobile = false;
}

void Controles::BotaoBDown() {
    if (jogador) jogador->puloMobile = true;
}

void Controles::BotaoBUp() {
    if (jogador) jogador->puloMobile = false;
}

}  // namespace game
