/*
 * Counts the colliders of an enemy whose layer meets the attack layer, and reports the object when
 * there are two or more.
 */
#include "game/enemies/RegraDoGolpe.h"

#include "platform/core/Layers.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace game {

std::optional<std::string> umGolpePorInimigo(const vz::Object& object, const vz::LayerTable& layers) {
    auto ataque = layers.find("Attack");
    // With no such layer in the table there is nothing to compare against, so the object passes.
    if (object.tag() != "Inimigo" || !ataque) return std::nullopt;
    int meeting = 0;
    for (auto& collider : object.colliders())
        if (layers.meets(collider->effectiveLayer(), *ataque)) ++meeting;
    if (meeting <= 1) return std::nullopt;
    return std::to_string(meeting) +
           " of its colliders meet the layer \"Attack\": one attack would hit this enemy more than once "
           "(give its other colliders a layer of their own that meets only what they must feel)";
}

}  // namespace game
