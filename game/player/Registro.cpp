#include "game/registry.h"
#include "platform/core/Registry.h"

namespace game {

void registerPlayer(vz::Registry& registry) { (void)registry; }

}  // namespace game
