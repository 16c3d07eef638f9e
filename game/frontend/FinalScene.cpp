/*
 * Turns off the object's own audio source at scene start when the stored sound option silences its
 * kind, music or effect as given by opa.
 */
#include "game/frontend/FinalScene.h"

#include "game/common/Chaves.h"
#include "game/common/OpcaoSom.h"
#include "platform/core/EngineApi.h"
#include "platform/core/AudioSource.h"
#include "platform/core/Fields.h"
#include "platform/settings/SettingsStore.h"

namespace game {

const vz::TypeInfo& FinalScene::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<FinalScene>("FinalScene")
                                         .field("opa", &FinalScene::opa)
                                         .state("opcoes", &FinalScene::opcoes)
                                         .build();
    return info;
}

void FinalScene::onCreate() {
    opcoes = engine().settings().getInt(chave::opcoes);
    if (!somDesligado()) return;
    if (vz::AudioSource* audio = object().audio()) audio->setEnabled(false);
}

// The option is read just before this test. With option 2, an object marked 2 is silenced and one
// marked 1 keeps playing.
bool FinalScene::somDesligado() const {
    if (opa == 1) return !musicaLigada(opcoes);
    if (opa == 2) return !efeitosLigados(opcoes);
    return false;
}

}  // namespace game
