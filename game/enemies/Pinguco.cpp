/*
 * Runs a stationary thrower whose throw is split over three timers: wind-up, release and the
 * bottle's return to the hand. onFrame first turns it to the player, then advances the timers only
 * while both proximity flags hold. Each timer is reset so that its period equals taxaArremesso,
 * which keeps the three in step from one throw to the next.
 */
#include "game/enemies/Pinguco.h"

#include "game/common/Procura.h"
#include "game/enemies/Encarar.h"
#include "game/enemies/Proximidade.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"

namespace game {

namespace {
constexpr float kPreparoPinguco = 0.55f;  // the wind-up leads the throw by this much
constexpr float kVoltaPinguco = 0.35f;    // and the bottle is back in hand this long after it
constexpr float kParaEsquerda = 180;
}  // namespace

const vz::TypeInfo& Pinguco::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Pinguco>("Pinguco")
                                         .state("jogador", &Pinguco::jogador)
                                         .field("spawnLitrao", &Pinguco::spawnLitrao)
                                         .field("litraoObjeto", &Pinguco::litraoObjeto)
                                         .field("taxaArremesso", &Pinguco::taxaArremesso)
                                         .state("timer", &Pinguco::timer)
                                         .state("timerAnimacao", &Pinguco::timerAnimacao)
                                         .state("timerLitrao", &Pinguco::timerLitrao)
                                         .state("aDireita", &Pinguco::aDireita)
                                         .state("estaPerto", &Pinguco::estaPerto)
                                         .state("estaBaixo", &Pinguco::estaBaixo)
                                         .state("podeMover", &Pinguco::podeMover)
                                         .state("litrao", &Pinguco::litrao)
                                         .operation("Arremesso", &Pinguco::Arremesso, vz::Access::Private)
                                         .build();
    return info;
}

void Pinguco::onCreate() {
    jogador = objetoNomeado(engine(), "jogador");
    // The bottle in hand is an optional child; without it the reference stays empty and the later
    // steps pass over it.
    vz::Object* garrafa = object().child("litrao");
    litrao = garrafa ? vz::Ref<vz::Object>(garrafa, garrafa->life()) : vz::Ref<vz::Object>();
}

// The three timers run only while the player is near and go on from where they stood.
void Pinguco::onFrame() {
    if (!jogador) return;
    // Done before the distance test, so it faces the player even when too far away to throw. The
    // bottle is handed over to be mirrored as well.
    encarar(object(), jogador->position().x, aDireita, litrao.get());
    testarProximidade(*this);
    podeMover = estaPerto && estaBaixo;
    if (!podeMover) return;
    float delta = engine().time().delta();
    timerAnimacao += delta;
    // With taxaArremesso 2 the wind-up starts on the first frame past 1.45 s, the throw comes past
    // 2 s and the bottle returns past 2.35 s.
    if (timerAnimacao > taxaArremesso - kPreparoPinguco) {
        if (vz::Animator* animacao = object().animator()) animacao->setTrigger("Arremessando");
        mostrarLitrao(false);
        // Starting below zero makes the next wind-up a full period away: from -0.55 to 1.45 is
        // again 2 s.
        timerAnimacao = -kPreparoPinguco;
    }
    timerLitrao += delta;
    if (timerLitrao > taxaArremesso + kVoltaPinguco) {
        mostrarLitrao(true);
        // The same idea with the opposite sign: from 0.35 to 2.35 is 2 s, whereas a reset to zero
        // would make the bottle return later with each throw.
        timerLitrao = kVoltaPinguco;
    }
    timer += delta;
    if (timer > taxaArremesso) {
        Arremesso();
        timer = 0;
    }
}

void Pinguco::Arremesso() {
    // A missing spawn point or template skips the bottle only; the caller still resets its timer
    // and the animation goes on.
    if (!spawnLitrao || !litraoObjeto) return;
    vz::Object* garrafa = engine().spawn(litraoObjeto, spawnLitrao->position(), spawnLitrao->rotation());
    // The spawn point's rotation serves a thrower facing right; a negative scale replaces it with
    // a half turn.
    if (garrafa && object().localScale().x < 0) garrafa->setRotation(kParaEsquerda);
}

void Pinguco::mostrarLitrao(bool visivel) {
    // Only the sprite is hidden, so the child object stays in place and can be shown again.
    if (litrao && litrao->sprite()) litrao->sprite()->visible = visivel;
}

}  // namespace game
