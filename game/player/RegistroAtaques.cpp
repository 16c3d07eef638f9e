/*
 * Adds the four attack types to the given registry; registerPlayer calls this, so they reach the
 * game's registry along with the player's types.
 */
#include "game/player/RegistroAtaques.h"

#include "game/player/Fogo.h"
#include "game/player/ImpactoSoco.h"
#include "game/player/Soco.h"
#include "game/player/Voadora.h"
#include "platform/core/Registry.h"

namespace game {

void registerAttacks(vz::Registry& registry) {
    registry.add(Soco::type());
    registry.add(ImpactoSoco::type());
    registry.add(Fogo::type());
    registry.add(Voadora::type());
}

}  // namespace game
