#pragma once
// Start-up of the demo: keeps its object through scene loads and opens the next scene.
#include "platform/core/Behaviour.h"

namespace game {

class DemoInicio : public vz::Behaviour {
    VZ_BEHAVIOUR(DemoInicio)
public:
    void onFirstFrame() override;
};

}  // namespace game
