#include "game/frontend/Avanço.h"
#include "game/frontend/Reset.h"
#include "game/registry.h"
#include "platform/core/Registry.h"

namespace game {

void registerFrontend(vz::Registry& registry) {
    registry.add(Reset::type());
    registry.add(Avanço::type());
}

}  // namespace game
