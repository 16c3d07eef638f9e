#include "game/registry.h"
#include "platform/core/Registry.h"

namespace game {

void registerLevel(vz::Registry& registry) { (void)registry; }

}  // namespace game
