/*
 * Casts a sight ray every frame and, whenever it meets the player, lifts the body's freeze on the
 * y axis; the fall itself is left to physics, since nothing here moves the object. The sound
 * option is read once, in the first frame. A solid contact with an object tagged "plataformas"
 * destroys the stalactite.
 */
#include "game/bosses/Estalac.h"

#include "game/common/Chaves.h"
#include "game/common/Efeitos.h"
#include "game/enemies/Visao.h"
#include "platform/core/EngineApi.h"
#include "platform/settings/SettingsStore.h"

namespace game {

namespace {
constexpr float kAlcanceVisaoEstalac = 50;  // whatever the distance to distanciaLaser
}

const vz::TypeInfo& Estalac::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Estalac>("Estalac")
                                         .state("hit", &Estalac::hit)
                                         .field("layersEscolha", &Estalac::layersEscolha)
                                         .field("distanciaLaser", &Estalac::distanciaLaser)
                                         .state("opcoes", &Estalac::opcoes)
                                         .state("som", &Estalac::som)
                                         .build();
    return info;
}

void Estalac::onFirstFrame() { opcoes = engine().settings().getInt(chave::opcoes); }

// The ray keeps being cast while it falls, to no further effect; the sound is decided once.
void Estalac::onFrame() {
    if (!veJogador(engine(), object(), distanciaLaser, kAlcanceVisaoEstalac, layersEscolha, hit)) return;
    if (vz::Body* corpo = object().body()) corpo->setFreezeY(false);
    if (som) tocarEfeito(opcoes, object().audio());
    // Cleared even when the option or a missing audio source kept the fall silent, so later frames
    // that still see the player don't try again.
    som = false;
}

void Estalac::onCollisionEnter(vz::Collider& other) {
    if (other.object().tag() == "plataformas") engine().destroy(object());
}

}  // namespace game
