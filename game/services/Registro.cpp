/*
 * Adds the single services behaviour, PlayServices, to the registry it is given.
 */
#include "game/common/Registros.h"
#include "game/services/PlayServices.h"
#include "platform/core/Registry.h"

namespace game {

void registerServices(vz::Registry& registry) { registry.add(PlayServices::type()); }

}  // namespace game
