/*
 * Gathers the subsystems' behaviour types into one registry and names the content file to be
 * checked apart from scenes and templates.
 */
#include "game/registry.h"

#include "game/services/VarzeonServices.h"
#include "platform/core/Registry.h"

namespace game {

void registerBehaviours(vz::Registry& registry) {
    registerLevel(registry);
    registerPlayer(registry);
    registerEnemies(registry);
    registerBosses(registry);
    registerFrontend(registry);
    registerServices(registry);
    registerDemo(registry);
}

// The registry is built on the first call and the same one is returned afterwards, so callers may
// keep the reference.
const vz::Registry& behaviours() {
    static const vz::Registry registry = [] {
        vz::Registry r;
        registerBehaviours(r);
        return r;
    }();
    return registry;
}

std::vector<vz::ContentFileCheck> contentChecks() {
    // The identifiers are only read here; the checker exits right after.
    return {{"deployment.json", [](const nlohmann::json& document) { return VarzeonServices::configure(document); }}};
}

}  // namespace game
