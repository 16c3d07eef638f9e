#include "game/player/Bolha.h"

#include "platform/core/EngineApi.h"
#include "platform/core/Fields.h"

namespace game {

namespace {
constexpr float kSubidaBolha = 2.0f;  // units per second
}

const vz::TypeInfo& Bolha::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Bolha>("Bolha").state("naAgua", &Bolha::naAgua).build();
    return info;
}

void Bolha::onTriggerEnter(vz::Collider& other) {
    if (other.object().tag() == "Agua") naAgua = true;
}

void Bolha::onTriggerExit(vz::Collider& other) {
    if (other.object().tag() == "Agua") naAgua = false;
}

// A bubble whose water contact has not been seen by its first frame goes at once.
void Bolha::onFrame() {
    if (vz::Body* body = object().body()) body->setVelocity({body->velocity().x, kSubidaBolha});
    if (!naAgua) engine().destroy(object());
}

}  // namespace game
