#include "game/enemies/VeioMorrendo.h"

#include "game/common/ContaDaFase.h"
#include "game/common/Procura.h"
#include "game/enemies/Derrota.h"
#include "platform/core/Fields.h"

namespace game {

const vz::TypeInfo& VeioMorrendo::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<VeioMorrendo>("VeioMorrendo")
                                         .field("fumacaObjeto", &VeioMorrendo::fumacaObjeto)
                                         .state("gameGeral", &VeioMorrendo::gameGeral)
                                         .field("veio", &VeioMorrendo::veio)
                                         .build();
    return info;
}

void VeioMorrendo::onCreate() { gameGeral = procurar<ContaDaFase>(engine(), "GameGeral"); }

// With no old man left (or none set) there is nobody to defeat, and nothing is counted.
void VeioMorrendo::onTriggerEnter(vz::Collider& other) {
    if (veio && golpeDoJogador(other.object().tag())) derrotar(*this, fumacaObjeto, *veio, gameGeral, false);
}

}  // namespace game
