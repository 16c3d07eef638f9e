#pragma once
// A water bubble spawned by the player: rises at a steady speed while inside deep water and
// disappears as soon as it is out of it.
#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class Bolha : public vz::Behaviour {
    VZ_BEHAVIOUR(Bolha)
public:
    bool naAgua = false;

    void onFrame() override;
    void onTriggerEnter(vz::Collider& other) override;
    void onTriggerExit(vz::Collider& other) override;
};

}  // namespace game
