/*
 * Ages the puff by the frame delta and destroys its object once the sum exceeds 0.3 s, so a paused
 * clock also holds back the removal.
 */
#include "game/player/Fumaca.h"

#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/core/Fields.h"

namespace game {

namespace {
constexpr float kDuracaoFumacaJogador = 0.3f;
}

const vz::TypeInfo& Fumaca::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Fumaca>("Fumaca").state("timer", &Fumaca::timer).build();
    return info;
}

void Fumaca::onFrame() {
    timer += engine().time().delta();
    if (timer > kDuracaoFumacaJogador) engine().destroy(object());
}

}  // namespace game
