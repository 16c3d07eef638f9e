#pragma once
// The player's music and effects volumes, 0 to 100% in steps of 10, on top of the sound
// option. Each is kept as how many steps it lies below full, so a store that never had one
// plays at full volume, as the game always did.
#include <cstdint>

namespace vz {
class EngineApi;
}

namespace game {

inline constexpr int32_t kDecimosVolume = 10;  ///< full volume, in steps of 10%

/// The volume under a key (chave::baixaMusica or chave::baixaEfeitos), 0 to 10 tenths; a
/// stored value out of range counts as the nearest end.
int32_t volumeGuardado(vz::EngineApi& engine, const char* chave);
/// Stores a volume of 0 to 10 tenths under its key.
void guardarVolume(vz::EngineApi& engine, const char* chave, int32_t decimos);
/// Gives the engine the stored volumes; every sound hears them at once.
void aplicarVolumes(vz::EngineApi& engine);

}  // namespace game
