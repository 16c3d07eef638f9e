#pragma once
// A content rule: the shooters' and throwers' rates and the bullet's lifetime are above zero.
// A rate of 0 fires on every frame, and a bullet that lives 0 s is gone before it is seen.
#include <optional>
#include <string>

namespace vz {
class LayerTable;
class Object;
}  // namespace vz

namespace game {

/// What is wrong when a thief's `taxaTiro`, a thrower's `taxaArremesso` or a bullet's
/// `tempoDestruicao` is 0 or less (or not a number); nothing otherwise.
std::optional<std::string> taxasPositivas(const vz::Object& object, const vz::LayerTable& layers);

}  // namespace game
