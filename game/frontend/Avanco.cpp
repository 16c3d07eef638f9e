/*
 * Adds up frame times and, past 0.9 s, loads the scene one build index on, so an entry scene at 3
 * leads to 4.
 */
#include "game/frontend/Avanco.h"

#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/core/Fields.h"

namespace game {

const vz::TypeInfo& Avanço::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Avanço>("Avanço").state("timer", &Avanço::timer).build();
    return info;
}

void Avanço::onFrame() {
    timer += engine().time().delta();
    if (timer > 0.9f) engine().loadScene(engine().currentBuildIndex() + 1);
}

}  // namespace game
