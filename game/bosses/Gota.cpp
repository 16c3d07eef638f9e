/*
 * Sets the drop's velocity anew every frame, -5 on y while `podeMover` is set and zero otherwise,
 * so no speed builds up between frames. The boss's `moverAgua` raises the flag; a trigger contact
 * lowers it and puts the drop back at the position stored in its first frame.
 */
#include "game/bosses/Gota.h"

#include "game/bosses/BossOrca.h"
#include "game/common/Procura.h"
#include "platform/core/EngineApi.h"

namespace game {

namespace {
constexpr vz::Vec2 kQueda{0, -5};
}

const vz::TypeInfo& Gota::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Gota>("Gota")
                                         .state("bossOrca", &Gota::bossOrca)
                                         .state("posicao", &Gota::posicao)
                                         .state("podeMover", &Gota::podeMover)
                                         .build();
    return info;
}

void Gota::onFirstFrame() {
    posicao = object().position().xy();
    bossOrca = procurar<BossOrca>(engine(), "Boss Orca");
}

void Gota::onFrame() {
    // Only raised here: a falling drop finishes its fall after `moverAgua` goes false, and one
    // just put back falls again while it is still true.
    if (bossOrca && bossOrca->moverAgua) podeMover = true;
    if (vz::Body* corpo = object().body()) corpo->setVelocity(podeMover ? kQueda : vz::Vec2{0, 0});
    if (bossOrca && bossOrca->morrendo) engine().destroy(object());
}

void Gota::onTriggerEnter(vz::Collider& other) {
    const std::string& tag = other.object().tag();
    if (tag != "plataformas" && tag != "Jogador" && tag != "Ataque") return;
    podeMover = false;
    object().setPosition({posicao.x, posicao.y, 0});
}

}  // namespace game
