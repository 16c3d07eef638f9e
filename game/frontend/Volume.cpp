/*
 * On creation, hands the engine to aplicarVolumes and aplicarTeclas, which read the settings store
 * and apply what they find; it keeps no state of its own.
 */
#include "game/frontend/Volume.h"

#include "game/frontend/TeclasGuardadas.h"
#include "game/frontend/Volumes.h"
#include "platform/core/Fields.h"

namespace game {

const vz::TypeInfo& Volume::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Volume>("Volume").build();
    return info;
}

void Volume::onCreate() {
    aplicarVolumes(engine());
    aplicarTeclas(engine());
}

}  // namespace game
