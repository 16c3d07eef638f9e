/*
 * Drives a flying chaser that chooses afresh on each frame between pursuing the player and
 * waiting. onFrame refreshes the proximity flags, joins them with the player reference found at
 * creation, and passes control to perseguir or esperar. Both steps set the audio and the body's
 * freezes, so each undoes what the other left behind.
 */
#include "game/enemies/Galinha.h"

#include "game/common/Chaves.h"
#include "game/common/OpcaoSom.h"
#include "game/common/Procura.h"
#include "game/enemies/Proximidade.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/core/Fields.h"
#include "platform/settings/SettingsStore.h"

namespace game {

namespace {
constexpr vz::Vec2 kImpulsoVoo{0, 0.35f};

// Horizontal movement is released in both modes; the callers only choose rotation and height.
void prender(vz::Body& corpo, bool rotacao, bool vertical) {
    corpo.setFreezeRotation(rotacao);
    corpo.setFreezeX(false);
    corpo.setFreezeY(vertical);
}
}  // namespace

const vz::TypeInfo& Galinha::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Galinha>("Galinha")
                                         .state("jogador", &Galinha::jogador)
                                         .field("velocidade", &Galinha::velocidade)
                                         .state("timer", &Galinha::timer)
                                         .field("tempoImpulso", &Galinha::tempoImpulso)
                                         .state("estaPerto", &Galinha::estaPerto)
                                         .state("estaBaixo", &Galinha::estaBaixo)
                                         .state("podeMover", &Galinha::podeMover)
                                         .state("opcoes", &Galinha::opcoes)
                                         .build();
    return info;
}

void Galinha::onCreate() {
    jogador = objetoNomeado(engine(), "jogador");
    opcoes = engine().settings().getInt(chave::opcoes);
    if (!efeitosLigados(opcoes) && object().audio()) object().audio()->pause();
}

void Galinha::onFrame() {
    testarProximidade(*this);
    // Worked out anew each frame, so the chase ends as soon as one flag drops. The test of jogador
    // is also what lets perseguir use it without checking.
    podeMover = estaPerto && estaBaixo && jogador;
    if (podeMover)
        perseguir();
    else
        esperar();
}

void Galinha::perseguir() {
    // The option is asked again here because a bare resume would start the sound even with effects
    // turned off.
    if (vz::AudioSource* som = object().audio()) efeitosLigados(opcoes) ? som->resume() : som->pause();
    vz::Vec3 aqui = object().position();
    vz::Vec3 alvo = jogador->position();
    // The target borrows the chicken's own z, so the chase never changes depth. With velocidade 3
    // and a frame of 0.02 s the step is at most 0.06 units.
    object().setPosition(vz::moveTowards(aqui, {alvo.x, alvo.y, aqui.z}, velocidade * engine().time().delta()));
    timer += engine().time().delta();
    vz::Body* corpo = object().body();
    if (timer > tempoImpulso) {
        if (corpo) corpo->addImpulse(kImpulsoVoo);
        timer = 0;
    }
    if (corpo) prender(*corpo, true, false);
    // Compared with the position after this frame's step; when both x values are equal the sprite
    // stays unflipped.
    if (vz::Sprite* sprite = object().sprite()) sprite->flipX = alvo.x > object().position().x;
}

// The kick timer keeps its value, so it resumes where it was when the player returns.
void Galinha::esperar() {
    if (vz::AudioSource* som = object().audio()) som->pause();
    // Freezing the height is what keeps it hanging in the air while it waits; perseguir releases
    // it again.
    if (vz::Body* corpo = object().body()) prender(*corpo, false, true);
}

}  // namespace game
