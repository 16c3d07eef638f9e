#pragma once
// The stored sound option ("opcoes", 0 to 3) decides whether effects and music play.
#include <cstdint>

namespace game {

/// Effects play only when the sound option is at most 1.
constexpr bool efeitosLigados(int32_t opcoes) { return opcoes <= 1; }
/// Music is off when the sound option is 1 or 3.
constexpr bool musicaLigada(int32_t opcoes) { return opcoes != 1 && opcoes != 3; }

}  // namespace game
