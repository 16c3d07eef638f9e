/*
 * Slides the strip by its speed times the frame's delta, so half a second adds 0.1 units whatever
 * the frame rate, and sends it back to a fixed x on a trigger contact.
 */
#include "game/frontend/chao.h"

#include "game/frontend/Paisagem.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/core/Fields.h"

namespace game {

namespace {
constexpr float kVelocidadeDoChao = 0.2f;
constexpr float kVoltaDoChao = -24.503f;
}  // namespace

const vz::TypeInfo& chao::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<chao>("chao").build();
    return info;
}

void chao::onFrame() { deslizarEmX(object(), kVelocidadeDoChao * engine().time().delta()); }

void chao::onTriggerEnter(vz::Collider&) { colocarEmX(object(), kVoltaDoChao); }

}  // namespace game
