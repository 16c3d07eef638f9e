#pragma once
// A content rule: an enemy offers the player's attacks one collider, so one punch is one hit.
// An enemy meeting a punch with two colliders (say its body and a trigger of its own) would
// take both contacts from the same punch and lose two lives to it.
#include <optional>
#include <string>

namespace vz {
class LayerTable;
class Object;
}  // namespace vz

namespace game {

/// For an object tagged "Inimigo": what is wrong when more than one of its colliders meets the
/// layer "Attack" (the player's punch, fireball and kick); nothing otherwise.
std::optional<std::string> umGolpePorInimigo(const vz::Object& object, const vz::LayerTable& layers);

}  // namespace game
