/*
 * Adds up frame times, so the wait lasts 22 s at any frame rate, then loads the title scene by
 * name.
 */
#include "game/frontend/CutFinal.h"

#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/core/Fields.h"

namespace game {

const vz::TypeInfo& CutFinal::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<CutFinal>("CutFinal").state("timer", &CutFinal::timer).build();
    return info;
}

void CutFinal::onFrame() {
    timer += engine().time().delta();
    if (timer > 22.0f) engine().loadScene("TelaInicial");
}

}  // namespace game
