#pragma once
// Every behaviour type of the game, registered by its content name. Each subsystem lists
// its own types in its Registro.cpp (game/common/Registros.h).
#include <vector>

#include "game/common/Registros.h"
#include "platform/app/Application.h"

namespace vz {
class Registry;
}

namespace game {

/// Registers every behaviour type of the game; call once at start-up.
void registerBehaviours(vz::Registry& registry);
/// A registry filled once with every behaviour type.
const vz::Registry& behaviours();
/// The content files the game reads besides scenes and templates, for --check-content.
std::vector<vz::ContentFileCheck> contentChecks();
}  // namespace game
