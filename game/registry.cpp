#include "game/registry.h"

#include "game/demo/DemoBotao.h"
#include "game/demo/DemoCorredor.h"
#include "game/demo/DemoInicio.h"
#include "game/demo/DemoPintura.h"
#include "platform/core/Registry.h"

namespace game {

void registerBehaviours(vz::Registry& registry) {
    registry.add(DemoInicio::type());
    registry.add(DemoCorredor::type());
    registry.add(DemoPintura::type());
    registry.add(DemoBotao::type());
}

const vz::Registry& behaviours() {
    static const vz::Registry registry = [] {
        vz::Registry r;
        registerBehaviours(r);
        return r;
    }();
    return registry;
}

}  // namespace game
