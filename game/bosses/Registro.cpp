#include "game/registry.h"
#include "platform/core/Registry.h"

namespace game {

void registerBosses(vz::Registry& registry) { (void)registry; }

}  // namespace game
