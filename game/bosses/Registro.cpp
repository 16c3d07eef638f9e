#include "game/bosses/Estalac.h"
#include "game/registry.h"
#include "platform/core/Registry.h"

namespace game {

void registerBosses(vz::Registry& registry) { registry.add(Estalac::type()); }

}  // namespace game
