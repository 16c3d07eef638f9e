// Bodies: exact mass whatever the colliders, one-step forces versus impulses, and the
// position and rotation constraints, each lifted on its own; what a trigger's push and drag do
// to the bodies inside it.
#include <algorithm>
#include <cmath>
#include <functional>

#include "tests/platform/physics/PhysicsScene.h"

namespace vz::physics_test {
namespace {

constexpr float kMass = 2;

// One set of colliders to hang on the pushed body. The expected velocities are the same for every
// case, since the mass set by code must win over size and density.
struct ShapeCase {
    const char* name;
    std::function<void(PhysicsScene&, Object&)> addColliders;
};

// The mass is set before the colliders are added, so each case also shows that adding shapes
// afterwards does not recompute it.
class PushingAMass : public PhysicsScene, public ::testing::TestWithParam<ShapeCase> {
protected:
    // The body is made from the mover, so mover must stay declared before moverBody: members are
    // initialised in the order of their declaration.
    PushingAMass() : mover(root("Mover")), moverBody(body(mover)) {
        moverBody.setMass(kMass);
        GetParam().addColliders(*this, mover);
        // Syncs once before the test runs, so the pushes meet a body already handed to the world.
        // PushingAMassEarly covers a push that comes before any sync.
        world.syncFromScene();
    }
    Object& mover;
    Body& moverBody;
};

TEST_P(PushingAMass, AForceActsForOneStepOnly) {
    moverBody.addForce({120, -60});
    EXPECT_EQ(moverBody.velocity(), Vec2(0, 0)) << "a force waits for the step";
    steps(1);
    // 120 / 2 / 60 = 1 along x and -60 / 2 / 60 = -0.5 along y. With the colliders' own mass in
    // place of kMass the numbers would differ from case to case.
    EXPECT_NEAR(moverBody.velocity().x, 120 / kMass / 60, 1e-5f);
    EXPECT_NEAR(moverBody.velocity().y, -60 / kMass / 60, 1e-5f);
    // A force that stayed on would bring x to 4 after these three further steps.
    steps(3);
    EXPECT_NEAR(moverBody.velocity().x, 1, 1e-5f) << "the force is gone after its step";
    EXPECT_NEAR(moverBody.velocity().y, -0.5f, 1e-5f);
}

TEST_P(PushingAMass, AnImpulseChangesTheVelocityAtOnce) {
    moverBody.setVelocity({1, 0});
    moverBody.addImpulse({3, -4});
    // No step has run yet: 1 + 3 / 2 = 2.5 and -4 / 2 = -2 must be readable right away, and the
    // two steps below must neither lose the impulse nor apply it again.
    EXPECT_NEAR(moverBody.velocity().x, 1 + 3 / kMass, 1e-6f);
    EXPECT_NEAR(moverBody.velocity().y, -4 / kMass, 1e-6f);
    steps(2);
    EXPECT_NEAR(moverBody.velocity().x, 2.5f, 1e-5f);
    EXPECT_NEAR(moverBody.velocity().y, -2, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PushingAMass,
    ::testing::Values(ShapeCase{"NoCollider", [](auto&, auto&) {}},
                      ShapeCase{"UnitBox", [](PhysicsScene& s, Object& o) { s.box(o); }},
                      ShapeCase{"LongDenseBox",
                                [](PhysicsScene& s, Object& o) { s.box(o, {6, 0.5f}).setDensity(5); }},
                      ShapeCase{"ScaledCircle",
                                [](PhysicsScene& s, Object& o) {
                                    // The scale makes the radius 2 x 3 = 6 in the world, an area
                                    // of about 113, far from the mass of 2 that must hold.
                                    o.setLocalScale({3, 3, 1});
                                    s.circle(o, 2);
                                }},
                      ShapeCase{"BoxAndChildTrigger",
                                [](PhysicsScene& s, Object& o) {
                                    s.box(o, {2, 2});
                                    // The trigger sits 4 to the side on a child without a body of
                                    // its own, so it belongs to the mover's body and must not
                                    // change its mass.
                                    s.box(s.child(o, "Sensor", {4, 0}), {3, 3}, true);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PushingAMassEarly, AnImpulseBeforeTheBodyIsSimulatedIsKept) {
    PhysicsScene s;
    Body& b = s.body(s.root("Mover"));
    b.setMass(4);
    // Neither a sync nor a step has happened, so 8 / 4 = 2 has to come from the mass set just
    // above. The collider follows only afterwards, and the first step must still start with that
    // velocity.
    b.addImpulse({8, 0});
    EXPECT_EQ(b.velocity(), Vec2(2, 0));
    s.box(b.object());
    s.steps(1);
    EXPECT_NEAR(b.velocity().x, 2, 1e-6f);
    EXPECT_NEAR(b.object().position().x, 2 * kStep, 1e-5f);
}

TEST(InactiveBody, StandsStillAndGoesOnWithItsVelocityWhenActiveAgain) {
    PhysicsScene s({0, -10});
    Object& mover = s.root("Mover");
    Body& b = s.body(mover);
    s.box(mover);
    b.setVelocity({3, 0});
    // The scene has gravity, but this body ignores it, so its velocity stays 3 and the distance
    // depends only on the number of active steps.
    b.setGravityScale(0);
    s.steps(1);

    mover.setActive(false);
    s.steps(30);
    EXPECT_NEAR(mover.position().x, 3 * kStep, 1e-5f);
    mover.setActive(true);
    s.steps(30);
    // 1 step before the pause and 30 after it make 31: 3 x 31 / 60 = 1.55. The 30 steps spent
    // inactive must add nothing, not even a catch-up jump.
    EXPECT_NEAR(mover.position().x, 3 * 31 * kStep, 1e-4f);
    EXPECT_NEAR(b.velocity().x, 3, 1e-5f);
}

// A body whose holder (a parent without a body) is switched off stands still too, and a
// query made in between (which brings moved bodies up to date) does not lose the switch.
struct HolderCase {
    const char* name;
    bool queryBetween;
};

class SwitchedOffHolder : public PhysicsScene, public ::testing::TestWithParam<HolderCase> {};

TEST_P(SwitchedOffHolder, StopsItsBodyAndLetsItGoOnWhenBackOn) {
    Object& holder = root("Holder");
    Object& mover = child(holder, "Mover");
    Body& b = body(mover);
    box(mover);
    b.setVelocity({3, 0});
    steps(1);

    holder.setActive(false);
    // The result is dropped and the place is far from the mover: only the update that a query sets
    // off matters here.
    if (GetParam().queryBetween) world.overlapCircle({5, 5}, 0.1f, LayerMask::all());
    steps(30);
    EXPECT_NEAR(mover.position().x, 3 * kStep, 1e-5f);
    holder.setActive(true);
    if (GetParam().queryBetween) world.overlapCircle({5, 5}, 0.1f, LayerMask::all());
    steps(30);
    EXPECT_NEAR(mover.position().x, 3 * 31 * kStep, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Ways, SwitchedOffHolder,
                         ::testing::Values(HolderCase{"StepsOnly", false}, HolderCase{"AQueryBeforeTheStep", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BodyAddedLate, IsSimulatedFromTheNextStepWithoutBeingMovedByCode) {
    PhysicsScene s;
    // Ten steps with another body first, so the late one joins a world that is already running.
    s.box(s.body(s.root("First")).object());
    s.steps(10);
    Object& late = s.root("Late", {4, 0});
    Body& b = s.body(late);
    s.box(late);
    b.setVelocity({0, 2});
    s.world.overlapCircle({4, 0}, 0.1f, LayerMask::all());  // a query before its first step
    s.steps(15);
    EXPECT_NEAR(late.position().y, 2 * 15 * kStep, 1e-5f);
    EXPECT_TRUE(s.world.overlapCircle({4, 2 * 15 * kStep}, 0.1f, LayerMask::all()));
}

// Every constraint starts on; one is lifted while the other two stay.
enum class Axis { X, Y, Rotation };

// Starts at (1, 2) under gravity, so the y constraint has something to hold against even without a
// push. The TEST_F tests on this fixture must not call GetParam, as they have no parameter.
class LiftingOneConstraint : public PhysicsScene, public ::testing::TestWithParam<Axis> {
protected:
    LiftingOneConstraint() : PhysicsScene({0, -10}), mover(root("Mover", {1, 2})), moverBody(body(mover)) {
        box(mover);
        moverBody.setFreezeX(true);
        moverBody.setFreezeY(true);
        moverBody.setFreezeRotation(true);
    }
    // Sets the velocities afresh on each call, because a held axis loses its own. Half a second
    // follows: a free x would move by 1 and a free rotation turn by 45 degrees.
    void pushEveryWay() {
        moverBody.setVelocity({2, 3});
        moverBody.setAngularVelocity(90);
        steps(30);
    }
    Object& mover;
    Body& moverBody;
};

TEST_P(LiftingOneConstraint, FreesOnlyThatAxis) {
    // The first push runs with everything held, so any movement after the second one comes from
    // the constraint lifted in between.
    pushEveryWay();
    EXPECT_FLOAT_EQ(mover.position().x, 1);
    EXPECT_FLOAT_EQ(mover.position().y, 2) << "held against gravity too";
    EXPECT_FLOAT_EQ(mover.rotation(), 0);

    Axis lifted = GetParam();
    if (lifted == Axis::X) moverBody.setFreezeX(false);
    if (lifted == Axis::Y) moverBody.setFreezeY(false);
    if (lifted == Axis::Rotation) moverBody.setFreezeRotation(false);
    EXPECT_EQ(moverBody.freezeX(), lifted != Axis::X);
    EXPECT_EQ(moverBody.freezeY(), lifted != Axis::Y);
    EXPECT_EQ(moverBody.freezeRotation(), lifted != Axis::Rotation);
    pushEveryWay();

    // Each line checks both directions at once: the lifted axis must have moved and a held one
    // must be exactly where it was. A lifted y ends about 0.21 higher, as the push gives 1.5 and
    // gravity takes back about 1.29.
    EXPECT_EQ(mover.position().x != 1, lifted == Axis::X) << "x is " << mover.position().x;
    EXPECT_EQ(mover.position().y != 2, lifted == Axis::Y) << "y is " << mover.position().y;
    EXPECT_EQ(mover.rotation() != 0, lifted == Axis::Rotation) << "rotation is " << mover.rotation();
    // The lifted axis is let through by the first half of the condition; the other must read
    // exactly zero, although pushEveryWay gave it a velocity.
    EXPECT_TRUE(lifted == Axis::X || moverBody.velocity().x == 0) << "a held axis reads no velocity";
    EXPECT_TRUE(lifted == Axis::Y || moverBody.velocity().y == 0) << "a held axis reads no velocity";
}

// Names the cases in the test output. GoogleTest needs each name to be unique within the suite and
// free of spaces.
std::string axisName(const ::testing::TestParamInfo<Axis>& info) {
    return info.param == Axis::X ? "X" : info.param == Axis::Y ? "Y" : "Rotation";
}

INSTANTIATE_TEST_SUITE_P(Axes, LiftingOneConstraint, ::testing::Values(Axis::X, Axis::Y, Axis::Rotation), axisName);

TEST_F(LiftingOneConstraint, MovingByCodeMovesTheHeldPlace) {
    // The body is held on every axis here, so it must stay where code put it and not be drawn back
    // to (1, 2).
    mover.setPosition({-3, 7, 0});
    steps(10);
    EXPECT_FLOAT_EQ(mover.position().x, -3);
    EXPECT_FLOAT_EQ(mover.position().y, 7);
}

// A platform held on every axis and moved only by code grazes the ground it slides over: it
// must still meet the ground (it turns back at walls) and still carry what stands on it.
TEST_F(LiftingOneConstraint, HeldOnEveryAxisItStillMeetsTheGroundAndCarriesARider) {
    Object& ground = root("Ground", {1, 1});
    box(ground, {6, 1.2f});  // reaches into the platform's bottom
    // The platform spans y 1.5 to 2.5 and the ground reaches up to 1.6, an overlap of 0.1. The
    // rider's bottom starts at 2.49, just inside the platform's top, so it should settle at about
    // 3.
    Object& rider = root("Rider", {1, 2.99f});
    body(rider);
    box(rider);
    world.syncFromScene();
    steps(60);
    auto events = describe(world.takeEvents());
    // Other events may lie between these two, so each is searched for by itself and their order
    // does not matter.
    EXPECT_NE(std::find(events.begin(), events.end(), "CollisionEnter self=Mover other=Ground"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "CollisionEnter self=Rider other=Mover"), events.end());
    EXPECT_FLOAT_EQ(mover.position().x, 1);
    EXPECT_FLOAT_EQ(mover.position().y, 2) << "the ground does not push it out";
    EXPECT_NEAR(rider.position().y, 3, 0.02f) << "the rider stands on it";
}

}  // namespace
}  // namespace vz::physics_test

namespace vz::physics_test {
namespace {

TEST(AreaEffects, ATriggersPushAndDragActOnTheBodiesInsideItOnly) {
    struct Case {
        const char* name;
        float drag;
        Vec2 push;
        Vec2 startVelocity;
        float velocityAfterASecond;  // vertical
    };
    // Gravity 0. A push adds its acceleration; drag damps the velocity (Box2D: v / (1 + dt x drag) a step).
    const Case cases[] = {
        {"push", 0, {0, -3}, {0, 0}, -3.0f},
        {"drag", 2, {0, 0}, {0, 6}, 6.0f * std::pow(1.0f / (1 + kStep * 2), 60.0f)},
        {"none", 0, {0, 0}, {0, 6}, 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so no body or velocity carries over from the one before.
        PhysicsScene s;
        Object& water = s.root("Water");
        // Reaches 20 from the origin each way. The fastest swimmer covers about 6 in the run and
        // so stays inside, while the other body at x = 100 never touches it.
        Collider& area = s.box(water, {40, 40}, true);
        area.drag = c.drag;
        area.push = c.push;
        Object& swimmer = s.root("Swimmer");
        s.body(swimmer).setVelocity(c.startVelocity);
        s.box(swimmer, {0.5f, 0.5f});
        Object& outside = s.root("Outside", {100, 0});
        s.body(outside).setVelocity(c.startVelocity);
        s.box(outside, {0.5f, 0.5f});
        // One step to find the overlap and 60 under its effect, the second that the expected
        // values count.
        s.steps(61);  // the first step finds the overlap
        EXPECT_NEAR(swimmer.body()->velocity().y, c.velocityAfterASecond, 0.15f);
        EXPECT_NEAR(outside.body()->velocity().y, c.startVelocity.y, 1e-4f) << "nothing outside the trigger";
    }
}

}  // namespace
}  // namespace vz::physics_test
