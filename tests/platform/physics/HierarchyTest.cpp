// Bodies and colliders in object trees: mirrored offsets, riding a parent moved by code,
// reparenting, and a body that goes away under its children's colliders.
#include <cmath>

#include "platform/physics/box2d/Backend.h"
#include "tests/platform/physics/PhysicsScene.h"

namespace vz::physics_test {
namespace {

bool somethingAt(const PhysicsScene& s, Vec2 point) { return s.world.overlapCircle(point, 0.05f, LayerMask::all()); }

// A child at the parent's origin carries a small circle offset by (2, 0); the parent is then
// scaled and turned, and the circle must show up where the parent's transform puts the offset.
struct MirrorCase {
    const char* name;
    Vec2 parentScale;
    float parentRotation;
    bool parentHasBody;
    Vec2 expected;
};

class MirroredOffset : public PhysicsScene, public ::testing::TestWithParam<MirrorCase> {};

TEST_P(MirroredOffset, FollowsTheParentsScaleAndTurnAtTheNextSync) {
    const MirrorCase& c = GetParam();
    Object& parent = root("Parent", {1, 1});
    if (c.parentHasBody) body(parent);
    circle(child(parent, "Hitbox"), 0.2f, {2, 0});
    world.syncFromScene();
    ASSERT_TRUE(somethingAt(*this, {3, 1}));

    parent.setLocalScale({c.parentScale.x, c.parentScale.y, 1});
    parent.setLocalRotation(c.parentRotation);
    world.syncFromScene();
    Vec2 centre{1, 1};
    EXPECT_TRUE(somethingAt(*this, c.expected));
    EXPECT_FALSE(somethingAt(*this, centre - (c.expected - centre))) << "found on the unmirrored side";
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, MirroredOffset,
    ::testing::Values(MirrorCase{"Plain", {1, 1}, 0, false, {3, 1}},
                      MirrorCase{"Mirrored", {-1, 1}, 0, false, {-1, 1}},
                      MirrorCase{"MirroredOnBody", {-1, 1}, 0, true, {-1, 1}},
                      MirrorCase{"MirroredAndStretched", {-2, 1}, 0, true, {-3, 1}},
                      MirrorCase{"Turned", {1, 1}, 90, true, {1, 3}},
                      MirrorCase{"MirroredAndTurned", {-1, 1}, 90, false, {1, -1}},
                      MirrorCase{"MirroredAndTurnedOnBody", {-1, 1}, 90, true, {1, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RideCase {
    const char* name;
    bool platformHasBody;
};

class RidingAPlatform : public PhysicsScene, public ::testing::TestWithParam<RideCase> {};

TEST_P(RidingAPlatform, ADynamicChildIsCarriedWhenCodeMovesItsParent) {
    Object& platform = root("Platform", {0, 0});
    if (GetParam().platformHasBody) body(platform, BodyType::Kinematic);
    Object& rider = child(platform, "Rider", {0, 1});
    Body& riderBody = body(rider);
    box(rider);
    riderBody.setVelocity({1, 0});

    for (int frame = 0; frame < 60; ++frame) {
        Vec3 p = platform.position();
        platform.setPosition({p.x + 0.05f, p.y + 0.02f, 0});
        world.step(kStep);
    }
    EXPECT_NEAR(rider.position().x, 3 + 1, 1e-3f) << "the platform's 3 plus its own 1";
    EXPECT_NEAR(rider.position().y, 1 + 1.2f, 1e-3f);
    EXPECT_NEAR(riderBody.velocity().x, 1, 1e-5f) << "being carried keeps its own velocity";
    EXPECT_TRUE(somethingAt(*this, {4, 2.2f})) << "the backend body went along, not only the object";
}

INSTANTIATE_TEST_SUITE_P(Platforms, RidingAPlatform,
                         ::testing::Values(RideCase{"MovedObject", false}, RideCase{"KinematicBody", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only code drags a child body along; a parent's own simulated motion does not, so the
// child's object stays where its backend body is, whichever registered first.
class SimulatedParent : public PhysicsScene, public ::testing::TestWithParam<bool> {};

TEST_P(SimulatedParent, DoesNotDragAChildBodyAwayFromItsBackend) {
    bool childFirst = GetParam();
    Object& parent = root("Parent", {0, 0});
    Object& child = this->child(parent, "Child", {0, 2});
    Body& childBody = child.addBody();
    Body& parentBody = parent.addBody();
    parentBody.setType(BodyType::Kinematic);
    parentBody.setVelocity({2, 0});
    box(child);
    if (childFirst) world.addBody(childBody);
    world.addBody(parentBody);
    if (!childFirst) world.addBody(childBody);

    steps(30);
    EXPECT_NEAR(parent.position().x, 1, 1e-4f);
    EXPECT_NEAR(child.position().x, 0, 1e-4f);
    EXPECT_NEAR(child.position().y, 2, 1e-4f);
    EXPECT_TRUE(somethingAt(*this, {0.45f, 2}));
}

INSTANTIATE_TEST_SUITE_P(RegistrationOrder, SimulatedParent, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "ChildFirst" : "ParentFirst"); });

// A static body below a simulated one (a shield held by a walker) is not simulated itself:
// it is taken along because the parent's motion counts as a move of everything below it, and
// its box is found where it has been carried (two levels down, through an object without a body).
TEST(StaticBodyBelowASimulatedOne, IsCarriedAlongWhereTheQueriesFindIt) {
    PhysicsScene s;
    Object& walker = s.root("Walker");
    Body& walkerBody = s.body(walker, BodyType::Kinematic);
    walkerBody.setVelocity({2, 0});
    Object& hand = s.child(walker, "Hand", {0, 1});
    Object& shield = s.child(hand, "Shield", {0, 1});
    s.body(shield, BodyType::Static);
    s.box(shield, {0.2f, 0.2f});
    s.steps(30);  // the walker has gone 1 along
    ASSERT_NEAR(walker.position().x, 1, 1e-4f);
    EXPECT_TRUE(s.world.overlapCircle({1, 2}, 0.05f, LayerMask::all()));
    EXPECT_FALSE(s.world.overlapCircle({0, 2}, 0.05f, LayerMask::all())) << "left where it started";
}

TEST(Reparenting, ABodyKeepsItsWorldPlaceUnderAMirroredTurnedParent) {
    PhysicsScene s;
    Object& parent = s.root("Parent", {10, 5});
    parent.setLocalScale({-1, 1, 1});
    parent.setLocalRotation(30);
    Object& crate = s.root("Crate", {3, 2});
    s.body(crate);
    s.box(crate);
    s.steps(2);

    crate.setParent(&parent);
    ASSERT_EQ(crate.parent(), &parent);
    s.steps(5);
    EXPECT_NEAR(crate.position().x, 3, 1e-4f);
    EXPECT_NEAR(crate.position().y, 2, 1e-4f);
    EXPECT_NEAR(crate.rotation(), 0, 1e-3f);
    EXPECT_TRUE(somethingAt(s, {3.45f, 2.45f})) << "the box stays upright at its place";
    EXPECT_FALSE(somethingAt(s, {3.6f, 2}));
}

TEST(Reparenting, AColliderMovedUnderAnotherBodyRidesThatBody) {
    PhysicsScene s;
    Object& first = s.root("First", {0, 0});
    s.body(first);
    Object& second = s.root("Second", {5, 0});
    Body& secondBody = s.body(second);
    Object& hat = s.child(first, "Hat", {0, 1});
    Collider& hatCircle = s.circle(hat, 0.2f);
    s.world.syncFromScene();

    hat.setParent(&second);
    s.world.syncFromScene();
    EXPECT_EQ(vz::box2d::Access::hostBody(hatCircle), vz::box2d::Access::body(secondBody));
    EXPECT_TRUE(somethingAt(s, {0, 1})) << "reparenting kept the hat's world place";

    second.setPosition({5, 3, 0});
    s.world.syncFromScene();
    EXPECT_TRUE(somethingAt(s, {0, 4}));
    EXPECT_FALSE(somethingAt(s, {0, 1}));
}

TEST(LosingABody, ChildCollidersMoveToWhateverBodyIsLeft) {
    PhysicsScene s;
    Object& parent = s.root("Parent", {2, 0});
    s.body(parent);
    Collider& legs = s.box(s.child(parent, "Legs", {0, -1}), {1, 1});
    s.steps(1);

    Body& replacement = parent.addBody();  // the old body goes while the legs still sit on it
    s.world.syncFromScene();
    EXPECT_TRUE(somethingAt(s, {2, -1})) << "the legs stand on a static body of their own meanwhile";
    EXPECT_NE(vz::box2d::Access::hostBody(legs), nullptr);

    s.world.addBody(replacement);
    s.world.syncFromScene();
    EXPECT_EQ(vz::box2d::Access::hostBody(legs), vz::box2d::Access::body(replacement));
    replacement.setVelocity({0, 60});
    s.steps(1);
    EXPECT_TRUE(somethingAt(s, {2, 0}));
    EXPECT_FALSE(somethingAt(s, {2, -1})) << "the legs move with the new body";
}

// The old man's cane: a trigger on a child of a dynamic body, turned by code every step. It
// keeps its one contact while it turns over what it touches and moves where the turn puts it.
// A collider with no body under a parent scaled unevenly (a pool's surface under the pool):
// turning it, or moving the parent, reshapes it, although nothing is recomputed in between.
TEST(StretchedParent, AColliderWithoutABodyFollowsItsOwnTurnAndItsParent) {
    PhysicsScene s;
    Object& pool = s.root("Pool");
    pool.setLocalScale({4, 1, 1});
    Object& bar = s.child(pool, "Bar");
    s.box(bar, {1, 0.25f});
    s.steps(2);
    ASSERT_TRUE(somethingAt(s, {1.5f, 0}));
    ASSERT_FALSE(somethingAt(s, {0, 0.4f}));

    bar.setLocalRotation(90);  // upright in the pool's frame: 1 wide, 1 high in the world
    s.steps(2);
    EXPECT_FALSE(somethingAt(s, {1.5f, 0}));
    EXPECT_TRUE(somethingAt(s, {0, 0.4f}));
    EXPECT_FALSE(somethingAt(s, {0, 1.5f})) << "turned, but still stretched along its own length";

    pool.setPosition({10, 0, 0});
    s.steps(2);
    EXPECT_TRUE(somethingAt(s, {10, 0.4f}));
    EXPECT_FALSE(somethingAt(s, {0, 0.4f}));
}

TEST(TurningChild, KeepsItsContactAndMovesWithTheTurn) {
    PhysicsScene s;
    Object& man = s.root("Man", {0, 0});
    s.body(man);
    s.box(man);
    Object& cane = s.child(man, "Cane", {1, 0});
    s.box(cane, {0.2f, 1.6f}, true);
    Object& player = s.root("Player", {1, 0});
    s.body(player, BodyType::Kinematic);
    s.box(player, {0.3f, 0.3f});

    std::vector<std::string> events;
    for (int i = 0; i < 30; ++i) {
        cane.setLocalRotation(i * 2.0f);
        s.steps(1);
        for (auto& e : describe(s.world.takeEvents()))
            if (e.find("self=Cane") != std::string::npos) events.push_back(e);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"TriggerEnter self=Cane other=Player"}));

    cane.setLocalRotation(90);  // lies along x: reaches out to x = 1.8, no longer up to y = 0.7
    s.world.syncFromScene();
    EXPECT_TRUE(s.world.overlapCircle({1.7f, 0}, 0.05f, LayerMask::all()));
    EXPECT_FALSE(s.world.overlapCircle({1, 0.7f}, 0.05f, LayerMask::all()));
}

// A cane swinging over the same angles again and again gets its shape for each angle back from
// what was made before: each angle must still give its own shape (the one set just before is a
// quarter turn away), also past the number of shapes kept, when they are made anew.
TEST(SwingingChild, EveryAngleMetAgainGivesItsOwnShape) {
    PhysicsScene s;
    Object& man = s.root("Man");
    s.body(man);
    s.box(man);
    Object& cane = s.child(man, "Cane", {3, 0});
    s.box(cane, {0.2f, 1.6f}, true);
    // Where 0.75 of the way from the cane's middle to its top end is at an angle.
    auto nearTheTop = [](float degrees) {
        float r = degToRad(degrees);
        return Vec2{3 - 0.75f * std::sin(r), 0.75f * std::cos(r)};
    };
    float before = 90;
    for (int k = 0; k < 1800; ++k) {
        float angle = (k % 2) * 90.0f + (k / 2 % 300) * 0.1f;  // 600 angles, each met three times
        cane.setLocalRotation(angle);
        s.world.syncFromScene();
        ASSERT_TRUE(s.world.overlapCircle(nearTheTop(angle), 0.05f, LayerMask::all())) << "at " << angle;
        ASSERT_FALSE(s.world.overlapCircle(nearTheTop(before), 0.05f, LayerMask::all()))
            << "at " << angle << ", still where it was at " << before;
        before = angle;
    }
}

// An enemy turning round while the player touches it: the mirror must not end the contact and
// start it again, or the hit rules run again at every turn. Each case turns "Enemy" (its x scale
// negated) six times, a few steps apart, while "Player" stays where it is.
struct TurnCase {
    const char* name;
    bool playerTrigger;  ///< the player's side is a trigger (else both are solid, the player on the head)
    Vec2 enemyBox, enemyOffset;  ///< an off-centre box swaps sides at each turn
    Vec2 playerAt;
    const char* enter;
};

class TurningBody : public PhysicsScene, public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurningBody, KeepsItsContactsAcrossEveryTurn) {
    const TurnCase& c = GetParam();
    Object& enemy = root("Enemy");
    body(enemy, BodyType::Kinematic);
    Collider& hull = box(enemy, c.enemyBox);
    hull.setOffset(c.enemyOffset);
    Object& player = root("Player", c.playerAt);
    Body& playerBody = body(player);
    box(player, {0.4f, 0.4f}, c.playerTrigger);

    std::vector<std::string> seen;
    for (int turn = 0; turn <= 6; ++turn) {
        if (turn > 0) enemy.setLocalScale({-enemy.localScale().x, 1, 1});
        for (int i = 0; i < 3; ++i) {
            playerBody.setVelocity({0, c.playerTrigger ? 0.0f : -2.0f});  // a solid player leans on the head
            steps(1);
        }
        for (auto& e : describe(world.takeEvents()))
            if (e.find("self=Player") != std::string::npos) seen.push_back(e);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{std::string(c.enter) + " self=Player other=Enemy"}));

    // The turned shape is where the mirror puts it: an off-centre box now reaches the other side.
    enemy.setLocalScale({-enemy.localScale().x, 1, 1});
    world.syncFromScene();
    Vec2 reach = enemy.localScale().x < 0 ? Vec2{-c.enemyOffset.x, c.enemyOffset.y} : c.enemyOffset;
    EXPECT_TRUE(somethingAt(*this, reach));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TurningBody,
    ::testing::Values(TurnCase{"TriggerOnACentredEnemy", true, {1, 1}, {0, 0}, {0.3f, 0}, "TriggerEnter"},
                      TurnCase{"TriggerOnAnOffCentreEnemy", true, {2, 1}, {0.5f, 0}, {0, 0}, "TriggerEnter"},
                      TurnCase{"StandingOnTheHead", false, {1, 1}, {0, 0}, {0, 0.69f}, "CollisionEnter"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vz::physics_test
