#pragma once
// A sign in a stage's world that tells how to play: it reads its own text label and writes
// there the words for the device being played (keyboard, gamepad or thumb buttons), following
// the last device used.
//
// The keyboard's words name the keys the player has now: a mark in braces stands for the keys
// of actions of play (esquerda, direita, pulo, ataque, pausa). "{pulo}" is the key the jump
// has; "{pulo+}" adds the default's second keys that still jump ("Espaço, ↑ ou W");
// "{esquerda direita+}" names both actions' keys side by side ("← → ou A D"). A mark naming no
// action is shown as written.
#include <string>

#include "platform/core/Behaviour.h"

namespace game {

class Placa : public vz::Behaviour {
    VZ_BEHAVIOUR(Placa)
public:
    std::string teclado;   ///< with the keyboard, with marks for the keys: "{ataque} para atacar"
    std::string controle;  ///< with a gamepad
    std::string toque;     ///< with the thumb buttons

    void onFrame() override;

private:
    std::string palavrasDoTeclado() const;
    std::string teclasDaMarca(const std::string& marca) const;
};

}  // namespace game
