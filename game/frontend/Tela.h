#pragma once
// Small pieces the front-end scenes share: showing and hiding their panels and marks, and
// reaching the menu music that lives on the persistent "GooglePlay" object.
#include "platform/core/Life.h"

namespace vz {
class AudioSource;
class EngineApi;
class Object;
}  // namespace vz

namespace game {

/// Activates the object; a reference the content left empty is skipped.
void mostrar(const vz::Ref<vz::Object>& objeto);
/// Deactivates the object; a reference the content left empty is skipped.
void esconder(const vz::Ref<vz::Object>& objeto);
/// Shows or hides the object; a reference the content left empty is skipped.
void exibir(const vz::Ref<vz::Object>& objeto, bool visivel);

/// The menu music: the audio source of "GooglePlay", found by name on every call, or null
/// when that object (or its sound) is not loaded, e.g. a scene started on its own.
vz::AudioSource* musicaDoMenu(vz::EngineApi& engine);

}  // namespace game
