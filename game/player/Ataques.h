#pragma once
// The attack the player has chosen (Jogador's `ataque`): the punch is free, the fire and
// the flying kick are bought in the shop.
#include <cstdint>

namespace game {

constexpr int32_t kAtaqueSoco = 0;
constexpr int32_t kAtaqueFogo = 1;
constexpr int32_t kAtaqueVoadora = 2;

}  // namespace game
