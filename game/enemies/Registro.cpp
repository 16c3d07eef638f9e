#include "game/registry.h"
#include "platform/core/Registry.h"

namespace game {

void registerEnemies(vz::Registry& registry) { (void)registry; }

}  // namespace game
