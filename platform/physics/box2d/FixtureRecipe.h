#pragma once
// Private to the physics module: what a collider's fixture is made from, read off the scene.
// The world compares a fresh recipe with the one the current fixture was built from and
// rebuilds the fixture when they differ.
#include <box2d/box2d.h>

#include <string>

#include "platform/core/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/box2d/ShapeCache.h"

namespace vz {

class Object;

class Body;
class PhysicsWorld;

namespace box2d {

struct FixtureRecipe {
    bool wanted = false;      ///< enabled and active: a fixture should exist
    Body* body = nullptr;     ///< the body it rides on; null means a static body of its own
    int layer = 0;
    ShapeKind shape = ShapeKind::Box;
    Vec2 size{1, 1}, offset{0, 0};
    float radius = 0.5f;
    bool trigger = false;
    float friction = 0, bounciness = 0, density = 0;
    Affine2 toHost;           ///< the collider object's local frame in the host body's frame
};

/// The collider's placement in its host body's frame as last worked out, and what it was
/// worked out from: the local stamps between the collider's object and the host, the host's
/// scale version and the stamps above the host. The host's own position and rotation do not
/// change the placement as long as what is above the host does not shear (uniform scale), so
/// a collider riding a moving body is not worked out again every step.
struct PlacementCache {
    bool known = false;
    const Object* host = nullptr;
    uint64_t below = 0, hostScale = 0, above = 0;
    Affine2 toHost;
};

/// Reads what the collider's fixture should be now. Only bodies registered with `world` carry
/// colliders. With a cache, the placement is taken from it when nothing it depends on changed,
/// and `placementFromCache` says so.
FixtureRecipe recipeFor(const Collider& collider, const PhysicsWorld* world, PlacementCache* cache = nullptr,
                        bool* placementFromCache = nullptr);

/// Whether a fixture built from `a` is still right for `b` (placement compared with a small tolerance).
bool sameFixture(const FixtureRecipe& a, const FixtureRecipe& b);

/// Whether both want a fixture and differ in nothing but where it sits on the host body:
/// turned, moved or mirrored, not scaled.
bool onlyTurnedMovedOrMirrored(const FixtureRecipe& a, const FixtureRecipe& b);

/// Storage for whichever Box2D shape a recipe makes.
struct ShapeStore {
    b2PolygonShape box;
    b2CircleShape circle;
};

/// The Box2D shape of the recipe, or null with `problem` saying what is wrong with the collider.
/// With a cache, a box's polygon is taken from it when its corners were met before.
const b2Shape* makeShape(const FixtureRecipe& recipe, ShapeStore& store, std::string& problem,
                         ShapeCache* cache = nullptr);

}  // namespace box2d
}  // namespace vz
