#pragma once
// The player's attack behaviours: punch launcher, punch impact, fireball and flying kick.
namespace vz {
class Registry;
}

namespace game {
/// Registers Soco, ImpactoSoco, Fogo and Voadora.
void registerAttacks(vz::Registry& registry);
}  // namespace game
