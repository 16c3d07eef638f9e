/*
 * Drives a runner in two phases: the player's approach sets podeMover, and from then on each frame
 * sets his horizontal speed, while ground contact sets off the hops. onCreate looks up the player
 * and the ground detector by name, and onFirstFrame reads the sound option for the hop's effect.
 * Within a frame the proximity test comes before the decision to run, and the ground probe before
 * pular, which reads noChao.
 */
#include "game/enemies/Cabeludo.h"

#include "game/common/Chaves.h"
#include "game/common/Efeitos.h"
#include "game/common/Procura.h"
#include "game/enemies/Patrulha.h"
#include "game/enemies/Proximidade.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Fields.h"
#include "platform/settings/SettingsStore.h"

namespace game {

const vz::TypeInfo& Cabeludo::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Cabeludo>("Cabeludo")
                                         .field("velocidade", &Cabeludo::velocidade)
                                         .field("pulo", &Cabeludo::pulo)
                                         .state("jogador", &Cabeludo::jogador)
                                         .state("estaPerto", &Cabeludo::estaPerto)
                                         .state("estaBaixo", &Cabeludo::estaBaixo)
                                         .state("podeMover", &Cabeludo::podeMover)
                                         .state("noChao", &Cabeludo::noChao)
                                         .field("raioChao", &Cabeludo::raioChao)
                                         .field("whatIsGround", &Cabeludo::whatIsGround)
                                         .state("detectorChao", &Cabeludo::detectorChao)
                                         .state("estaPulando", &Cabeludo::estaPulando)
                                         .state("opcoes", &Cabeludo::opcoes)
                                         .build();
    return info;
}

void Cabeludo::onCreate() {
    jogador = objetoNomeado(engine(), "jogador");
    vz::Object* detector = object().child("DetectorChao");
    detectorChao = detector ? vz::Ref<vz::Object>(detector, detector->life()) : vz::Ref<vz::Object>();
}

void Cabeludo::onFirstFrame() { opcoes = engine().settings().getInt(chave::opcoes); }

// Probing and hopping run also before it wakes: the content holds it with a vertical
// freeze until it starts running.
void Cabeludo::onFrame() {
    testarProximidade(*this);
    // One frame with both flags true is enough: nothing here sets podeMover back, so he keeps
    // running after the player has moved away.
    if (estaPerto && estaBaixo) podeMover = true;
    noChao = sondar(engine(), detectorChao, raioChao, whatIsGround);
    if (podeMover) correr();
    pular();
}

void Cabeludo::correr() {
    vz::Body* corpo = object().body();
    if (!corpo) return;
    corpo->setFreezeY(false);
    // Only the horizontal speed is replaced; keeping the body's vertical speed lets a hop rise and
    // fall while he runs.
    corpo->setVelocity({velocidade, corpo->velocity().y});
}

// The frame after a hop clears estaPulando, so a grounded runner hops every second frame.
void Cabeludo::pular() {
    // Airborne frames clear the flag too, so he hops again on the first frame that finds ground.
    if (!noChao || estaPulando) {
        estaPulando = false;
        return;
    }
    if (vz::Body* corpo = object().body()) corpo->addForce({0, pulo});
    if (vz::Animator* animacao = object().animator()) animacao->setTrigger("Chao");
    estaPulando = true;
    tocarEfeito(opcoes, object().audio());
}

}  // namespace game
