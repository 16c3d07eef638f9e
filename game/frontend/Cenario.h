#pragma once
// Scenery that drifts left and, on meeting an untagged trigger at the left end of its path,
// jumps back to the right side.
#include "platform/core/Behaviour.h"

namespace game {

class Cenario : public vz::Behaviour {
    VZ_BEHAVIOUR(Cenario)
public:
    float velocidade = 0;  ///< scene units per second

    void onFrame() override;
    void onTriggerEnter(vz::Collider& other) override;
};

}  // namespace game
