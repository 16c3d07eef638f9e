#pragma once
// Counts the game keeps in signed 32-bit integers (the trophy balance, the level's trophies and
// defeats, lives, scores and records) stop at the ends of the range instead of wrapping: a
// stored balance of 2147483647 plus one trophy stays 2147483647.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

/// `n` held inside the 32-bit range.
inline int32_t limitar(int64_t n) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(n, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

/// Adds `mais` to `valor` in place, held inside the 32-bit range.
inline void somarLimitado(int32_t& valor, int64_t mais) { valor = limitar(int64_t{valor} + mais); }

}  // namespace game
