/*
 * Slides an object left each frame and puts it back at a fixed x when it touches an untagged
 * collider.
 */
#include "game/frontend/Cenario.h"

#include "game/frontend/Paisagem.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/core/Fields.h"

namespace game {

namespace {
constexpr float kVoltaDoCenario = 24.298f;
}

const vz::TypeInfo& Cenario::type() {
    static const vz::TypeInfo info =
        vz::TypeBuilder<Cenario>("Cenario").field("velocidade", &Cenario::velocidade).build();
    return info;
}

// Scaled by the frame time: at speed 2, a frame of 0.5 s moves it 1 unit left.
void Cenario::onFrame() { deslizarEmX(object(), -velocidade * engine().time().delta()); }

void Cenario::onTriggerEnter(vz::Collider& other) {
    if (other.object().tag() == "Untagged") colocarEmX(object(), kVoltaDoCenario);
}

}  // namespace game
