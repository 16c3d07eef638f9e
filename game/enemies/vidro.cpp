#include "game/enemies/vidro.h"

#include "game/common/Chaves.h"
#include "game/common/OpcaoSom.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/core/Fields.h"
#include "platform/settings/SettingsStore.h"

namespace game {

namespace {
constexpr float kDuracaoVidro = 5;
}

const vz::TypeInfo& vidro::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<vidro>("vidro")
                                         .state("opcoes", &vidro::opcoes)
                                         .state("idade", &vidro::idade)
                                         .build();
    return info;
}

// The glass takes the bottle's turn when spawned; a bottle thrown left flies turned half round,
// and its glass would lie upside down.
void vidro::onCreate() {
    object().setRotation(0);
    opcoes = engine().settings().getInt(chave::opcoes);
    if (!efeitosLigados(opcoes) && object().audio()) object().audio()->pause();
}

void vidro::onFrame() {
    idade += engine().time().delta();
    if (idade > kDuracaoVidro) engine().destroy(object());
}

}  // namespace game
