#pragma once
// A ground strip that drifts right at 0.2 units per second and, on any trigger contact
// (the one at the right end of its path), jumps back to the left side.
#include "platform/core/Behaviour.h"

namespace game {

class chao : public vz::Behaviour {
    VZ_BEHAVIOUR(chao)
public:
    void onFrame() override;
    void onTriggerEnter(vz::Collider& other) override;
};

}  // namespace game
