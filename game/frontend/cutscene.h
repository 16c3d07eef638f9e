#pragma once
// The intro story "CutScene": after 57 s it leads into level 1's entry scene, asked again
// every frame until the scene changes. Designers may start the timer further on.
#include "platform/core/Behaviour.h"

namespace game {

class cutscene : public vz::Behaviour {
    VZ_BEHAVIOUR(cutscene)
public:
    float timer = 0;

    void onFrame() override;
};

}  // namespace game
