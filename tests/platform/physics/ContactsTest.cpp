// Contact events: both sides of each begin and end, triggers versus collisions, the ends
// caused by switching colliders off, and the layer matrix deciding who meets whom.
#include <algorithm>
#include <functional>

#include "tests/platform/physics/PhysicsScene.h"

namespace vz::physics_test {
namespace {

/// The two sides of a contact, in a fixed order (Box2D picks which fixture comes first).
std::vector<std::string> bothSides(const std::vector<ContactEvent>& events) {
    // Only the order is dropped: sorting keeps duplicates, so an event reported twice still makes
    // the comparison with pair() fail.
    std::vector<std::string> out = describe(events);
    std::sort(out.begin(), out.end());
    return out;
}

// Builds the expected value for bothSides(), worded as describe() words it and sorted the same
// way. For example, pair("TriggerExit", "Zone", "Mover") holds "TriggerExit self=Mover other=Zone"
// first, then "TriggerExit self=Zone other=Mover".
std::vector<std::string> pair(const std::string& kind, const std::string& a, const std::string& b) {
    std::vector<std::string> out{kind + " self=" + a + " other=" + b, kind + " self=" + b + " other=" + a};
    std::sort(out.begin(), out.end());
    return out;
}

/// Steps until some event arrives (at most a second), returning what came.
std::vector<ContactEvent> stepUntilEvents(PhysicsScene& s) {
    // 60 steps of kStep (1/60 s) make up the second.
    for (int i = 0; i < 60; ++i) {
        s.world.step(kStep);
        // Taking empties the queue at each step, so the result holds the events of a single step,
        // and anything later is left for the next call.
        auto events = s.world.takeEvents();
        if (!events.empty()) return events;
    }
    // An empty list never equals a pair(), so a contact that fails to happen shows up as a failed
    // expectation.
    return {};
}

// One run of the test below. The enter and exit strings are the kind words that describe() prints.
struct ContactCase {
    const char* name;
    bool trigger;
    const char* enter;
    const char* exit;
};

class ContactBothSides : public PhysicsScene, public ::testing::TestWithParam<ContactCase> {};

// The mover's underside starts at y 2.5 and the ground's top is at 0.5. At speed 5 without gravity
// the gap of 2 closes in 0.4 s, about 24 steps, well inside the limit of stepUntilEvents().
TEST_P(ContactBothSides, EnterAndExitReachBothOwnersWithTheirLives) {
    const ContactCase& c = GetParam();
    Object& ground = root("Ground");
    // Only the ground carries the trigger flag; the mover's box is solid in both cases, so one
    // trigger side is enough for trigger events.
    Collider& groundBox = box(ground, {4, 1}, c.trigger);
    Object& mover = root("Mover", {0, 3});
    body(mover).setVelocity({0, -5});
    Collider& moverBox = box(mover);

    auto entered = stepUntilEvents(*this);
    EXPECT_EQ(bothSides(entered), pair(c.enter, "Ground", "Mover"));
    // Either side may come first, so the expected partner is worked out from each event's own
    // self. The lives must be those of the two owners, since describe() reads names through them.
    for (auto& e : entered) {
        Collider* expectedOther = e.self == &groundBox ? &moverBox : &groundBox;
        EXPECT_EQ(e.other, expectedOther);
        EXPECT_EQ(e.selfLife, e.self->object().life());
        EXPECT_EQ(e.otherLife, e.other->object().life());
    }

    // Jumps far above the ground without touching the velocity; the exit has to come from the
    // steps that follow.
    mover.setPosition({0, 10, 0});
    EXPECT_EQ(bothSides(stepUntilEvents(*this)), pair(c.exit, "Ground", "Mover"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ContactBothSides,
                         ::testing::Values(ContactCase{"Trigger", true, "TriggerEnter", "TriggerExit"},
                                           ContactCase{"Collision", false, "CollisionEnter", "CollisionExit"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The mover covers 0.1 per step, so 30 steps take it from y 1 to about -2. Both boxes are 0.2 high
// and overlap while its centre is between 0.2 and -0.2, which spans several steps, so the zone
// can't be skipped.
TEST(ContactOrder, EventsWaitInTheOrderTheyHappenedUntilTaken) {
    PhysicsScene s;
    s.box(s.root("Zone"), {1, 0.2f}, true);
    Object& mover = s.root("Mover", {0, 1});
    s.body(mover).setVelocity({0, -6});
    s.box(mover, {0.2f, 0.2f});
    s.steps(30);  // passes right through the zone

    auto events = s.world.takeEvents();
    // An assertion, because the lines below index the list. Which side comes first within a pair
    // is left open, so only the kinds are compared.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, ContactEvent::Kind::TriggerEnter);
    EXPECT_EQ(events[1].kind, ContactEvent::Kind::TriggerEnter);
    EXPECT_EQ(events[2].kind, ContactEvent::Kind::TriggerExit);
    EXPECT_EQ(events[3].kind, ContactEvent::Kind::TriggerExit);
    EXPECT_TRUE(s.world.takeEvents().empty()) << "taking the events clears them";
}

// A mover resting inside a zone (child of "Area"); each case switches one side off.
struct SwitchOffCase {
    const char* name;
    // Both functions get the whole scene and use what they need. An empty switchOn marks a change
    // that can't be undone.
    std::function<void(PhysicsScene&, Object& area, Object& zone, Object& mover)> switchOff, switchOn;
    const char* zoneName;  ///< how the zone side reads in the exit events
    bool zoneStillThere;   ///< whether a query still finds the zone afterwards
};

class SwitchingOff : public PhysicsScene, public ::testing::TestWithParam<SwitchOffCase> {};

TEST_P(SwitchingOff, EndsTheContactWithExitsOnBothSidesAndBackOnStartsItAgain) {
    const SwitchOffCase& c = GetParam();
    Object& area = root("Area");
    Object& zone = child(area, "Zone");
    box(zone, {2, 2}, true);
    Object& mover = root("Mover");
    body(mover);
    box(mover, {0.5f, 0.5f});
    // One step starts the contact, and taking its two enter events here leaves only exits for the
    // check after switching off.
    steps(1);
    ASSERT_EQ(world.takeEvents().size(), 2u);

    c.switchOff(*this, area, zone, mover);
    // No step is run: the sync alone has to deliver the exits. Names are read through the lives,
    // so a destroyed zone reads "<gone>" and its collider is not touched.
    world.syncFromScene();
    EXPECT_EQ(bothSides(world.takeEvents()), pair("TriggerExit", c.zoneName, "Mover"));
    // The point (0.9, 0.9) lies inside the zone, which reaches to 1, but outside the mover, which
    // reaches to 0.25, so only the zone can answer.
    EXPECT_EQ(world.overlapCircle({0.9f, 0.9f}, 0.05f, LayerMask::all()), c.zoneStillThere);

    // After DestroyZone the zone reference dangles, so the test must end before anything uses it
    // again.
    if (!c.switchOn) return;
    steps(2);
    EXPECT_TRUE(world.takeEvents().empty()) << "nothing touches while switched off";
    c.switchOn(*this, area, zone, mover);
    steps(1);
    EXPECT_EQ(bothSides(world.takeEvents()), pair("TriggerEnter", "Zone", "Mover"));
}

// The zone is switched off by itself, through its parent and by destruction. Switching off the
// mover instead is the one case where the zone can still be found.
INSTANTIATE_TEST_SUITE_P(
    Ways, SwitchingOff,
    ::testing::Values(
        SwitchOffCase{"DisableZoneCollider",
                      [](auto&, auto&, Object& zone, auto&) { zone.colliders()[0]->setEnabled(false); },
                      [](auto&, auto&, Object& zone, auto&) { zone.colliders()[0]->setEnabled(true); }, "Zone", false},
        SwitchOffCase{"DeactivateZone", [](auto&, auto&, Object& zone, auto&) { zone.setActive(false); },
                      [](auto&, auto&, Object& zone, auto&) { zone.setActive(true); }, "Zone", false},
        SwitchOffCase{"DeactivateZoneParent", [](auto&, Object& area, auto&, auto&) { area.setActive(false); },
                      [](auto&, Object& area, auto&, auto&) { area.setActive(true); }, "Zone", false},
        SwitchOffCase{"DeactivateMoverWithItsBody", [](auto&, auto&, auto&, Object& mover) { mover.setActive(false); },
                      [](auto&, auto&, auto&, Object& mover) { mover.setActive(true); }, "Zone", true},
        SwitchOffCase{"DestroyZone", [](PhysicsScene& s, auto&, Object& zone, auto&) { s.destroy(zone); }, nullptr,
                      "<gone>", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Layers: 1 Player, 2 Enemy, 3 Pickup. Player meets Enemy and Pickup; nothing else meets.
struct LayerCase {
    int moverLayer, otherLayer;
    bool trigger, meet;
};

class LayerMatrix : public PhysicsScene, public ::testing::TestWithParam<LayerCase> {
protected:
    // The names take indices 1, 2 and 3 in this order, which the numbers in the cases rely on. The
    // matrix is cleared before the two meeting pairs are set, and each pair is given in one
    // direction only.
    LayerMatrix() {
        for (const char* name : {"Player", "Enemy", "Pickup"}) layers.add(name);
        layers.clearMatrix();
        layers.setMeets(1, 2, true);
        layers.setMeets(1, 3, true);
    }
};

// Both boxes sit at the origin and overlap from the start, so the layers alone decide whether
// there are two events, one per side, or none.
TEST_P(LayerMatrix, OnlyLayersThatMeetTouch) {
    const LayerCase& c = GetParam();
    Object& other = root("Other");
    other.setLayer(c.otherLayer);
    box(other, {2, 2}, c.trigger);
    Object& mover = root("Mover");
    mover.setLayer(c.moverLayer);
    body(mover);
    box(mover);
    steps(2);
    EXPECT_EQ(world.takeEvents().size(), c.meet ? 2u : 0u);
}

// 1-2 and 2-1 check that a pair set one way works both ways. 1-1 shows that a layer doesn't meet
// itself unless told to, and 2-3 is kept apart both as trigger and as collision.
INSTANTIATE_TEST_SUITE_P(Pairs, LayerMatrix,
                         ::testing::Values(LayerCase{1, 2, false, true}, LayerCase{2, 1, true, true},
                                           LayerCase{3, 1, true, true}, LayerCase{1, 1, false, false},
                                           LayerCase{2, 3, true, false}, LayerCase{2, 3, false, false},
                                           LayerCase{0, 1, false, false}));

TEST_F(LayerMatrix, ALayerChangeTakesEffectAtTheNextSync) {
    Object& enemy = root("Enemy");
    enemy.setLayer(2);
    box(enemy, {2, 2});
    Object& mover = root("Mover");
    mover.setLayer(1);
    body(mover);
    box(mover);
    steps(1);
    ASSERT_EQ(world.takeEvents().size(), 2u);

    mover.setLayer(2);  // enemies do not meet enemies
    // As with switching off, the exits come from the sync, without a step. The steps after it must
    // not start the contact again.
    world.syncFromScene();
    EXPECT_EQ(bothSides(world.takeEvents()), pair("CollisionExit", "Enemy", "Mover"));
    steps(2);
    EXPECT_TRUE(world.takeEvents().empty());
}

}  // namespace
}  // namespace vz::physics_test
