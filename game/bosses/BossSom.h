#pragma once
// A one-shot sound: plays its object's sound once, a little after the object starts
// counting (0.03 s of game time, so a paused game holds it). The sound option is not
// consulted, so it is only for a sound meant to be heard with effects off; effect sounds
// use SomEfeito.
#include "platform/core/Behaviour.h"

namespace game {

class BossSom : public vz::Behaviour {
    VZ_BEHAVIOUR(BossSom)
public:
    float timerSom = 0;
    bool boolSom = true;

    void onFrame() override;
};

}  // namespace game
