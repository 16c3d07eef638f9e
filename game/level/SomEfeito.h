#pragma once
// A sound effect that goes with an object as it appears (a corn spit, a wave's splash, the
// mud's splat, a boss's explosion): played once on its first frame when the sound option
// allows effects, like every other effect.
#include <cstdint>

#include "platform/core/Behaviour.h"

namespace game {

class SomEfeito : public vz::Behaviour {
    VZ_BEHAVIOUR(SomEfeito)
public:
    int32_t opcoes = 0;

    void onFirstFrame() override;
};

}  // namespace game
