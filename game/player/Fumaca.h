#pragma once
// A running dust puff spawned by the player; it removes itself after 0.3 s.
#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class Fumaca : public vz::Behaviour {
    VZ_BEHAVIOUR(Fumaca)
public:
    float timer = 0;

    void onFrame() override;
};

}  // namespace game
