/*
 * Moves the wave by writing its position directly, each step scaled by the frame time, until
 * `timer` passes its limit.
 */
#include "game/bosses/Onda.h"

#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/core/Fields.h"

namespace game {

namespace {
constexpr double kAltura = -0.8;
constexpr float kSubidaOnda = 3;
constexpr float kAvanco = 5;
constexpr float kDuracaoOnda = 8;
}  // namespace

const vz::TypeInfo& Onda::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Onda>("Onda").state("timer", &Onda::timer).build();
    return info;
}

void Onda::onFrame() {
    float delta = engine().time().delta();
    timer += delta;
    vz::Vec3 p = object().position();
    // The last step may pass the height: from -0.9 with a 0.1 s frame, y becomes -0.6 and then
    // stays there.
    if (static_cast<double>(p.y) < kAltura) p.y += kSubidaOnda * delta;
    p.x -= kAvanco * delta;
    object().setPosition({p.x, p.y, 0});
    if (timer > kDuracaoOnda) engine().destroy(object());
}

}  // namespace game
