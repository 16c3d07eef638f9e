/*
 * Marks its object persistent before loading the scene that follows in build order, so that the
 * object survives that load.
 */
#include "game/demo/DemoInicio.h"

#include "platform/core/EngineApi.h"
#include "platform/core/Fields.h"

namespace game {

const vz::TypeInfo& DemoInicio::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<DemoInicio>("DemoInicio").build();
    return info;
}

void DemoInicio::onFirstFrame() {
    engine().markPersistent(object());
    engine().loadScene(engine().currentBuildIndex() + 1);
}

}  // namespace game
