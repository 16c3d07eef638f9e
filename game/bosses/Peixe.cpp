/*
 * Rewrites the body's velocity every frame from `velocidade`, so changing that sign on contact is
 * enough to turn the fish.
 */
#include "game/bosses/Peixe.h"

#include "platform/core/Fields.h"

namespace game {

const vz::TypeInfo& Peixe::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Peixe>("Peixe").field("velocidade", &Peixe::velocidade).build();
    return info;
}

void Peixe::onFrame() {
    if (vz::Body* corpo = object().body()) corpo->setVelocity({velocidade, 0});
}

void Peixe::onCollisionEnter(vz::Collider& other) {
    if (other.object().tag() != "plataformas") return;
    // Scale and speed change sign together, so the sprite keeps facing the way it swims.
    vz::Vec3 escala = object().localScale();
    object().setLocalScale({-escala.x, escala.y, escala.z});
    velocidade = -velocidade;
}

}  // namespace game
