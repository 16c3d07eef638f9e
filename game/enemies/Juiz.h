#pragma once
// The referee: once the player has come near it patrols for good; touching the player it
// stops and shows a card until 1.0 s after the player leaves.
#include <cstdint>

#include "game/enemies/Patrulha.h"
#include "platform/core/Behaviour.h"

namespace game {

class Juiz : public vz::Behaviour, public CamposPatrulha {
    VZ_BEHAVIOUR(Juiz)
public:
    float velocidade = 0;
    float timer = 0;
    bool parado = false;
    bool parouDeColidir = false;
    bool estaPerto = false;
    bool estaBaixo = false;
    bool podeMover = false;
    int32_t opcoes = 0;

    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(vz::Collider& other) override;
    void onTriggerExit(vz::Collider& other) override;

private:
    void cartao(bool mostrando);
    void retomarDepoisDaSaida();
};

}  // namespace game
