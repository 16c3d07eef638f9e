#pragma once
// Every behaviour type of the game, registered by its content name. Each subsystem lists
// its own types in its Registro.cpp.
#include <vector>

#include "platform/app/Application.h"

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

/// Registers every behaviour type of the game; call once at start-up.
void registerBehaviours(vz::Registry& registry);
/// A registry filled once with every behaviour type.
const vz::Registry& behaviours();
/// The content files the game reads besides scenes and templates, for --check-content.
std::vector<vz::ContentFileCheck> contentChecks();
}  // namespace game
