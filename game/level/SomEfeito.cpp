/*
 * Reads the stored sound option on the object's first frame, then hands it with the object's own
 * audio source to tocarEfeito; a later change is not picked up.
 */
#include "game/level/SomEfeito.h"

#include "game/common/Chaves.h"
#include "game/common/Efeitos.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Fields.h"
#include "platform/settings/SettingsStore.h"

namespace game {

const vz::TypeInfo& SomEfeito::type() {
    static const vz::TypeInfo info =
        vz::TypeBuilder<SomEfeito>("SomEfeito").state("opcoes", &SomEfeito::opcoes).build();
    return info;
}

void SomEfeito::onFirstFrame() {
    opcoes = engine().settings().getInt(chave::opcoes);
    tocarEfeito(opcoes, object().audio());
}

}  // namespace game
