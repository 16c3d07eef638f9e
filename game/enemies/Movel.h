#pragma once
// The moving platform: once the player has come within `visao` on both axes it slides
// sideways for good, reversing whenever it touches level geometry.
#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class Jogador;

class Movel : public vz::Behaviour {
    VZ_BEHAVIOUR(Movel)
public:
    float velocidade = 0;
    vz::Ref<Jogador> jogador;
    bool estaPerto = false;
    bool estaBaixo = false;
    bool podeMover = false;
    float visao = 0;

    void onFirstFrame() override;
    void onFrame() override;
    void onCollisionEnter(vz::Collider& other) override;
};

}  // namespace game
