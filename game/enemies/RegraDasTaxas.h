#pragma once
// A content rule: the shooters' and throwers' rates, the bullet's lifetime and the speeds of
// the bullet, the ball and the bottle are above zero. A rate of 0 fires on every frame, a
// bullet that lives 0 s is gone before it is seen, and a projectile with no speed hangs
// where it was thrown.
#include <optional>
#include <string>

namespace vz {
class LayerTable;
class Object;
}  // namespace vz

namespace game {

/// What is wrong when a thief's `taxaTiro`, a thrower's `taxaArremesso`, a bullet's
/// `tempoDestruicao` or a projectile's `velocidade` is 0 or less (or not a number); nothing otherwise.
std::optional<std::string> taxasPositivas(const vz::Object& object, const vz::LayerTable& layers);

}  // namespace game
