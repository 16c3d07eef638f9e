/*
 * Feeds small text scripts to InputScript and checks two sides of it: the exact error text for
 * lines that cannot be read, and what a readable script does to an Input on each frame. The fault
 * tests catch the exception that parse or checkCalls throws and compare its message with the file
 * name, the line number and the quoted line. The playback tests go through ScriptRun, which owns a
 * script, an Input and the list of calls, and moves them forward together. Frames have to be
 * played in order, with beginFrame before applyFrame, because presses, releases and finger events
 * are read as changes of the current frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input/InputScript.h"

namespace vz {
namespace {

// One unreadable line and its complaint. The what field leaves out the "run.txt:4: " in front and
// the quoted line behind, since the test adds both.
struct ScriptFault {
    std::string name;
    std::string badLine;
    std::string what;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const ScriptFault& c, std::ostream* os) { *os << c.name; }

class InputScriptFault : public testing::TestWithParam<ScriptFault> {};

// The bad line comes fourth, after a comment, a blank line and a good event.
TEST_P(InputScriptFault, NamesFileLineAndText) {
    // The comment and the blank line must be counted for the bad line to be number 4. The good
    // line after it shows that the error names the line at fault and not the end of the text.
    std::string text = "# warm-up\n\n0 down Left\n" + GetParam().badLine + "\n9 up Left\n";
    try {
        InputScript::parse(text, "run.txt");
        FAIL() << "expected an error for '" << GetParam().badLine << "'";
    } catch (const std::runtime_error& error) {
        // For the UnknownKey case the whole message reads: run.txt:4: unknown key 'Jmp' ('3 tap
        // Jmp').
        EXPECT_EQ(std::string(error.what()), "run.txt:4: " + GetParam().what + " ('" + GetParam().badLine + "')");
    }
}

// Each case goes through parse alone, so a touch up or move without a finger down is already
// refused while reading, before a frame is played. In CallTypeBrokenUtf8 the byte C3 opens a
// two-byte UTF-8 sequence, but a dot follows, so the type is no valid text. The lambda at the end
// turns the case name into the test name, which GoogleTest requires to be unique and made of plain
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputScriptFault,
    testing::Values(
        ScriptFault{"UnknownVerb", "3 press Jump", "unknown verb 'press' (down, up, tap, call, touch, mouse, stick, release or touchscreen)"},
        ScriptFault{"UnknownKey", "3 tap Jmp", "unknown key 'Jmp'"},
        ScriptFault{"NegativeFrame", "-1 tap Jump", "bad frame number '-1' (expected a whole number 0 or more)"},
        ScriptFault{"FractionalFrame", "1.5 tap Jump", "bad frame number '1.5' (expected a whole number 0 or more)"},
        ScriptFault{"FrameNotANumber", "tap Jump", "bad frame number 'tap' (expected a whole number 0 or more)"},
        ScriptFault{"MissingVerb", "3", "missing verb after the frame number (down, up, tap, call, touch, mouse, stick, release or touchscreen)"},
        ScriptFault{"MissingKey", "3 down", "missing argument: expected 'down KEY'"},
        ScriptFault{"ExtraArgument", "3 tap Jump Left", "extra argument 'Left': expected 'tap KEY'"},
        ScriptFault{"CallWithoutOperation", "3 call Menu", "bad call 'Menu': expected TYPE.OPERATION"},
        ScriptFault{"CallWithEmptyType", "3 call .Open", "bad call '.Open': expected TYPE.OPERATION"},
        ScriptFault{"CallWithTwoDots", "3 call Menu.Open.Now", "bad call 'Menu.Open.Now': expected TYPE.OPERATION"},
        ScriptFault{"CallOperationNotIdentifier", "3 call Menu.1st", "bad call 'Menu.1st': expected TYPE.OPERATION"},
        ScriptFault{"CallTypeBrokenUtf8", "3 call Avan\xC3.Reset", "bad call 'Avan\xC3.Reset': expected TYPE.OPERATION"},
        ScriptFault{"TouchNotNumbers", "3 touch 10 high down", "touch position '10 high' is not two numbers"},
        ScriptFault{"TouchBadAction", "3 touch 10 20 hold", "touch needs 'down', 'up' or 'move', not 'hold'"},
        ScriptFault{"MouseBadAction", "3 mouse 10 20 hold", "mouse needs 'down', 'up' or 'move', not 'hold'"},
        ScriptFault{"TouchMissingAction", "3 touch 10 20", "missing argument: expected 'touch X Y down|up|move'"},
        ScriptFault{"TouchUpWithoutDown", "3 touch 10 20 up", "touch up with no finger down at that point"},
        ScriptFault{"TouchMoveWithoutTarget", "3 touch 10 20 move 30", "missing argument: expected 'touch X Y move TO_X TO_Y'"},
        ScriptFault{"TouchMoveWithoutDown", "3 touch 10 20 move 30 40", "touch move with no finger down at that point"},
        ScriptFault{"StickPastItsEnd", "3 stick 1.5", "stick position '1.5' is not a number from -1 to 1"},
        ScriptFault{"StickHeightPastItsEnd", "3 stick 0 -2", "stick position '-2' is not a number from -1 to 1"},
        ScriptFault{"StickWithThreeNumbers", "3 stick 0 0 1", "extra argument '1': expected 'stick X [Y]'"},
        ScriptFault{"ReleaseWithArgument", "3 release Left", "extra argument 'Left': expected 'release'"}),
    [](const auto& info) { return info.param.name; });

TEST(InputScriptFaults, AQuotedLineIsCutAndItsControlBytesEscaped) {
    // The literal is split after \x1b because the "e" that follows is a hex digit and would be
    // read as part of the escape.
    const std::string line = "3 pr\x1b" "ess " + std::string(5000, 'x');
    try {
        InputScript::parse(line + "\n", "run.txt");
        FAIL() << "accepted";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        // rfind with position 0 can only match at the very start, so this is a starts-with check.
        // The escape byte must show up as the four visible characters \x1B.
        EXPECT_EQ(message.rfind("run.txt:1: unknown verb 'pr\\x1Bess' (", 0), 0u) << message;
        EXPECT_NE(message.find("('3 pr\\x1Bess xxx"), std::string::npos) << message;
        // The line holds 5000 x characters, so a message this short proves that the quoted line
        // was cut.
        EXPECT_LT(message.size(), 300u);
        EXPECT_EQ(message.find('\x1b'), std::string::npos);
    }
}

TEST(InputScriptCalls, AnUnknownCallIsRefusedBeforeTheRunWithItsLine) {
    InputScript script = InputScript::parse("# menu\n9 call Menu.Open\n4 call Menu.Opne\n", "run.txt");
    // The text returned for a refused call becomes the middle of the error message, between the
    // position and the quoted line.
    auto known = [](std::string_view type, std::string_view operation) -> std::string {
        return type == "Menu" && operation == "Open" ? "" : "no such call";
    };
    try {
        script.checkCalls(known);
        FAIL() << "accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "run.txt:3: no such call ('4 call Menu.Opne')");
    }
    InputScript good = InputScript::parse("9 call Menu.Open\n", "run.txt");
    EXPECT_NO_THROW(good.checkCalls(known));
}

// Steps a script frame by frame the way the game loop does.
struct ScriptRun {
    InputScript script;
    Input input;
    std::vector<std::string> calls;
    // Starts one before the first frame, because step increments before it applies: the first step
    // plays frame 0.
    int64_t frame = -1;

    // A script that cannot be parsed throws from here, so the test fails before any frame is
    // played.
    explicit ScriptRun(std::string_view text) : script(InputScript::parse(text, "test.txt")) {}
    // beginFrame comes first so that the presses and releases of the previous frame are gone
    // before the script adds new ones. Clearing calls leaves in it only what the latest frame
    // asked for.
    void step() {
        input.beginFrame();
        calls.clear();
        script.applyFrame(++frame, input, &calls);
    }
    // Plays every frame in between rather than jumping, so that no event is passed over. A target
    // that has already been reached does nothing.
    void stepTo(int64_t target) {
        while (frame < target) step();
    }
};

TEST(InputScript, TapIsPressedOnItsFrameAndReleasedOnTheNext) {
    // Written out of order on purpose: the release of frame 3's tap must still come first on frame 4.
    ScriptRun run("4 tap Jump\n3 tap Jump\n");
    run.stepTo(2);
    EXPECT_FALSE(run.input.button("Jump"));
    run.step();
    EXPECT_TRUE(run.input.buttonDown("Jump"));
    run.step();
    // Frame 4 holds both the release of the first tap and the press of the second. With the press
    // first, the key would still be held, the press would count as a repeat, and the release would
    // then end it.
    EXPECT_TRUE(run.input.keyDown(Key::Space)) << "a second tap right after the first presses again";
    run.step();
    EXPECT_TRUE(run.input.keyUp(Key::Space));
    EXPECT_FALSE(run.input.key(Key::Space));
    // A tap takes two frames: the one on frame 4 ends with its release on frame 5, which is
    // therefore the last frame.
    EXPECT_EQ(run.script.lastFrame(), 5);
}

TEST(InputScript, HeldKeysCallsOrderAndComments) {
    // The first line carries a trailing comment and a Windows line ending, neither of which may
    // become part of the call. The two calls of frame 5 are separated by an earlier frame, yet
    // must come out in the order they were written.
    ScriptRun run("5 call Menu.Open   # opens the menu\r\n2 down Right\n5 call Avanço.Reset\n7 up Right\n");
    run.stepTo(2);
    EXPECT_TRUE(run.input.key(Key::Right));
    run.stepTo(5);
    EXPECT_TRUE(run.input.key(Key::Right));
    EXPECT_EQ(run.calls, (std::vector<std::string>{"Menu.Open", "Avanço.Reset"}));
    run.stepTo(7);
    EXPECT_FALSE(run.input.key(Key::Right));
    EXPECT_EQ(run.script.lastFrame(), 7);
    run.script.applyFrame(5, run.input, nullptr);  // calls may be dropped
}

TEST(InputScript, TheMouseIsTheMouseAndAFingerShowsTheThumbButtons) {
    // A move names the finger by the point where it is now and then gives the new point, so the up
    // on frame 3 has to use 30 40.
    ScriptRun run("1 mouse 10 20 down\n2 mouse 10 20 move 30 40\n3 mouse 30 40 up\n4 touch 50 60 down\n");
    run.stepTo(1);
    ASSERT_EQ(run.input.fingers().size(), 1u);
    EXPECT_EQ(run.input.fingers()[0].id, Input::kMouseFinger);
    run.step();
    EXPECT_EQ(run.input.fingers()[0].x, 30);
    run.step();
    EXPECT_TRUE(run.input.fingers().empty());
    EXPECT_FALSE(run.input.touchControlsShown()) << "the mouse is not a finger";
    run.step();
    EXPECT_TRUE(run.input.touchControlsShown());
}

TEST(InputScript, TwoFingersAtOnce) {
    // Script lines carry no finger id; the position says which finger is meant. The value 200.5 is
    // exact in a float, so it can be compared without a tolerance.
    ScriptRun run("1 touch 100 200 down\n2 touch 300 200.5 down\n3 touch 100 200 up\n4 touch 300 200.5 up\n");
    run.stepTo(2);
    ASSERT_EQ(run.input.fingers().size(), 2u);
    // The ids are copied before the next step, because the list changes when the first finger goes
    // up.
    int64_t first = run.input.fingers()[0].id, second = run.input.fingers()[1].id;
    EXPECT_NE(first, second);
    EXPECT_NE(first, Input::kMouseFinger);
    run.step();
    ASSERT_EQ(run.input.fingerEvents().size(), 1u);
    EXPECT_EQ(run.input.fingerEvents()[0].kind, FingerEvent::Kind::Up);
    EXPECT_EQ(run.input.fingerEvents()[0].finger.id, first);
    ASSERT_EQ(run.input.fingers().size(), 1u);
    EXPECT_EQ(run.input.fingers()[0].x, 300);
    EXPECT_EQ(run.input.fingers()[0].y, 200.5f);
    run.step();
    EXPECT_TRUE(run.input.fingers().empty());
}

TEST(InputScript, AMovedFingerIsLiftedWhereItMovedTo) {
    // Parsing must follow the move too: if it still had the finger at 100 200, the last line would
    // be refused as an up with no finger down there.
    ScriptRun run("1 touch 100 200 down\n2 touch 100 200 move 110 205\n3 touch 110 205 up\n");
    run.stepTo(2);
    ASSERT_EQ(run.input.fingers().size(), 1u);
    EXPECT_EQ(run.input.fingers()[0].x, 110);
    EXPECT_EQ(run.input.fingers()[0].y, 205);
    run.step();
    ASSERT_EQ(run.input.fingerEvents().size(), 1u);
    EXPECT_EQ(run.input.fingerEvents()[0].finger.x, 110) << "the up happens where the finger was moved to";
    EXPECT_TRUE(run.input.fingers().empty());
}

TEST(InputScript, StickAndReleaseAll) {
    ScriptRun run("1 stick -0.75\n1 down Right\n1 touch 5 5 down\n3 release\n");
    run.stepTo(2);
    EXPECT_FLOAT_EQ(run.input.axis("Horizontal"), -0.75f) << "the stick beyond its dead zone wins over the keys";
    run.step();
    EXPECT_FALSE(run.input.key(Key::Right));
    EXPECT_TRUE(run.input.keyUp(Key::Right));
    EXPECT_TRUE(run.input.fingers().empty());
    EXPECT_EQ(run.input.axis("Horizontal"), 0) << "the stick is let go too";
}

TEST(InputScript, EmptyScriptDoesNothing) {
    ScriptRun run("# nothing yet\n\n   \n");
    // Without events the last frame is -1, one before frame 0. The line of three spaces counts as
    // blank.
    EXPECT_EQ(run.script.lastFrame(), -1);
    run.step();
    EXPECT_TRUE(run.calls.empty());
}

TEST(InputScript, ALeadingByteOrderMarkIsSkipped) {
    // These three bytes are the UTF-8 byte order mark; left in place they would stick to the 0 and
    // spoil the frame number. The literal is split because that 0 is a hex digit and would extend
    // the last escape.
    ScriptRun run("\xEF\xBB\xBF" "0 down Right\n");
    run.step();
    EXPECT_TRUE(run.input.key(Key::Right));
}

}  // namespace
}  // namespace vz
