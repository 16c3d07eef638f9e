#pragma once
// The player as the level sees it: the lives the display shows, whether play has stopped for
// the player, holding the player still while the end-of-level tally runs, and the boss's
// defeat. The player implements it; the level controller and the bosses find it on the
// object "jogador".
#include <cstdint>

#include "game/common/Interface.h"

namespace game {

class JogadorNaFase : public Interface<"JogadorNaFase"> {
public:
    /// The lives left.
    virtual int32_t vidasRestantes() const = 0;
    /// True once the player has fallen (or has been held for the tally): the clock stops.
    virtual bool caiu() const = 0;
    /// Stops the player where the goal found him, on both axes, and marks him fallen.
    virtual void congelarParaPlacar() = 0;
    /// The level's boss is beaten: from now on nothing takes a life and no restart comes.
    virtual void vencer() = 0;
};

}  // namespace game
