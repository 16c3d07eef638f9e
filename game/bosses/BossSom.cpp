/*
 * Adds up frame time while a flag is set, then clears the flag and plays the object's sound.
 */
#include "game/bosses/BossSom.h"

#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/core/AudioSource.h"
#include "platform/core/Fields.h"

namespace game {

namespace {
constexpr double kAtraso = 0.03;
}

const vz::TypeInfo& BossSom::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<BossSom>("BossSom")
                                         .state("timerSom", &BossSom::timerSom)
                                         .state("boolSom", &BossSom::boolSom)
                                         .build();
    return info;
}

void BossSom::onFrame() {
    if (!boolSom) return;
    timerSom += engine().time().delta();
    // At 60 frames per second the sum is about 0.017, then 0.033, so the second counted frame gets
    // past this.
    if (static_cast<double>(timerSom) <= kAtraso) return;
    boolSom = false;
    if (vz::AudioSource* som = object().audio()) som->play();
}

}  // namespace game
