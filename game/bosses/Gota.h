#pragma once
// A water drop hanging in the orca's arena. It falls while the orca's water attack lets the
// drops go, goes back to its hanging point when it lands, touches the player or is punched
// (a flying kick goes through it), and is gone once the orca is beaten.
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"

namespace game {

class BossOrca;

class Gota : public vz::Behaviour {
    VZ_BEHAVIOUR(Gota)
public:
    vz::Ref<BossOrca> bossOrca;
    vz::Vec2 posicao{};
    bool podeMover = false;

    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(vz::Collider& other) override;
};

}  // namespace game
