#pragma once
// Frames an arena: in its first frame it raises the camera that follows the player by
// `subida` units, so what a boss does high up stays clear of the HUD's top bar while the
// player stands on the floor, and steps it `recuo` units back in depth, which widens the view
// (the camera shows more the farther back it stands), so a tall arena fits between the HUD's
// top bar and the thumb buttons. Stages without it keep the player template's framing.
#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class CameraArena : public vz::Behaviour {
    VZ_BEHAVIOUR(CameraArena)
public:
    vz::Ref<vz::Object> camera;
    float subida = 0;
    float recuo = 0;

    void onFirstFrame() override;
};

}  // namespace game
