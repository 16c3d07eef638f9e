#pragma once
// The wake-up test every walking enemy runs: is the player near on each axis?
#include "platform/core/Math.h"

namespace game {

/// How near the player must come, on each axis, to wake an enemy.
inline constexpr double kAlcanceInimigo = 10.2;

/// Whether `jogador` is strictly closer than `alcance` to `inimigo` on one axis.
/// Warning: an equal position answers `anterior`, so a level player keeps the last result.
/// The difference is taken in single precision and compared in double precision.
bool pertoNoEixo(float jogador, float inimigo, double alcance, bool anterior);

/// Updates `estaPerto` (horizontal axis) and `estaBaixo` (vertical axis).
void testarProximidade(vz::Vec2 jogador, vz::Vec2 inimigo, bool& estaPerto, bool& estaBaixo,
                       double alcance = kAlcanceInimigo);

/// The test for an enemy behaviour with the fields `jogador`, `estaPerto` and `estaBaixo`.
/// Without a player nothing changes.
template <class Inimigo>
void testarProximidade(Inimigo& inimigo, double alcance = kAlcanceInimigo) {
    if (!inimigo.jogador) return;
    testarProximidade(inimigo.jogador->position().xy(), inimigo.object().position().xy(), inimigo.estaPerto,
                      inimigo.estaBaixo, alcance);
}

}  // namespace game
