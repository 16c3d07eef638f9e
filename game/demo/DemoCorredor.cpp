/*
 * Turns input into motion once a frame: it probes the ground, applies a jump if one was pressed,
 * sets the running speed and then mirrors the sprite.
 */
#include "game/demo/DemoCorredor.h"

#include "platform/core/EngineApi.h"
#include "platform/input/Input.h"
#include "platform/core/Fields.h"

namespace game {

const vz::TypeInfo& DemoCorredor::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<DemoCorredor>("DemoCorredor")
                                         .field("velocidade", &DemoCorredor::velocidade)
                                         .field("forcaPulo", &DemoCorredor::forcaPulo)
                                         .field("raioChao", &DemoCorredor::raioChao)
                                         .field("chao", &DemoCorredor::chao)
                                         .field("detectorChao", &DemoCorredor::detectorChao)
                                         .state("noChao", &DemoCorredor::noChao)
                                         .state("pulos", &DemoCorredor::pulos)
                                         .build();
    return info;
}

void DemoCorredor::onFrame() {
    vz::Body* body = object().body();
    float move = engine().input().axis("Horizontal");
    // Without a detector object the probe is centred on the runner's own position.
    vz::Vec2 probe = detectorChao ? detectorChao->position().xy() : object().position().xy();
    noChao = engine().groundProbe(probe, raioChao, chao);
    if (engine().input().buttonDown("Jump") && noChao) {
        body->addForce({0, forcaPulo});
        ++pulos;
    }
    // Replaces only the horizontal speed; writing a fixed vertical one would cancel jumps and
    // falls.
    body->setVelocity({move * velocidade, body->velocity().y});
    vz::Vec3 s = object().localScale();
    // Flips only when direction and scale disagree in sign, so standing still keeps the last
    // facing.
    if ((move < 0 && s.x > 0) || (move > 0 && s.x < 0)) object().setLocalScale({-s.x, s.y, s.z});
}

}  // namespace game
