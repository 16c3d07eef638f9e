#include "platform/physics/box2d/FixtureRecipe.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Object.h"
#include "platform/physics/Body.h"
#include "platform/physics/box2d/Backend.h"

namespace vz::box2d {

namespace {

bool near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

bool samePlacement(const Affine2& a, const Affine2& b) {
    if (std::memcmp(&a, &b, sizeof a) == 0) return true;  // the usual case: the placement was kept
    // Loose enough to ignore the rounding of recomposing world matrices, tight enough for any visible move.
    constexpr float linear = 1e-4f, shift = 1e-3f;
    return near(a.a, b.a, linear) && near(a.b, b.b, linear) && near(a.c, b.c, linear) && near(a.d, b.d, linear) &&
           near(a.tx, b.tx, shift) && near(a.ty, b.ty, shift);
}

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Returns the first problem found, worded to follow a subject, or an empty string. The !(x >= 0)
// form catches NaN along with negative values.
std::string materialProblem(const FixtureRecipe& r) {
    if (!(r.friction >= 0)) return "has a negative or invalid friction";
    if (!(r.bounciness >= 0)) return "has a negative or invalid bounciness";
    if (!(r.density >= 0)) return "has a negative or invalid density";
    if (!r.offset.finite()) return "has an invalid offset";
    return "";
}

const b2Shape* makeBox(const FixtureRecipe& r, b2PolygonShape& box, std::string& problem, ShapeCache* cache) {
    if (!(r.size.x > 0 && r.size.y > 0) || !r.size.finite()) {
        problem = "has a box size that is not positive";
        return nullptr;
    }
    Vec2 h = r.size * 0.5f;
    Vec2 corners[4] = {r.offset + Vec2{-h.x, -h.y}, r.offset + Vec2{h.x, -h.y}, r.offset + Vec2{h.x, h.y},
                       r.offset + Vec2{-h.x, h.y}};
    ShapeCache::Corners points;
    for (int i = 0; i < 4; ++i) points[i] = toB2(r.toHost.apply(corners[i]));
    Vec2 edgeA = fromB2(points[1] - points[0]), edgeB = fromB2(points[3] - points[0]);
    // Box2D asserts on boxes thinner than its welding distance, so refuse them here.
    if (!edgeA.finite() || !edgeB.finite() || edgeA.length() < b2_linearSlop || edgeB.length() < b2_linearSlop ||
        std::fabs(cross(edgeA, edgeB)) < b2_linearSlop * b2_linearSlop) {
        problem = "is scaled down to a box too thin to collide";
        return nullptr;
    }
    if (cache)
        box = cache->polygon(points);
    else
        box.Set(points.data(), 4);
    return &box;
}

const b2Shape* makeCircle(const FixtureRecipe& r, b2CircleShape& circle, std::string& problem) {
    Vec2 scale = r.toHost.scale();
    // A Box2D circle cannot be stretched, so the larger scale wins: radius 0.5 under a scale of
    // (2, -3) becomes 1.5.
    float radius = r.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    if (!(r.radius > 0) || !(radius > 0) || !std::isfinite(radius)) {
        problem = "has a circle radius that is not positive";
        return nullptr;
    }
    circle.m_p = toB2(r.toHost.apply(r.offset));
    circle.m_radius = radius;
    return &circle;
}

/// Whether the map scales both axes alike and keeps right angles (a mirror allowed).
bool conformal(const Affine2& m) {
    constexpr float tolerance = 1e-6f;
    // Squared column lengths are compared, with a tolerance relative to the larger. A scale of 2
    // on both axes gives 4 and 4 with a zero dot product and passes at any angle; a scale of (2,
    // 1) gives 4 and 1 and fails.
    float columnA = m.a * m.a + m.c * m.c, columnB = m.b * m.b + m.d * m.d;
    float scale = std::max(columnA, columnB);
    return std::fabs(m.a * m.b + m.c * m.d) <= tolerance * scale && std::fabs(columnA - columnB) <= tolerance * scale;
}

// Covers `from` and its ancestors up to but not including `to`, or up to the root when `to` is
// null. An empty range gives 0. One maximum can stand for the chain only as long as a new change
// gets a stamp later than all earlier ones.
uint64_t latestStamp(const Object* from, const Object* to) {
    uint64_t latest = 0;
    for (const Object* o = from; o && o != to; o = o->parent()) latest = std::max(latest, o->localStamp());
    return latest;
}

/// Fills the cache key for the placement of `object` on `host`; false when no key can stand for it.
/// Under a parent that stretches, the placement also changes as the host itself turns: a host
/// that physics turns cannot be keyed, and one that only code moves (a collider with no body,
/// such as the water's surface under a pool scaled to its size) is keyed by its own stamp too.
bool placementKey(const Object& object, const Object& host, bool hostSimulated, PlacementCache& key) {
    const Object* above = host.parent();
    const bool stretchedAbove = above && !conformal(above->worldMatrix());
    if (stretchedAbove && hostSimulated) return false;
    key.host = &host;
    // Normally the host's own stamp is left out: moving or turning it carries the collider along
    // and cancels out of the placement. Only its scale matters then, which scaleVersion covers.
    key.below = latestStamp(&object, stretchedAbove ? above : &host);
    key.hostScale = host.scaleVersion();
    key.above = latestStamp(above, nullptr);
    return true;
}

bool sameKey(const PlacementCache& a, const PlacementCache& b) {
    return a.host == b.host && a.below == b.below && a.hostScale == b.hostScale && a.above == b.above;
}

// The host's frame has no scale, so the scale stays in the result. With an unturned host at (10,
// 0) scaled by 2, a child at local (1, 0) is at (12, 0) in the world and is placed at (2, 0),
// twice its size.
Affine2 placementOn(const Object& object, const Object& host) { return rigidFrame(host).inverse() * object.worldMatrix(); }

}  // namespace

FixtureRecipe recipeFor(const Collider& collider, const PhysicsWorld* world, PlacementCache* cache,
                        bool* placementFromCache) {
    const Object& object = collider.object();
    FixtureRecipe r;
    r.wanted = collider.enabled() && object.activeInHierarchy();
    Body* body = object.attachedBody();
    r.body = body && Access::world(*body) == world ? body : nullptr;
    r.layer = collider.effectiveLayer();
    r.shape = collider.shape();
    r.size = collider.size();
    r.offset = collider.offset();
    r.radius = collider.radius();
    r.trigger = collider.trigger();
    r.friction = collider.friction();
    r.bounciness = collider.bounciness();
    r.density = collider.density();
    const Object& host = r.body ? r.body->object() : object;
    if (placementFromCache) *placementFromCache = false;
    if (!cache) {
        r.toHost = placementOn(object, host);
        return r;
    }
    PlacementCache key;
    if (!placementKey(object, host, r.body != nullptr, key)) {
        cache->known = false;
        r.toHost = placementOn(object, host);
        return r;
    }
    if (cache->known && sameKey(*cache, key)) {
        r.toHost = cache->toHost;
        if (placementFromCache) *placementFromCache = true;
        return r;
    }
    r.toHost = key.toHost = placementOn(object, host);
    key.known = true;
    *cache = key;
    return r;
}

bool sameFixture(const FixtureRecipe& a, const FixtureRecipe& b) {
    if (a.wanted != b.wanted) return false;
    // Two recipes that want no fixture are equal whatever else differs, so resizing a disabled
    // collider does not count as a change.
    if (!a.wanted) return true;
    return a.body == b.body && a.layer == b.layer && a.shape == b.shape && a.size == b.size && a.offset == b.offset &&
           a.radius == b.radius && a.trigger == b.trigger && a.friction == b.friction &&
           a.bounciness == b.bounciness && a.density == b.density && samePlacement(a.toHost, b.toHost);
}

bool onlyTurnedMovedOrMirrored(const FixtureRecipe& a, const FixtureRecipe& b) {
    constexpr float tolerance = 1e-4f;
    FixtureRecipe placedAlike = b;
    placedAlike.toHost = a.toHost;
    // The sign of a scale is a mirror; only its size changes the shape's size.
    Vec2 scaleA = a.toHost.scale(), scaleB = b.toHost.scale();
    return a.wanted && b.wanted && sameFixture(a, placedAlike) && near(std::fabs(scaleA.x), std::fabs(scaleB.x), tolerance) &&
           near(std::fabs(scaleA.y), std::fabs(scaleB.y), tolerance);
}

const b2Shape* makeShape(const FixtureRecipe& recipe, ShapeStore& store, std::string& problem, ShapeCache* cache) {
    problem = materialProblem(recipe);
    if (!problem.empty()) return nullptr;
    return recipe.shape == ShapeKind::Circle ? makeCircle(recipe, store.circle, problem)
                                             : makeBox(recipe, store.box, problem, cache);
}

}  // namespace vz::box2d
