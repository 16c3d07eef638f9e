/*
 * Runs a kicker on three clocks: timer spaces the kicks, timerAnimacao starts the kicking
 * animation ahead of them, and timerCouroMao brings back the ball at his feet. Each frame first
 * turns him to the player and decides podeMover, which gates the first two clocks; the third
 * depends only on couro, set by Arremesso and cleared when the ball returns.
 */
#include "game/enemies/Craqueiro.h"

#include <cmath>
#include <optional>

#include "game/common/Chaves.h"
#include "game/common/Efeitos.h"
#include "game/enemies/Encarar.h"
#include "game/enemies/Proximidade.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/settings/SettingsStore.h"

namespace game {

namespace {
constexpr float kTimerInicial = 10;  // so the first kick comes as soon as the player is near
// Seconds by which the kicking animation leads the kick.
constexpr float kPreparoCraqueiro = 0.55f;
constexpr float kVoltaBola = 1.0f;
}  // namespace

const vz::TypeInfo& Craqueiro::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Craqueiro>("Craqueiro")
                                         .state("timer", &Craqueiro::timer)
                                         .field("jogador", &Craqueiro::jogador)
                                         .field("couroObjeto", &Craqueiro::couroObjeto)
                                         .field("spawnCouro", &Craqueiro::spawnCouro)
                                         .field("taxaArremesso", &Craqueiro::taxaArremesso)
                                         .state("estaPerto", &Craqueiro::estaPerto)
                                         .state("estaBaixo", &Craqueiro::estaBaixo)
                                         .state("aDireita", &Craqueiro::aDireita)
                                         .state("timerCouroMao", &Craqueiro::timerCouroMao)
                                         .state("couro", &Craqueiro::couro)
                                         .state("timerAnimacao", &Craqueiro::timerAnimacao)
                                         .state("podeMover", &Craqueiro::podeMover)
                                         .state("opcoes", &Craqueiro::opcoes)
                                         .operation("Arremesso", &Craqueiro::Arremesso, vz::Access::Private)
                                         .build();
    return info;
}

void Craqueiro::onFirstFrame() {
    opcoes = engine().settings().getInt(chave::opcoes);
    // This gives an immediate kick for rates up to 10; with a taxaArremesso of 12 he would first
    // wait about 2 s.
    timer = kTimerInicial;
}

// The ball at his feet comes back 1.0 s after a kick whether or not the player is still near.
void Craqueiro::onFrame() {
    float delta = engine().time().delta();
    if (jogador) {
        vz::Vec2 alvo = jogador->position().xy();
        encarar(object(), alvo.x, aDireita);
        testarProximidade(alvo, object().position().xy(), estaPerto, estaBaixo);
        podeMover = estaPerto && estaBaixo && naVista();
    }
    // Both clocks stop together when he may not kick, so the animation keeps its lead over the
    // kick after a pause.
    if (podeMover) {
        timer += delta;
        if (timer > taxaArremesso) {
            Arremesso();
            timer = 0;
        }
        timerAnimacao += delta;
        if (timerAnimacao > taxaArremesso - kPreparoCraqueiro) {
            if (vz::Animator* animacao = object().animator()) animacao->setTrigger("Chutando");
            // Restarting below zero makes the next wait a full taxaArremesso. With a rate of 2 and
            // the first kick near 0 s, the animation starts near 1.45 and 3.45 s and the kicks
            // follow near 2 and 4 s.
            timerAnimacao = -kPreparoCraqueiro;
        }
    }
    if (couro) {
        timerCouroMao += delta;
        if (timerCouroMao > kVoltaBola) {
            mostrarBola(true);
            timerCouroMao = 0;
            couro = false;
        }
    }
}

// Even with no template or spawn point the sound plays, the ball at his feet is hidden and its
// return clock starts.
void Craqueiro::Arremesso() {
    tocarEfeito(opcoes, object().audio());
    if (spawnCouro && couroObjeto) engine().spawn(couroObjeto, spawnCouro->position(), spawnCouro->rotation());
    mostrarBola(false);
    couro = true;
}

// Without a camera (a scene that has none) the proximity alone decides.
bool Craqueiro::naVista() const {
    std::optional<vz::EngineApi::View> vista = engine().cameraView();
    if (!vista) return true;
    vz::Vec2 distancia = object().position().xy() - vista->center;
    // Tests his position, not his outline, and leaves the edge out: with a half width of 8, a
    // distance of 7.9 is in view and 8 is not.
    return std::abs(distancia.x) < vista->halfSize.x && std::abs(distancia.y) < vista->halfSize.y;
}

void Craqueiro::mostrarBola(bool visivel) {
    vz::Object* bola = object().child("BolaCouro");
    if (bola && bola->sprite()) bola->sprite()->visible = visivel;
}

}  // namespace game
