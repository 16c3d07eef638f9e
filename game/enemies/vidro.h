#pragma once
// The broken glass a bottle leaves: its breaking sound starts when it is spawned (silenced
// when the sound option forbids effects), and it clears away once older than 5 s.
#include <cstdint>

#include "platform/core/Behaviour.h"

namespace game {

class vidro : public vz::Behaviour {
    VZ_BEHAVIOUR(vidro)
public:
    int32_t opcoes = 0;
    float idade = 0;

    void onCreate() override;
    void onFrame() override;
};

}  // namespace game
