/*
 * Wraps setActive in null checks so that callers can pass panel references without testing them,
 * and reaches the menu's audio source through the engine without keeping a pointer to it.
 */
#include "game/frontend/Tela.h"

#include "platform/core/EngineApi.h"
#include "platform/core/AudioSource.h"
#include "platform/core/Object.h"

namespace game {

void mostrar(const vz::Ref<vz::Object>& objeto) {
    if (objeto) objeto->setActive(true);
}

void esconder(const vz::Ref<vz::Object>& objeto) {
    if (objeto) objeto->setActive(false);
}

void exibir(const vz::Ref<vz::Object>& objeto, bool visivel) {
    if (objeto) objeto->setActive(visivel);
}

vz::AudioSource* musicaDoMenu(vz::EngineApi& engine) {
    vz::Object* googlePlay = engine.find("GooglePlay");
    return googlePlay ? googlePlay->audio() : nullptr;
}

}  // namespace game
