/*
 * Plays a short timed sequence from one running timer. The time test for the title stays true
 * after the first second, so somBool, cleared when that step runs, is what keeps it from
 * repeating.
 */
#include "game/frontend/mundial.h"

#include "game/common/Chaves.h"
#include "game/common/OpcaoSom.h"
#include "game/frontend/Tela.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/core/Fields.h"
#include "platform/settings/SettingsStore.h"

namespace game {

const vz::TypeInfo& mundial::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<mundial>("mundial")
                                         .state("timer", &mundial::timer)
                                         .field("mundialObjeto", &mundial::mundialObjeto)
                                         .field("som", &mundial::som)
                                         .state("somBool", &mundial::somBool)
                                         .state("opcoes", &mundial::opcoes)
                                         .build();
    return info;
}

// Read once here, so onFrame tests the kept value and not the store.
void mundial::onFirstFrame() { opcoes = engine().settings().getInt(chave::opcoes); }

void mundial::onFrame() {
    timer += engine().time().delta();
    if (timer > 1.0f && somBool) {
        // Effects turned off or an unset som skip only the sound; the title still appears and the
        // step still counts as done.
        if (efeitosLigados(opcoes) && som) som->play();
        mostrar(mundialObjeto);
        somBool = false;
    }
    if (timer > 4.0f) engine().loadScene(engine().currentBuildIndex() + 1);
}

}  // namespace game
