/*
 * Keeps a count of the colliders inside the trigger and colours the target by it.
 */
#include "game/demo/DemoPintura.h"
#include "platform/core/Fields.h"

namespace game {

const vz::TypeInfo& DemoPintura::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<DemoPintura>("DemoPintura")
                                         .field("alvo", &DemoPintura::alvo)
                                         .state("dentro", &DemoPintura::dentro)
                                         .build();
    return info;
}

void DemoPintura::onTriggerEnter(vz::Collider&) {
    if (++dentro > 0 && alvo) alvo->tint = vz::Color::red();
}

void DemoPintura::onTriggerExit(vz::Collider&) {
    // With two colliders inside, the first exit leaves 1 and the red stays; the second leaves 0
    // and brings white back.
    if (--dentro <= 0 && alvo) {
        dentro = 0;
        alvo->tint = vz::Color::white();
    }
}

}  // namespace game
