#pragma once
// A wave sent across the orca's arena by a jump: it rises to its travelling height if it
// starts below it, rolls left at a steady speed and is gone after 8 s.
#include "platform/core/Behaviour.h"

namespace game {

class Onda : public vz::Behaviour {
    VZ_BEHAVIOUR(Onda)
public:
    float timer = 0;

    void onFrame() override;
};

}  // namespace game
