#pragma once
// The facing step of the throwers: they always turn to face the player.
#include "platform/core/Object.h"

namespace game {

/// Mirrors `arremessador` (and `tambem`, when given) by negating the horizontal scale when
/// the player at `xJogador` is on the side it does not face; `aDireita` tracks the facing.
/// A player exactly level with it changes nothing.
void encarar(vz::Object& arremessador, float xJogador, bool& aDireita, vz::Object* tambem = nullptr);

}  // namespace game
