#pragma once
// The goal of a stage: every new contact of the ball ends the level through the level
// controller and plays the goal's own sound.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class GameGeral;

class Trave : public vz::Behaviour {
    VZ_BEHAVIOUR(Trave)
public:
    vz::Ref<GameGeral> gameGeral;
    int32_t opcoes = 0;

    void onFirstFrame() override;
    void onCollisionEnter(vz::Collider& other) override;
};

}  // namespace game
