#pragma once
// The fireball: flies level the way the player faced when it was thrown, ends on an enemy
// or on level geometry, and otherwise after half a second.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class Jogador;

class Fogo : public vz::Behaviour {
    VZ_BEHAVIOUR(Fogo)
public:
    vz::Ref<Jogador> jogador;
    float velocidade = 10.0f;
    float timer = 0;
    int32_t opcoes = 0;

    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(vz::Collider& other) override;
};

}  // namespace game
