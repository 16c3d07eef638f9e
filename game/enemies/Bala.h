#pragma once
// The thief's bullet: flies along its own rightward axis and ends on the player or the
// ground, or after `tempoDestruicao` seconds. Enemies and everything else it passes through.
#include "platform/core/Behaviour.h"

namespace game {

class Bala : public vz::Behaviour {
    VZ_BEHAVIOUR(Bala)
public:
    float velocidade = 0;
    float tempoDestruicao = 0;

    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(vz::Collider& other) override;
};

}  // namespace game
