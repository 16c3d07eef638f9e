/*
 * Keeps a press count and writes it to a label. onCreate and Tocar both go through mostrar, so the
 * label shows "Toques: 0" before the first press; without a label the presses are still counted.
 * Sair asks the engine to quit.
 */
#include "game/demo/DemoBotao.h"

#include "platform/core/EngineApi.h"
#include "platform/core/Fields.h"

namespace game {

const vz::TypeInfo& DemoBotao::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<DemoBotao>("DemoBotao")
                                         .field("rotulo", &DemoBotao::rotulo)
                                         .state("toques", &DemoBotao::toques)
                                         .operation("Tocar", &DemoBotao::Tocar)
                                         .operation("Sair", &DemoBotao::Sair)
                                         .build();
    return info;
}

void DemoBotao::onCreate() { mostrar(); }

void DemoBotao::Tocar() {
    ++toques;
    mostrar();
}

void DemoBotao::Sair() { engine().quit(); }

void DemoBotao::mostrar() {
    if (rotulo) rotulo->text = "Toques: " + std::to_string(toques);
}

}  // namespace game
