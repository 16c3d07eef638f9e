#pragma once
// Wipes all progress when its scene loads (the sound option survives).
#include "platform/core/Behaviour.h"

namespace game {

class Reset : public vz::Behaviour {
    VZ_BEHAVIOUR(Reset)
public:
    void onCreate() override;
};

}  // namespace game
