/*
 * Adds up frame time in timer and, once past the limit, requests the entry scene that the level
 * table gives.
 */
#include "game/frontend/cutscene.h"

#include "game/common/Niveis.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/core/Fields.h"

namespace game {

const vz::TypeInfo& cutscene::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<cutscene>("cutscene").field("timer", &cutscene::timer).build();
    return info;
}

void cutscene::onFrame() {
    timer += engine().time().delta();
    // The entry is used without a null test, so the table must keep a level 1.
    if (timer > 57.0f) engine().loadScene(nivel(1)->cenaEntrada);
}

}  // namespace game
