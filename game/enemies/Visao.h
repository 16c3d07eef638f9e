#pragma once
// The sight ray of the enemies and hazards that look for the player: one ray from the
// looker's position toward a point ahead of it, and the memory that keeps a seen player
// in mind for a while after the ray loses it.
#include <string>

#include "platform/core/Fields.h"

namespace game {

/// The name every looker is after: only the player's own object counts, not its children.
inline constexpr const char* kNomeJogador = "jogador";

/// Casts the ray from `olhador` toward `distanciaLaser`, `alcance` units long, against
/// `camadas`; `hit` takes the name of the object first met (empty when nothing is met).
/// Returns whether that object is the player. A missing point sees nothing.
bool veJogador(vz::EngineApi& engine, const vz::Object& olhador, const vz::Ref<vz::Object>& distanciaLaser,
               float alcance, vz::LayerMask camadas, std::string& hit);

/// The memory of a seen player: seen restarts `timer` and sets `colidiuJogador`; unseen,
/// `timer` grows by `delta` and, once past `memoria`, clears `colidiuJogador` and restarts.
/// Returns `colidiuJogador`.
bool lembrarJogador(bool viu, float delta, float memoria, float& timer, bool& colidiuJogador);

}  // namespace game
