/*
 * Steps an `Animator` through small slices of time and checks which state and frame it shows,
 * mostly on one hero definition kept as JSON. The pattern is to set flags and triggers, call
 * `update`, then read `state` and `currentFrame`; a new state is expected only after an `update`.
 * The same JSON, damaged in one place at a time, feeds the loader tests, which compare whole error
 * messages. Other definitions are built in code, for a clip that follows a shared clock and for
 * the constructor's own checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/animation/Animator.h"

namespace vz {
namespace {

using nlohmann::json;

// Positions matter here as much as names: the fault table edits entries such as `transitions[3]`
// (idle to jump) or `states[1]` (run), so inserting one earlier changes both what is damaged and
// the path expected. An idle frame lasts 0.25 s and a run frame 0.1 s; jump and hurt each end
// after 2 / 4 = 0.5 s.
json heroJson() {
    return json::parse(R"({
      "flags": ["grounded", "running"],
      "triggers": ["jump", "hurt"],
      "initial": "idle",
      "states": [
        {"name": "idle", "frames": ["idle0", "idle1"], "fps": 4},
        {"name": "run", "frames": ["run0", "run1", "run2"], "fps": 10},
        {"name": "jump", "frames": ["jump0", "jump1"], "fps": 4, "loop": false},
        {"name": "hurt", "frames": ["hurt0", "hurt1"], "fps": 4, "loop": false}
      ],
      "transitions": [
        {"from": "*", "to": "hurt", "when": {"hurt": true}},
        {"from": "idle", "to": "run", "when": {"running": true, "grounded": true}},
        {"from": "run", "to": "idle", "when": {"running": false}},
        {"from": "idle", "to": "jump", "when": {"jump": true}},
        {"from": "run", "to": "jump", "when": {"jump": true}},
        {"from": "jump", "to": "idle", "when": {"grounded": true}, "atEnd": true},
        {"from": "hurt", "to": "idle", "atEnd": true}
      ]
    })");
}

class HeroAnimator : public testing::Test {
protected:
    Animator hero{std::make_shared<const AnimatorDef>(AnimatorDef::fromJson(heroJson(), "hero.json"))};
};

TEST_F(HeroAnimator, FlagsChooseTheStateAndLoopingClipsWrap) {
    EXPECT_EQ(hero.state(), "idle");
    EXPECT_EQ(hero.currentFrame(), "idle0");
    // A frame at 4 fps lasts 0.25 s, so one step lands on the second frame and two steps complete
    // the round. Both numbers are exact in binary, so the edge is hit without rounding.
    hero.update(0.25f);
    EXPECT_EQ(hero.currentFrame(), "idle1");
    hero.update(0.25f);
    EXPECT_EQ(hero.currentFrame(), "idle0") << "a looping clip starts over";

    hero.setBool("running", true);
    hero.update(0.1f);
    EXPECT_EQ(hero.state(), "idle") << "running alone is not enough while airborne";
    hero.setBool("grounded", true);
    // This step lasts a whole frame at run's 10 fps, yet `run0` is expected: the step that fires a
    // transition is not counted into the new clip.
    hero.update(0.1f);
    EXPECT_EQ(hero.state(), "run");
    EXPECT_EQ(hero.currentFrame(), "run0") << "a new state starts at its first frame";
    hero.setBool("running", false);
    hero.update(0.1f);
    EXPECT_EQ(hero.state(), "idle");
}

TEST_F(HeroAnimator, TriggerIsConsumedByTheTransitionItFires) {
    hero.setTrigger("jump");
    EXPECT_TRUE(hero.getBool("jump"));
    hero.update(0.01f);
    EXPECT_EQ(hero.state(), "jump");
    EXPECT_FALSE(hero.getBool("jump"));
    hero.setBool("grounded", true);
    hero.update(0.5f);
    EXPECT_EQ(hero.state(), "idle");
    // Idle to jump asks for nothing but the trigger, so a trigger still set would fire here.
    hero.update(0.01f);
    EXPECT_EQ(hero.state(), "idle") << "a consumed trigger must not fire again";
}

TEST_F(HeroAnimator, TriggerThatFiresNothingWaitsUntilItCanOrIsReset) {
    hero.setTrigger("hurt");
    hero.update(0.01f);
    ASSERT_EQ(hero.state(), "hurt");
    hero.setTrigger("jump");  // hurt has no way to jump
    // This ends the hurt clip. The waiting trigger could lead straight on from idle to jump, but
    // one update is expected to make one transition, so that takes the next call.
    hero.update(0.5f);
    EXPECT_EQ(hero.state(), "idle");
    EXPECT_TRUE(hero.getBool("jump"));
    hero.update(0.01f);
    EXPECT_EQ(hero.state(), "jump");

    hero.setTrigger("jump");
    hero.resetTrigger("jump");
    hero.setBool("grounded", true);
    // The first step ends the jump and the second gives a leftover trigger its chance. After the
    // first alone the state would be idle either way.
    hero.update(0.5f);
    hero.update(0.01f);
    EXPECT_EQ(hero.state(), "idle") << "a reset trigger must not fire";
}

TEST_F(HeroAnimator, AtEndWaitsForTheLastFrameToFinish) {
    hero.setTrigger("jump");
    hero.update(0.01f);
    hero.update(0.25f);
    EXPECT_EQ(hero.currentFrame(), "jump1");
    // The clip is past its end, 0.25 + 0.3 = 0.55 s of 0.5 s, but `atEnd` does not replace the
    // `when` condition: both must hold.
    hero.update(0.3f);
    EXPECT_EQ(hero.state(), "jump") << "finished, but still airborne";
    EXPECT_EQ(hero.currentFrame(), "jump1") << "a finished clip holds its last frame";
    hero.setBool("grounded", true);
    // A step of zero adds no time but still tries the transitions, so the landing counts at once.
    hero.update(0.0f);
    EXPECT_EQ(hero.state(), "idle");
}

TEST_F(HeroAnimator, AnyStateTransitionNeverRestartsTheStatePlaying) {
    hero.setBool("running", true);
    hero.setBool("grounded", true);
    hero.update(0.01f);
    hero.setTrigger("hurt");
    hero.update(0.01f);
    ASSERT_EQ(hero.state(), "hurt") << "\"*\" leaves any state";
    hero.update(0.25f);
    hero.setTrigger("hurt");
    // The zero step leaves the clip at 0.25 s, the start of `hurt1`, so `hurt0` could only come
    // from a restart.
    hero.update(0.0f);
    EXPECT_EQ(hero.currentFrame(), "hurt1") << "hurt must not start over";
    EXPECT_TRUE(hero.getBool("hurt")) << "the trigger fired nothing, so it stays set";
}

// An animator whose state and parameters stay as they were is not looked at again, but it still
// moves on when its clip ends with nothing else changed, and as soon as a parameter changes.
TEST_F(HeroAnimator, AnAnimatorLeftAloneStillMovesOnWhenItsClipEndsOrAParameterChanges) {
    // `before` runs ahead of the settling steps and `change` after them; an empty function skips
    // that stage. `dt` is the one step that follows: 0.6 s where the 0.5 s clip must run out, 0.01
    // s where only the change can matter.
    struct Case {
        const char* name;
        std::function<void(Animator&)> before, change;
        float dt;
        const char* state;
    } cases[] = {
        {"a jump landed before it ends", [](Animator& a) { a.setBool("grounded", true); a.setTrigger("jump"); }, nullptr, 0.6f, "idle"},
        {"a hurt clip running out", [](Animator& a) { a.setTrigger("hurt"); }, nullptr, 0.6f, "idle"},
        {"a trigger after idling", nullptr, [](Animator& a) { a.setTrigger("jump"); }, 0.01f, "jump"},
        {"a flag after running", [](Animator& a) { a.setBool("grounded", true); a.setBool("running", true); },
         [](Animator& a) { a.setBool("running", false); }, 0.01f, "idle"},
        {"a flag flipped and back", [](Animator& a) { a.setBool("grounded", true); a.setBool("running", true); },
         [](Animator& a) { a.setBool("running", false); a.setBool("running", true); }, 0.01f, "run"},
        {"a trigger set and reset", nullptr, [](Animator& a) { a.setTrigger("jump"); a.resetTrigger("jump"); }, 0.01f, "idle"},
    };
    for (const Case& c : cases) {
        Animator a{std::make_shared<const AnimatorDef>(AnimatorDef::fromJson(heroJson(), "hero.json"))};
        if (c.before) c.before(a);
        for (int i = 0; i < 3; ++i) a.update(0.05f);  // settled, the clip not yet over
        const std::string settled = a.state();
        if (c.change) c.change(a);
        a.update(c.dt);
        EXPECT_EQ(a.state(), c.state) << c.name << " (from " << settled << ")";
    }
}

TEST(Animator, TransitionFromAStateToItselfRestartsIt) {
    AnimatorDef def;
    def.triggers = {"again"};
    def.initial = "swing";
    def.states = {{"swing", {"s0", "s1", "s2"}, 10, true}};
    // A `*` transition skips the state already playing; one that names the same state as source
    // and target does fire.
    def.transitions = {{"swing", "swing", {{"again", true}}, false}};
    Animator animator(std::make_shared<const AnimatorDef>(def));
    // 0.15 s at 10 fps is 1.5 frames, in the middle of `s1`.
    animator.update(0.15f);
    ASSERT_EQ(animator.currentFrame(), "s1");
    animator.setTrigger("again");
    animator.update(0.0f);
    EXPECT_EQ(animator.currentFrame(), "s0");
    EXPECT_FALSE(animator.getBool("again"));
}

TEST_F(HeroAnimator, UnknownOrWrongKindParametersAreIgnored) {
    // `flying` is declared nowhere, `jump` is a trigger set as a flag, and `grounded` a flag set
    // as a trigger. None of these calls may throw, change a value or add a parameter.
    hero.setBool("flying", true);
    hero.setTrigger("flying");
    hero.setBool("jump", true);
    hero.setTrigger("grounded");
    EXPECT_FALSE(hero.getBool("flying"));
    hero.setBool("running", true);
    // Flags come first, then triggers, each in the order of the definition.
    std::vector<std::pair<std::string, bool>> expected{
        {"grounded", false}, {"running", true}, {"jump", false}, {"hurt", false}};
    EXPECT_EQ(hero.parameters(), expected);
}

// `name` becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. `message` is compared whole, not searched for.
struct JsonFault {
    std::string name;
    std::function<void(json&)> damage;
    std::string message;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside `JsonFault`;
// without it a failing case would be shown as raw bytes.
void PrintTo(const JsonFault& c, std::ostream* os) { *os << c.name; }

class AnimatorJsonFault : public testing::TestWithParam<JsonFault> {};

TEST_P(AnimatorJsonFault, NamesTheFileAndThePath) {
    json broken = heroJson();
    GetParam().damage(broken);
    try {
        AnimatorDef::fromJson(broken, "hero.json");
        FAIL() << "expected an error: " << GetParam().message;
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

// Some rows break two rules and so also fix the order of the checks. Renaming `states[2]` from
// jump to run leaves transitions to a jump that is gone, yet the duplicate name is what gets
// reported. Flags and triggers share one set of names, as the last row shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorJsonFault,
    testing::Values(
        JsonFault{"NotAnObject", [](json& j) { j = json::array(); }, "hero.json: expected an object"},
        JsonFault{"NoStates", [](json& j) { j["states"] = json::array(); }, "hero.json: states: no states"},
        JsonFault{"StatesMissing", [](json& j) { j.erase("states"); }, "hero.json: states: missing"},
        JsonFault{"UnknownTargetState", [](json& j) { j["transitions"][1]["to"] = "sprint"; },
                  "hero.json: transitions[1].to: unknown state 'sprint'"},
        JsonFault{"UnknownSourceState", [](json& j) { j["transitions"][2]["from"] = "walk"; },
                  "hero.json: transitions[2].from: unknown state 'walk'"},
        JsonFault{"UnknownParameter", [](json& j) { j["transitions"][3]["when"] = {{"jumped", true}}; },
                  "hero.json: transitions[3].when.jumped: unknown parameter 'jumped'"},
        JsonFault{"FalseTrigger", [](json& j) { j["transitions"][3]["when"]["jump"] = false; },
                  "hero.json: transitions[3].when.jump: a trigger condition can only be true"},
        JsonFault{"ConditionNotBool", [](json& j) { j["transitions"][1]["when"]["running"] = 1; },
                  "hero.json: transitions[1].when.running: expected true or false"},
        JsonFault{"AtEndOnLoopingState", [](json& j) { j["transitions"][2]["atEnd"] = true; },
                  "hero.json: transitions[2].atEnd: state 'run' loops, so its clip never ends"},
        JsonFault{"DuplicateState", [](json& j) { j["states"][2]["name"] = "run"; },
                  "hero.json: states[2].name: duplicate state 'run'"},
        JsonFault{"NoFrames", [](json& j) { j["states"][0]["frames"] = json::array(); },
                  "hero.json: states[0].frames: no frames"},
        JsonFault{"FrameNotString", [](json& j) { j["states"][1]["frames"][2] = 3; },
                  "hero.json: states[1].frames[2]: expected a string"},
        JsonFault{"ZeroFps", [](json& j) { j["states"][1]["fps"] = 0; },
                  "hero.json: states[1].fps: must be a number above 0"},
        JsonFault{"MisspeltField", [](json& j) { j["states"][2]["loops"] = false; },
                  "hero.json: states[2].loops: unknown field"},
        JsonFault{"UnknownInitial", [](json& j) { j["initial"] = "stand"; },
                  "hero.json: initial: unknown state 'stand'"},
        JsonFault{"ParameterDeclaredTwice", [](json& j) { j["triggers"][1] = "grounded"; },
                  "hero.json: triggers[1]: duplicate parameter 'grounded'"}),
    [](const auto& info) { return info.param.name; });

TEST(Animator, InitialStateDefaultsToTheFirst) {
    json def = heroJson();
    def.erase("initial");
    // With idle still first, the test could not tell the first state in the list from a fixed
    // choice of idle.
    def["states"][0].swap(def["states"][1]);
    Animator animator(std::make_shared<const AnimatorDef>(AnimatorDef::fromJson(def, "hero.json")));
    EXPECT_EQ(animator.state(), "run");
}

// A trophy's shine: one looping clip, no transitions. Following the engine's passes, its clock
// runs only while its object is active, so a shine looked at now and then, or first at the
// end, shows what one ticked at every pass while active shows.
TEST(Animator, AClipFollowingTheClockKeepsTimeWhetherWatchedOrNot) {
    AnimatorDef def;
    def.initial = "shine";
    def.states = {{"shine", {"dim", "bright"}, 3, true}};  // two thirds of a second a round
    auto shared = std::make_shared<const AnimatorDef>(def);
    AnimatorClock clock;
    // `ticked` is the reference, moved by `update` alone. `glanced` is read once a stretch and
    // `unwatched` only after the last. The clock is declared before all three, so it outlives
    // them.
    Animator ticked(shared), glanced(shared), unwatched(shared);
    ASSERT_TRUE(glanced.follow(clock, true));
    ASSERT_TRUE(unwatched.follow(clock, true));
    struct Stretch {
        int passes;
        float step;
        bool running;
        const char* then;  // the frame shown after it
    };
    // The frame is the whole part of time x 3, modulo 2. At 23/15 s that is 4.6, so frame 4, dim;
    // at 51.7 s it is 155.1, so frame 155, bright. The last is only 0.1 of a frame, two passes,
    // beyond the change, which leaves little room for drift.
    const Stretch stretches[] = {
        {10, 1.0f / 60, true, "dim"},      // 1/6 s in
        {20, 1.0f / 60, true, "bright"},   // 1/2 s
        {20, 1.0f / 60, true, "dim"},      // 5/6 s: round again
        {30, 1.0f / 60, false, "dim"},     // its object switched off: time stands
        {21, 1.0f / 30, true, "dim"},      // a slower step: 23/15 s
        {3, 0, true, "dim"},               // paused
        {2, -1, true, "dim"},              // nonsense steps count for nothing
        {1, std::nanf(""), true, "dim"},
        {3010, 1.0f / 60, true, "bright"},  // 51.7 s: a long way round, one pass at a time
    };
    for (const Stretch& stretch : stretches) {
        glanced.setRunning(stretch.running);
        unwatched.setRunning(stretch.running);
        for (int i = 0; i < stretch.passes; ++i) {
            // The clock moves on even while the object is switched off; `setRunning` is what holds
            // the followers' time still.
            clock.pass(stretch.step);
            if (stretch.running) ticked.update(stretch.step);
            glanced.update(stretch.step);  // ignored: it follows the clock
        }
        EXPECT_EQ(ticked.currentFrame(), stretch.then) << stretch.passes << " passes of " << stretch.step;
        EXPECT_EQ(glanced.currentFrame(), ticked.currentFrame()) << stretch.passes << " passes of " << stretch.step;
    }
    EXPECT_EQ(unwatched.currentFrame(), ticked.currentFrame()) << "looked at for the first time after it all";
}

TEST_F(HeroAnimator, AnAnimatorWithTransitionsDoesNotFollowTheClock) {
    AnimatorClock clock;
    EXPECT_FALSE(hero.follow(clock, true));
    EXPECT_FALSE(hero.followsClock());
    hero.update(0.25f);
    EXPECT_EQ(hero.currentFrame(), "idle1") << "still ticked";
}

TEST(Animator, RefusesAMissingOrBrokenDefinition) {
    EXPECT_THROW(Animator(nullptr), std::invalid_argument);
    AnimatorDef def;
    def.initial = "idle";
    def.states = {{"idle", {"i0"}, 8, true}};
    // A definition built in code has not been through `fromJson`, so the constructor must find the
    // missing target itself. It throws `std::invalid_argument`, where the loader throws
    // `std::runtime_error`, and its message starts with `animator:` for want of a file name.
    def.transitions = {{"idle", "nowhere", {}, false}};
    try {
        Animator animator(std::make_shared<const AnimatorDef>(def));
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "animator: transitions[0].to: unknown state 'nowhere'");
    }
}

}  // namespace
}  // namespace vz
