/*
 * Drives an Input directly, without a window or a script, and checks what game code reads from it:
 * held keys, one-frame presses and releases, the smoothed horizontal axis, fingers and the
 * visibility of the touch controls. Setters change the held state at once and record presses,
 * releases and finger events, which stay readable until beginFrame clears them. The axis is
 * different: keys move it only when update is given time, while a stick outside its dead zone
 * replaces the keyboard value. releaseAll ends all of this together and still reports the releases
 * to the current frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace vz {
namespace {

// Length of one update in seconds. The keyboard ramp covers 3 units a second, so one such frame
// moves the axis by 0.05 and 20 frames take it from 0 to 1.
constexpr float kFrame = 1.0f / 60;

// One stretch of a case: these keys and this stick position are held for a number of updates of dt
// seconds, then the axis is compared with expected. Keys that are not listed in held are up.
struct AxisStep {
    std::vector<Key> held;
    float stick = 0;
    int frames = 1;
    float expected = 0;
    float dt = kFrame;
};

// The steps share one Input, so each starts from the axis value that the step before it left
// behind.
struct AxisCase {
    std::string name;
    std::vector<AxisStep> steps;
};

// Makes GoogleTest print the case name in place of the bytes of its vectors.
void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }

class HorizontalAxis : public testing::TestWithParam<AxisCase> {};

TEST_P(HorizontalAxis, FollowsKeysAndStick) {
    Input input;
    for (size_t s = 0; s < GetParam().steps.size(); ++s) {
        const AxisStep& step = GetParam().steps[s];
        // Lets go of every key before pressing those of the step. No update runs in between, so a
        // key held in two successive steps keeps its ramp; Right for 10 frames and again for 10
        // gives 0.5 and then 1.0.
        for (int k = 0; k < static_cast<int>(Key::Count); ++k) input.setKey(static_cast<Key>(k), false);
        for (Key key : step.held) input.setKey(key, true);
        input.setGamepadStick(step.stick);
        for (int f = 0; f < step.frames; ++f) input.update(step.dt);
        EXPECT_NEAR(input.axis("Horizontal"), step.expected, 1e-4) << "after step " << s;
    }
}

// The values follow from 0.05 a frame. A reversal drops to 0 first and then ramps, so one frame of
// Left after 1.0 gives -0.05 and not 0.95. D with Left pulls toward 0: five frames take 0.5 to
// 0.25. A stick at 0.19 is ignored, while 0.2 already counts. With longer updates, 0.1 seconds
// give 0.3, 5 seconds stop at 1, and an update of 0 seconds moves nothing even with all keys up.
INSTANTIATE_TEST_SUITE_P(
    Cases, HorizontalAxis,
    testing::Values(
        AxisCase{"RampsUpAndHoldsAtOne",
                 {{{Key::Right}, 0, 10, 0.5f}, {{Key::Right}, 0, 10, 1.0f}, {{Key::Right}, 0, 10, 1.0f}}},
        AxisCase{"ReleaseGlidesBackToZeroWithoutOvershoot",
                 {{{Key::Right}, 0, 20, 1.0f}, {{}, 0, 10, 0.5f}, {{}, 0, 10, 0.0f}, {{}, 0, 5, 0.0f}}},
        AxisCase{"ReversalSnapsThroughZero",
                 {{{Key::Right}, 0, 20, 1.0f}, {{Key::Left}, 0, 1, -0.05f}, {{Key::Left}, 0, 9, -0.5f}}},
        AxisCase{"LettersActLikeArrowsAndOppositeKeysCancel",
                 {{{Key::D}, 0, 10, 0.5f}, {{Key::D, Key::Left}, 0, 5, 0.25f}, {{Key::A}, 0, 10, -0.5f}}},
        AxisCase{"StickWinsOverKeyboardWhileTheKeyboardKeepsRamping",
                 {{{Key::Right}, 0, 20, 1.0f}, {{Key::Right}, -0.6f, 1, -0.6f}, {{Key::Right}, 0, 1, 1.0f}}},
        AxisCase{"StickInsideDeadZoneIsIgnored",
                 {{{}, 0.19f, 1, 0.0f}, {{}, 0.2f, 1, 0.2f}, {{Key::Left}, -0.19f, 10, -0.5f}}},
        AxisCase{"TheDpadActsLikeTheArrows",
                 {{{Key::GamepadRight}, 0, 10, 0.5f}, {{Key::GamepadLeft}, 0, 10, -0.5f}, {{}, 0, 10, 0.0f}}},
        AxisCase{"RampFollowsTheTimeGiven",
                 {{{Key::Right}, 0, 1, 0.3f, 0.1f}, {{Key::Right}, 0, 1, 1.0f, 5.0f}, {{}, 0, 1, 1.0f, 0.0f}}}),
    [](const auto& info) { return info.param.name; });

TEST(Input, PressAndReleaseLastExactlyOneFrame) {
    Input input;
    input.setKey(Key::Space, true);
    EXPECT_TRUE(input.keyDown(Key::Space));
    EXPECT_TRUE(input.key(Key::Space));
    input.setKey(Key::Space, true);  // key repeat
    input.beginFrame();
    // The same repeat in a later frame: only a change from up to down counts as a press, so
    // keyDown stays false.
    input.setKey(Key::Space, true);
    EXPECT_FALSE(input.keyDown(Key::Space)) << "a held key must not press again";
    EXPECT_TRUE(input.key(Key::Space));
    input.setKey(Key::Space, false);
    EXPECT_TRUE(input.keyUp(Key::Space));
    EXPECT_FALSE(input.key(Key::Space));
    input.beginFrame();
    EXPECT_FALSE(input.keyUp(Key::Space));
}

// Press and release are recorded as they happen, not found by comparing the held state of two
// frames. Otherwise a key that goes down and up between two frames would leave no trace.
TEST(Input, TapWithinOneFrameStillCountsAsPressed) {
    Input input;
    input.setKey(Key::F, true);
    input.setKey(Key::F, false);
    EXPECT_TRUE(input.keyDown(Key::F));
    EXPECT_TRUE(input.keyUp(Key::F));
    EXPECT_FALSE(input.key(Key::F));
}

TEST(Input, JumpButtonComesFromEachOfItsKeys) {
    // Each key gets a fresh Input; a shared one would still have the previous key down, and
    // button("Jump") would be true whatever the next key did.
    for (Key key : {Key::Space, Key::Up, Key::W, Key::GamepadSouth}) {
        Input input;
        input.setKey(key, true);
        EXPECT_TRUE(input.buttonDown("Jump")) << static_cast<int>(key);
        input.beginFrame();
        EXPECT_FALSE(input.buttonDown("Jump")) << static_cast<int>(key);
        EXPECT_TRUE(input.button("Jump")) << static_cast<int>(key);
    }
    Input input;
    // Return is not among the jump keys. Names that Input does not know are no error: a button
    // reads as not held and an axis as 0.
    input.setKey(Key::Return, true);
    EXPECT_FALSE(input.button("Jump"));
    input.setKey(Key::Space, true);
    EXPECT_FALSE(input.button("Fire")) << "unknown buttons are never held";
    EXPECT_EQ(input.axis("Vertical"), 0.0f);
}

// Names are case-sensitive, and an unknown or empty one gives nullopt. Jump and Space both mean
// Key::Space, so keyName may use either; the loop at the end only demands that the name leads back
// to the same key. A new Key before Key::Count fails there until both functions know it.
TEST(Input, KeyNamesOfScripts) {
    struct Case {
        const char* name;
        std::optional<Key> key;
    };
    for (const Case& c : std::vector<Case>{{"Left", Key::Left}, {"Right", Key::Right}, {"Up", Key::Up},
                                           {"Down", Key::Down}, {"Jump", Key::Space}, {"Space", Key::Space},
                                           {"F", Key::F}, {"LeftCtrl", Key::LeftCtrl}, {"R", Key::R},
                                           {"Escape", Key::Escape}, {"Return", Key::Return}, {"A", Key::A},
                                           {"D", Key::D}, {"W", Key::W}, {"jump", std::nullopt},
                                           {"P", Key::P}, {"Back", Key::Back}, {"GamepadSouth", Key::GamepadSouth},
                                           {"GamepadEast", Key::GamepadEast}, {"GamepadWest", Key::GamepadWest},
                                           {"GamepadStart", Key::GamepadStart}, {"GamepadUp", Key::GamepadUp},
                                           {"GamepadDown", Key::GamepadDown}, {"GamepadLeft", Key::GamepadLeft},
                                           {"GamepadRight", Key::GamepadRight}, {"gamepadSouth", std::nullopt},
                                           {"", std::nullopt}})
        EXPECT_EQ(keyFromName(c.name), c.key) << "'" << c.name << "'";
    // A recording names every key so that the script reads it back as the same key.
    for (int k = 0; k < static_cast<int>(Key::Count); ++k)
        EXPECT_EQ(keyFromName(keyName(static_cast<Key>(k))), static_cast<Key>(k)) << "key " << k;
}

// The west button drives Key::F as well as its own key, so game code that asks only for F sees the
// press, the hold and the release. It must not count as a jump.
TEST(Input, TheGamepadsWestButtonAttacksAsF) {
    Input input;
    input.setKey(Key::GamepadWest, true);
    EXPECT_TRUE(input.keyDown(Key::F));
    EXPECT_TRUE(input.key(Key::F));
    input.beginFrame();
    EXPECT_FALSE(input.keyDown(Key::F)) << "held, not pressed again";
    input.setKey(Key::GamepadWest, false);
    EXPECT_TRUE(input.keyUp(Key::F));
    EXPECT_FALSE(input.key(Key::F));
    EXPECT_FALSE(input.button("Jump"));
}

// consume removes the press of this frame but not the held state, so one handler can use up a
// press while code that asks whether the key is down is unaffected.
TEST(Input, AConsumedPressIsGoneForTheRestOfTheFrameButTheKeyStaysHeld) {
    Input input;
    input.setKey(Key::Space, true);
    input.consume(Key::Space);
    EXPECT_FALSE(input.buttonDown("Jump"));
    EXPECT_TRUE(input.button("Jump"));
}

// Fingers other than the mouse show the controls; a key press or a stick outside its dead zone
// hides them, unless a finger is down or they are forced. Lifting the finger alone changes
// nothing, so in the first case they stay after Lift and go with the next Key.
TEST(Input, ThumbButtonsShowAfterATouchAndHideAfterKeysOrTheGamepad) {
    enum class Does { Touch, Lift, Mouse, Key, Stick, StickInDeadZone };
    struct Step {
        Does does;
        bool shownAfter;
    };
    struct Case {
        const char* name;
        // touchScreen only sets how the controls start, and later input can still hide them.
        // forced keeps them shown through keys and stick.
        bool touchScreen, forced;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"keyboard desktop", false, false,
         {{Does::Mouse, false}, {Does::Key, false}, {Does::Touch, true}, {Does::Lift, true}, {Does::Key, false}}},
        {"phone", true, false, {{Does::StickInDeadZone, true}, {Does::Stick, false}, {Does::Touch, true}}},
        {"a key while a thumb is down keeps them", false, false, {{Does::Touch, true}, {Does::Key, true}, {Does::Lift, true}}},
        {"--touch", false, true, {{Does::Key, true}, {Does::Stick, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input input;
        input.setTouchScreen(c.touchScreen);
        input.forceTouchControls(c.forced);
        EXPECT_EQ(input.touchControlsShown(), c.touchScreen || c.forced) << "at the start";
        // Alternates between Left and Right, releasing the old key first, so that each Key step is
        // a new press and not a repeat of a held key.
        Key key = Key::Left;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            switch (c.steps[i].does) {
                // Touch and Lift use the same id, since a lift finds its finger by id alone.
                case Does::Touch: input.fingerDown(5, 100, 600); break;
                case Does::Lift: input.fingerUp(5); break;
                case Does::Mouse: input.fingerDown(Input::kMouseFinger, 100, 600); break;
                case Does::Key:
                    input.setKey(key, false);
                    key = key == Key::Left ? Key::Right : Key::Left;
                    input.setKey(key, true);
                    break;
                case Does::Stick: input.setGamepadStick(0.8f); break;
                case Does::StickInDeadZone: input.setGamepadStick(0.1f); break;
            }
            EXPECT_EQ(input.touchControlsShown(), c.steps[i].shownAfter) << "after step " << i;
        }
    }
}

TEST(Input, FingersKeepTheirOwnIdsAndEventsLastOneFrame) {
    Input input;
    input.fingerDown(7, 10, 20);
    input.fingerDown(Input::kMouseFinger, 30, 40);
    input.fingerDown(7, 11, 21);  // already down: just moves
    input.fingerMove(7, 12, 22);
    input.fingerMove(99, 1, 1);  // not down: ignored
    // Two events for five calls: the second down of finger 7 and its move only change the
    // position, and finger 99 is unknown.
    ASSERT_EQ(input.fingerEvents().size(), 2u);
    EXPECT_EQ(input.fingerEvents()[0].finger.id, 7);
    EXPECT_EQ(input.fingerEvents()[1].finger.id, Input::kMouseFinger);

    // Clears the events but keeps the fingers, so both are still down when the next calls arrive.
    input.beginFrame();
    EXPECT_TRUE(input.fingerEvents().empty());
    input.fingerUp(7);
    input.fingerUp(99);
    ASSERT_EQ(input.fingerEvents().size(), 1u);
    EXPECT_EQ(input.fingerEvents()[0].kind, FingerEvent::Kind::Up);
    // fingerUp is given no position, so the event carries the last one known: 12, 22 from the
    // move, not 10, 20 from the first touch.
    EXPECT_EQ(input.fingerEvents()[0].finger.x, 12);
    EXPECT_EQ(input.fingerEvents()[0].finger.y, 22);
    ASSERT_EQ(input.fingers().size(), 1u);
    EXPECT_EQ(input.fingers()[0].id, Input::kMouseFinger);
}

TEST(Input, ReleaseAllLetsGoOfEverything) {
    Input input;
    input.setKey(Key::Right, true);
    input.setKey(Key::Space, true);
    input.setGamepadStick(0.9f);
    // One second is enough to ramp the keyboard axis fully to 1, so there is a value besides the
    // stick that releaseAll has to clear.
    input.update(1.0f);
    input.fingerDown(3, 5, 5);
    // Drops the presses and the finger's down event, so that what is found afterwards can only
    // come from releaseAll.
    input.beginFrame();
    input.releaseAll();
    EXPECT_FALSE(input.key(Key::Right));
    EXPECT_TRUE(input.keyUp(Key::Space)) << "game code must see the release";
    // No update has run since, so the keyboard value must go to 0 at once instead of gliding back,
    // and the stick with it.
    EXPECT_EQ(input.axis("Horizontal"), 0.0f);
    EXPECT_TRUE(input.fingers().empty());
    ASSERT_EQ(input.fingerEvents().size(), 1u);
    EXPECT_EQ(input.fingerEvents()[0].kind, FingerEvent::Kind::Up);
}

}  // namespace
}  // namespace vz
