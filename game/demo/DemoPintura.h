#pragma once
// A demo trigger that tints a sprite red while something is inside it.
#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class DemoPintura : public vz::Behaviour {
    VZ_BEHAVIOUR(DemoPintura)
public:
    vz::Ref<vz::Sprite> alvo;
    int dentro = 0;

    void onTriggerEnter(vz::Collider& other) override;
    void onTriggerExit(vz::Collider& other) override;
};

}  // namespace game
