#pragma once
// The keys the player gave the actions of play, kept in the settings store under a key per
// action. A missing or unknown number keeps the action's default key, so a store that never
// had them plays as the game always did.
namespace vz {
class EngineApi;
}

namespace game {

/// Gives the engine's input the stored keys.
void aplicarTeclas(vz::EngineApi& engine);
/// Stores the input's keys, every action's.
void guardarTeclas(vz::EngineApi& engine);

}  // namespace game
