/*
 * Converts between a volume in tenths and the stored number of steps below full. Reading and
 * writing use the same subtraction, so a value in range comes back unchanged.
 */
#include "game/frontend/Volumes.h"

#include <algorithm>

#include "game/common/Chaves.h"
#include "platform/core/EngineApi.h"
#include "platform/settings/SettingsStore.h"

namespace game {

int32_t volumeGuardado(vz::EngineApi& engine, const char* chave) {
    // A stored 3 gives 10 - 3 = 7 tenths; a stored 14 is clamped to 10 and gives 0.
    const int32_t abaixo = std::clamp(engine.settings().getInt(chave), 0, kDecimosVolume);
    return kDecimosVolume - abaixo;
}

void guardarVolume(vz::EngineApi& engine, const char* chave, int32_t decimos) {
    engine.settings().setInt(chave, kDecimosVolume - std::clamp(decimos, 0, kDecimosVolume));
}

void aplicarVolumes(vz::EngineApi& engine) {
    const float passo = 1.0f / kDecimosVolume;
    engine.setVolumes(static_cast<float>(volumeGuardado(engine, chave::baixaMusica)) * passo,
                      static_cast<float>(volumeGuardado(engine, chave::baixaEfeitos)) * passo);
}

}  // namespace game
