#pragma once
// A sign in a stage's world that tells how to play: it reads its own text label and writes
// there the words for the device being played (keyboard, gamepad or thumb buttons), following
// the last device used.
#include <string>

#include "platform/core/Behaviour.h"

namespace game {

class Placa : public vz::Behaviour {
    VZ_BEHAVIOUR(Placa)
public:
    std::string teclado;   ///< with the keyboard: "Espaço: pular"
    std::string controle;  ///< with a gamepad
    std::string toque;     ///< with the thumb buttons

    void onFrame() override;
};

}  // namespace game
