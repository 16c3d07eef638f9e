#pragma once
// The level's tally as play reports to it: a pickup adds a trophy, a damage receiver a defeat.
// The level controller keeps it; the player and the enemies reach it through this interface,
// found on the object "GameGeral", so neither depends on the controller.
#include <cstdint>

#include "game/common/Interface.h"

namespace game {

class ContaDaFase : public Interface<"ContaDaFase"> {
public:
    /// A trophy picked up: `valor` more in the trophy balance and one more trophy of the level.
    virtual void contarTrofeu(int32_t valor) = 0;
    /// One more enemy of the level defeated.
    virtual void contarDerrota() = 0;
};

}  // namespace game
