#pragma once
// Every behaviour type of the game, registered by its content name.
namespace vz {
class Registry;
}

namespace game {
/// Registers every behaviour type of the game; call once at start-up.
void registerBehaviours(vz::Registry& registry);
/// A registry filled once with every behaviour type.
const vz::Registry& behaviours();
}  // namespace game
