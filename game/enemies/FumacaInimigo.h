#pragma once
// The defeat smoke: a short effect whose sound starts by itself; silenced when the sound
// option forbids effects, and gone once it is older than 0.2 s.
#include <cstdint>

#include "platform/core/Behaviour.h"

namespace game {

class FumacaInimigo : public vz::Behaviour {
    VZ_BEHAVIOUR(FumacaInimigo)
public:
    float timer = 0;
    int32_t opcoes = 0;

    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace game
