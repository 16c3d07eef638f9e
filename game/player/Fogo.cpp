/*
 * Drives a thrown projectile from its first frame until it is destroyed. The first frame settles
 * its direction against the player's object and reads the sound option; each frame then sets the
 * horizontal speed again and ages the timer. A trigger contact with an enemy or a platform can end
 * it before the timer does.
 */
#include "game/player/Fogo.h"

#include "game/common/Chaves.h"
#include "game/common/OpcaoSom.h"
#include "game/common/Procura.h"
#include "game/player/Jogador.h"
#include "game/player/Soco.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/core/Fields.h"
#include "platform/settings/SettingsStore.h"

namespace game {

namespace {
constexpr float kVidaFogo = 0.5f;
}

const vz::TypeInfo& Fogo::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Fogo>("Fogo")
                                         .state("jogador", &Fogo::jogador)
                                         .field("velocidade", &Fogo::velocidade)
                                         .state("timer", &Fogo::timer)
                                         .state("opcoes", &Fogo::opcoes)
                                         .build();
    return info;
}

void Fogo::onFirstFrame() {
    jogador = procurar<Jogador>(engine(), "jogador");
    if (jogador) virarComJogador(object(), jogador->object(), velocidade);
    opcoes = engine().settings().getInt(chave::opcoes);
    if (!efeitosLigados(opcoes) && object().audio()) object().audio()->pause();
}

void Fogo::onFrame() {
    // Only x is forced; y is handed back as the body reports it, so vertical motion is not
    // cancelled here.
    if (vz::Body* corpo = object().body()) corpo->setVelocity({velocidade, corpo->velocity().y});
    timer += engine().time().delta();
    // At the default speed of 10, half a second allows a flight of about 5 units.
    if (timer > kVidaFogo) engine().destroy(object());
}

void Fogo::onTriggerEnter(vz::Collider& other) {
    const std::string& tag = other.object().tag();
    if (tag == "Inimigo" || tag == "plataformas") engine().destroy(object());
}

}  // namespace game
