/*
 * Adds the type descriptions of the four demo behaviours to the registry it is given, so content
 * can name them.
 */
#include "game/common/Registros.h"
#include "game/demo/DemoBotao.h"
#include "game/demo/DemoCorredor.h"
#include "game/demo/DemoInicio.h"
#include "game/demo/DemoPintura.h"
#include "platform/core/Registry.h"

namespace game {

void registerDemo(vz::Registry& registry) {
    registry.add(DemoInicio::type());
    registry.add(DemoCorredor::type());
    registry.add(DemoPintura::type());
    registry.add(DemoBotao::type());
}

}  // namespace game
