#pragma once
// The closing story: after 22 s it returns to the title scene, asked again every frame
// until the scene changes.
#include "platform/core/Behaviour.h"

namespace game {

class CutFinal : public vz::Behaviour {
    VZ_BEHAVIOUR(CutFinal)
public:
    float timer = 0;

    void onFrame() override;
};

}  // namespace game
