// Queries: the ground probe (overlapCircle) and the sight ray (raycast), both filtered by layer.
#include <cmath>
#include <functional>
#include <tuple>
#include <initializer_list>
#include <optional>

#include "tests/platform/physics/PhysicsScene.h"

namespace vz::physics_test {
namespace {

// The values must match the order in which QueryScene adds the names; counting starts at 1, so
// Glass is 5.
enum Layer { Ground = 1, Zone, Player, Wall, Glass };

// Sets bit l for each layer l: mask({Zone, Wall}) sets bits 2 and 4, giving 20. An empty list
// leaves the default mask, which matches nothing.
LayerMask mask(std::initializer_list<int> layers) {
    LayerMask m;
    for (int l : layers) m.bits |= 1u << l;
    return m;
}

class QueryScene : public PhysicsScene {
protected:
    QueryScene() {
        for (const char* name : {"Ground", "Zone", "Player", "Wall", "Glass"}) layers.add(name);
    }
    // Adds a box without a body; tests that need one call body() on the returned object. The layer
    // is set before the collider enters the world.
    Object& boxOn(const char* name, Layer layer, Vec2 at, Vec2 size, bool trigger = false) {
        Object& o = root(name, at);
        o.setLayer(layer);
        box(o, size, trigger);
        return o;
    }
};

// Ground top at y 0.5 (x from -5 to 5); the player stands on it; a trigger zone around (3, 1.5).
struct ProbeCase {
    const char* name;
    Vec2 center;
    float radius;
    LayerMask layers;
    bool expected;
};

// The player's box covers y 0.5 to 1.5, so its feet touch the ground's top exactly.
class GroundProbe : public QueryScene, public ::testing::TestWithParam<ProbeCase> {
protected:
    GroundProbe() {
        boxOn("Ground", Ground, {0, 0}, {10, 1});
        boxOn("Zone", Zone, {3, 1.5f}, {1, 1}, true);
        Object& player = boxOn("Player", Player, {0, 1}, {1, 1});
        body(player);
        // A sync rather than a step, so everything is probed at its starting place.
        world.syncFromScene();
    }
};

TEST_P(GroundProbe, FindsOnlyCollidersOfTheMask) {
    const ProbeCase& c = GetParam();
    EXPECT_EQ(world.overlapCircle(c.center, c.radius, c.layers), c.expected);
}

// FeetInTheAir reaches down to 0.65, above the ground's top but inside the player, so the mask
// decides between it and OwnBodyOnlyWhenAsked. At the ground's edge, x 5, a radius of 0.2 reaches
// 4.95 from 5.15 but only 5.1 from 5.3. A negative radius finds nothing, even where a small circle
// would.
INSTANTIATE_TEST_SUITE_P(
    Probes, GroundProbe,
    ::testing::Values(ProbeCase{"FeetOnGround", {0, 0.5f}, 0.1f, mask({Ground}), true},
                      ProbeCase{"FeetWithoutTheGroundLayer", {0, 0.5f}, 0.1f, mask({Zone, Wall}), false},
                      ProbeCase{"FeetInTheAir", {0, 0.75f}, 0.1f, mask({Ground}), false},
                      ProbeCase{"OwnBodyOnlyWhenAsked", {0, 0.75f}, 0.1f, mask({Player}), true},
                      ProbeCase{"TriggersCount", {3, 1.5f}, 0.1f, mask({Zone}), true},
                      ProbeCase{"TriggerOutsideTheMask", {3, 1.5f}, 0.1f, mask({Ground, Player}), false},
                      ProbeCase{"ReachesPastTheEdge", {5.15f, 0}, 0.2f, mask({Ground}), true},
                      ProbeCase{"ShortOfTheEdge", {5.3f, 0}, 0.2f, mask({Ground}), false},
                      ProbeCase{"NegativeRadius", {0, 0.5f}, -1, LayerMask::all(), false}),
    [](const auto& info) { return std::string(info.param.name); });

// From the origin along +x: glass face at x 2.5, wall face at 4.5, target face at 7.5.
struct RayCase {
    const char* name;
    Vec2 direction;
    float maxLength;
    LayerMask layers;
    const char* hit;  ///< null: nothing
    // Measured from the origin to the face that is hit; not read when hit is null.
    float distance;
};

class SightRay : public QueryScene, public ::testing::TestWithParam<RayCase> {
protected:
    // Each box is 1 wide, so its near face lies 0.5 before its centre. They are 4 high, so a ray
    // along y 0 meets those faces squarely.
    SightRay() {
        boxOn("Glass", Glass, {3, 0}, {1, 4});
        boxOn("Wall", Wall, {5, 0}, {1, 4});
        boxOn("Target", Player, {8, 0}, {1, 4});
        world.syncFromScene();
    }
};

TEST_P(SightRay, ReturnsTheClosestColliderOfTheMaskWithinReach) {
    const RayCase& c = GetParam();
    std::optional<RayHit> hit = world.raycast({0, 0}, c.direction, c.maxLength, c.layers);
    // Expected misses end here, before anything below reads the result.
    if (!c.hit) {
        EXPECT_FALSE(hit.has_value()) << "hit " << hit->object->name();
        return;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name(), c.hit);
    // Each object here owns exactly one collider, so the hit must name the first.
    EXPECT_EQ(hit->collider, hit->object->colliders()[0].get());
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    // The ray starts at the origin and runs along x, so the hit's x equals its distance. The
    // normal points back towards the start, against the ray.
    EXPECT_NEAR(hit->point.x, c.distance, 1e-4f);
    EXPECT_NEAR(hit->point.y, 0, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-4f);
    EXPECT_NEAR(hit->normal.y, 0, 1e-4f);
}

// With direction (10, 0) the distance is still 2.5, so lengths are in world units and not
// multiples of the direction. The target's face at 7.5 is reached with 7.6 and missed with 7.4. A
// zero or NaN direction and an empty mask give no hit.
INSTANTIATE_TEST_SUITE_P(
    Rays, SightRay,
    ::testing::Values(RayCase{"BlockerInFront", {1, 0}, 20, mask({Player, Wall}), "Wall", 4.5f},
                      RayCase{"OtherLayersSeeThrough", {1, 0}, 20, mask({Player}), "Target", 7.5f},
                      RayCase{"DirectionNeedNotBeUnit", {10, 0}, 20, mask({Player, Wall, Glass}), "Glass", 2.5f},
                      RayCase{"JustLongEnough", {1, 0}, 7.6f, mask({Player}), "Target", 7.5f},
                      RayCase{"TooShort", {1, 0}, 7.4f, mask({Player}), nullptr, 0},
                      RayCase{"LookingAway", {-1, 0}, 20, LayerMask::all(), nullptr, 0},
                      RayCase{"ZeroDirection", {0, 0}, 20, LayerMask::all(), nullptr, 0},
                      RayCase{"BrokenDirection", {NAN, 0}, 20, LayerMask::all(), nullptr, 0},
                      RayCase{"EmptyMask", {1, 0}, 20, LayerMask{}, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A platform moved by code between steps, as a moving platform's frame hook does: a probe or a
// ray later in the same frame meets it where it now is, not where the last step left it.
class MovedByCode : public QueryScene, public ::testing::TestWithParam<BodyType> {};

// The platform is 2 wide, so moving it by 0.5 changes its span from -1..1 to -0.5..1.5. The probes
// at 1.4 and -0.9 each lie in only one of the two spans. Neither a step nor an explicit sync may
// come between setPosition and the queries, or the test would no longer show what it is for.
TEST_P(MovedByCode, QueriesSeeTheBodyWhereCodePutItBeforeTheNextStep) {
    Object& platform = boxOn("Platform", Ground, {0, 0}, {2, 0.5f});
    body(platform, GetParam());
    steps(1);
    EXPECT_TRUE(world.overlapCircle({0.9f, 0.25f}, 0.05f, mask({Ground})));
    platform.setPosition({0.5f, 0, 0});
    EXPECT_TRUE(world.overlapCircle({1.4f, 0.25f}, 0.05f, mask({Ground}))) << "the edge it slid to";
    EXPECT_FALSE(world.overlapCircle({-0.9f, 0.25f}, 0.05f, mask({Ground}))) << "the edge it left";
    // Cast from the right towards -x, so it meets the platform's right face at its new place, 1.5,
    // rather than the old 1.
    std::optional<RayHit> hit = world.raycast({3, 0}, {-1, 0}, 5, mask({Ground}));
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.x, 1.5f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Bodies, MovedByCode, ::testing::Values(BodyType::Dynamic, BodyType::Kinematic),
                         [](const auto& info) { return info.param == BodyType::Dynamic ? "Dynamic" : "Kinematic"; });

// Moves by code that reach a body other ways: its parent carried it, it moved again after a
// query had already followed it, a second body moved as well, each probe asked between moves.
class MovedByCodeAgain : public QueryScene, public ::testing::Test {};

TEST_F(MovedByCodeAgain, EachQuerySeesTheLatestMoveOfEveryBody) {
    Object& rig = root("Rig");
    Object& carried = child(rig, "Carried");
    carried.setLayer(Ground);
    box(carried, {2, 0.5f});
    body(carried, BodyType::Kinematic);
    Object& other = boxOn("Other", Wall, {0, 5}, {2, 0.5f});
    body(other, BodyType::Kinematic);
    steps(1);
    rig.setPosition({10, 0, 0});  // the parent has no body: only the child's pose changed
    EXPECT_TRUE(world.overlapCircle({10.9f, 0.25f}, 0.05f, mask({Ground}))) << "carried along by its parent";
    EXPECT_FALSE(world.overlapCircle({0.9f, 0.25f}, 0.05f, mask({Ground}))) << "where it was";
    rig.setPosition({20, 0, 0});  // again, after a query followed the first move
    other.setPosition({20, 5, 0});
    EXPECT_TRUE(world.overlapCircle({20.9f, 0.25f}, 0.05f, mask({Ground}))) << "moved a second time in the frame";
    EXPECT_TRUE(world.overlapCircle({20.9f, 5.25f}, 0.05f, mask({Wall}))) << "the other body moved too";
    other.setPosition({25, 5, 0});
    destroy(other);  // a body whose move no query has followed yet goes
    rig.setPosition({30, 0, 0});
    EXPECT_TRUE(world.overlapCircle({30.9f, 0.25f}, 0.05f, mask({Ground})));
    EXPECT_FALSE(world.overlapCircle({25.9f, 5.25f}, 0.05f, mask({Wall})));
}

class BrokenCollider : public QueryScene, public ::testing::Test {};

TEST_F(BrokenCollider, TouchesNothingUntilFixed) {
    // The width is zero, so the box has no area.
    Object& flat = boxOn("Flat", Ground, {0, 0}, {0, 1});
    world.syncFromScene();  // reports the bad size instead of handing it to the backend
    EXPECT_FALSE(world.overlapCircle({0, 0}, 0.1f, LayerMask::all()));

    // Correcting the size is enough: the next sync picks the collider up without it being added
    // again.
    flat.colliders()[0]->setSize({1, 1});
    world.syncFromScene();
    EXPECT_TRUE(world.overlapCircle({0, 0}, 0.1f, LayerMask::all()));
}

// Each setting changed by code after the collider is in the world reaches its fixture at the
// next sync, on a still object and on a moving body alike.
struct SettingCase {
    const char* name;
    std::function<void(Collider&)> change;
    Vec2 probe;  ///< a point the collider covers only after the change
    LayerMask layers;
};

class ChangedSetting : public QueryScene, public ::testing::TestWithParam<std::tuple<SettingCase, bool>> {};

// Each change is tried on an object without a body and on a kinematic one. The probe must miss
// before the change and hit after it, so the hit can't come from the old shape or layer.
TEST_P(ChangedSetting, ReachesTheFixtureAtTheNextSync) {
    auto [c, onBody] = GetParam();
    Object& o = boxOn("Box", Wall, {0, 0}, {1, 1});
    if (onBody) body(o, BodyType::Kinematic).setVelocity({0.6f, 0});
    world.step(kStep);
    // One step at 0.6 per second moves the body by 0.01, and the probe moves along with it.
    Vec2 probe = c.probe + Vec2{onBody ? 0.01f : 0.0f, 0};
    EXPECT_FALSE(world.overlapCircle(probe, 0.05f, c.layers)) << "not before the change";
    c.change(*o.colliders()[0]);
    world.syncFromScene();
    EXPECT_TRUE(world.overlapCircle(probe, 0.05f, c.layers));
}

// Combine runs each of the four settings with and without a body, eight runs in all. The box first
// reaches x 0.5; size 4 takes it to 2, past the probe at 1.5, and an offset of 2 makes it cover
// 1.5 to 2.5. OwnLayer probes the same place with another mask: the collider's own layer counts
// although its object stays on Wall.
INSTANTIATE_TEST_SUITE_P(
    Settings, ChangedSetting,
    ::testing::Combine(
        ::testing::Values(SettingCase{"Size", [](Collider& c) { c.setSize({4, 1}); }, {1.5f, 0}, mask({Wall})},
                          SettingCase{"Offset", [](Collider& c) { c.setOffset({2, 0}); }, {2, 0}, mask({Wall})},
                          SettingCase{"Circle",
                                      [](Collider& c) {
                                          c.setShape(ShapeKind::Circle);
                                          c.setRadius(1.5f);
                                      },
                                      {1.2f, 0}, mask({Wall})},
                          SettingCase{"OwnLayer", [](Collider& c) { c.setLayer(Glass); }, {0, 0}, mask({Glass})}),
        ::testing::Bool()),
    [](const auto& info) {
        // The parameter is a tuple here, so the name joins both parts, as in "SizeOnAMovingBody";
        // without the suffix the two runs of a setting would share a name, which GoogleTest
        // rejects.
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "OnAMovingBody" : "");
    });

}  // namespace
}  // namespace vz::physics_test
