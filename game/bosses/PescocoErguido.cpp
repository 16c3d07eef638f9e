/*
 * Copies the parent's animation flag to this sprite's visibility every frame, so it keeps no state
 * of its own; without a parent or an animator the sprite stays hidden.
 */
#include "game/bosses/PescocoErguido.h"

#include "platform/animation/Animator.h"
#include "platform/core/Components.h"
#include "platform/core/Fields.h"
#include "platform/core/Object.h"

namespace game {

const vz::TypeInfo& PescocoErguido::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<PescocoErguido>("PescocoErguido").build();
    return info;
}

void PescocoErguido::onFrame() {
    vz::Object* boss = object().parent();
    vz::Animator* animacao = boss ? boss->animator() : nullptr;
    if (vz::Sprite* coluna = object().sprite()) coluna->visible = animacao && animacao->getBool("Subindo");
}

}  // namespace game
