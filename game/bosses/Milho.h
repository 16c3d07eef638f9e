#pragma once
// A corn grain spat by the chicken boss: it flies straight at one of three fixed targets,
// chosen by how many grains the boss has spat in this attack, and breaks on the ground, on
// the player or on a punch (a flying kick goes through it).
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"

namespace game {

class BossGalinha;

class Milho : public vz::Behaviour {
    VZ_BEHAVIOUR(Milho)
public:
    vz::Vec3 alvo{};
    vz::Ref<BossGalinha> bossGalinha;

    void onCreate() override;
    void onFrame() override;
    void onTriggerEnter(vz::Collider& other) override;
};

}  // namespace game
