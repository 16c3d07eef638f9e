#include "game/level/Placa.h"

#include "platform/core/EngineApi.h"
#include "platform/input/Input.h"
#include "platform/core/Components.h"
#include "platform/core/Fields.h"
#include "platform/core/Object.h"

namespace game {

const vz::TypeInfo& Placa::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Placa>("Placa")
                                         .field("teclado", &Placa::teclado)
                                         .field("controle", &Placa::controle)
                                         .field("toque", &Placa::toque)
                                         .build();
    return info;
}

void Placa::onFrame() {
    vz::TextLabel* rotulo = object().text();
    if (!rotulo) return;
    switch (engine().input().device()) {
        case vz::Device::Keyboard: rotulo->text = teclado; break;
        case vz::Device::Gamepad: rotulo->text = controle; break;
        case vz::Device::Touch: rotulo->text = toque; break;
    }
}

}  // namespace game
