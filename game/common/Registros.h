#pragma once
// Each subsystem registers its own behaviour types by their content names, in its
// Registro.cpp; game/registry.cpp calls them all.

namespace vz {
class Registry;
}

namespace game {
void registerLevel(vz::Registry& registry);
void registerPlayer(vz::Registry& registry);
void registerEnemies(vz::Registry& registry);
void registerBosses(vz::Registry& registry);
void registerFrontend(vz::Registry& registry);
void registerServices(vz::Registry& registry);
void registerDemo(vz::Registry& registry);
}  // namespace game
