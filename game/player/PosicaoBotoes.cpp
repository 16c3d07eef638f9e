/*
 * Fetches the saved button layout as the object is created and applies it to the child named
 * "Canvas"; without that child nothing is arranged.
 */
#include "game/player/PosicaoBotoes.h"

#include "game/common/LayoutBotoes.h"
#include "platform/core/Fields.h"
#include "platform/core/Object.h"

namespace game {

const vz::TypeInfo& PosicaoBotoes::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<PosicaoBotoes>("PosicaoBotoes").build();
    return info;
}

void PosicaoBotoes::onCreate() {
    if (vz::Object* tela = object().child("Canvas")) arrumarBotoes(*tela, layoutGuardado(engine()));
}

}  // namespace game
