/*
 * Gives a smoke effect its short life: the sound option is read once on the first frame to decide
 * whether its audio is paused, then an age counter grows until the object destroys itself.
 */
#include "game/enemies/FumacaInimigo.h"

#include "game/common/Chaves.h"
#include "game/common/OpcaoSom.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/core/Fields.h"
#include "platform/settings/SettingsStore.h"

namespace game {

namespace {
constexpr float kDuracaoFumaca = 0.2f;
}

const vz::TypeInfo& FumacaInimigo::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<FumacaInimigo>("FumacaInimigo")
                                         .state("timer", &FumacaInimigo::timer)
                                         .state("opcoes", &FumacaInimigo::opcoes)
                                         .build();
    return info;
}

void FumacaInimigo::onFirstFrame() {
    opcoes = engine().settings().getInt(chave::opcoes);
    if (!efeitosLigados(opcoes) && object().audio()) object().audio()->pause();
}

void FumacaInimigo::onFrame() {
    timer += engine().time().delta();
    // The strict test keeps an age of exactly the limit alive; the first frame past it removes the
    // whole object, not just this behaviour.
    if (timer > kDuracaoFumaca) engine().destroy(object());
}

}  // namespace game
