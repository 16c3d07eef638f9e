#pragma once
// On the persistent "GooglePlay": gives the engine the stored music and effects volumes and the
// player's keys when the game starts, so every scene after it is heard and played with them.
#include "platform/core/Behaviour.h"

namespace game {

class Volume : public vz::Behaviour {
    VZ_BEHAVIOUR(Volume)
public:
    void onCreate() override;
};

}  // namespace game
