// A recording read back as a script gives the same input, frame by frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input/InputRecorder.h"
#include "platform/input/InputScript.h"

namespace vz {
namespace {

/// What the game can see of the input in one frame.
struct Seen {
    // Key numbers in ascending order, kept as plain integers.
    std::vector<int> held, pressed, released;
    float axis = 0;
    std::vector<std::tuple<float, float>> fingers;
    std::vector<std::tuple<int, float, float>> events;
    std::vector<std::string> calls;
    std::vector<int> stickPushes;
    bool thumbs = false;
    // Compares each member, floats included, without tolerance, so a replayed position must match
    // to the last bit.
    bool operator==(const Seen&) const = default;
};

Seen see(const Input& input, std::vector<std::string> calls) {
    Seen s;
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        if (input.key(static_cast<Key>(k))) s.held.push_back(k);
        if (input.keyDown(static_cast<Key>(k))) s.pressed.push_back(k);
        if (input.keyUp(static_cast<Key>(k))) s.released.push_back(k);
    }
    s.axis = input.axis("Horizontal");
    for (const Finger& f : input.fingers()) s.fingers.emplace_back(f.x, f.y);
    // Finger ids are left out here and above; only kind, position and order are compared.
    for (const FingerEvent& e : input.fingerEvents())
        s.events.emplace_back(e.kind == FingerEvent::Kind::Down ? 1 : 0, e.finger.x, e.finger.y);
    for (Key k : {Key::GamepadLeft, Key::GamepadRight, Key::GamepadUp, Key::GamepadDown})
        if (input.stickPushed(k)) s.stickPushes.push_back(static_cast<int>(k));
    s.calls = std::move(calls);
    s.thumbs = input.touchControlsShown();
    return s;
}

// Plays the frames once with a recorder listening, turns the recording into text, parses that and
// applies it to a fresh Input. What the game sees must be equal in each frame.
TEST(InputRecorder, ARecordingReplaysTheSameInputEveryFrame) {
    // A player's frames, as the window's events would make them.
    const std::vector<std::function<void(Input&, std::vector<std::string>&)>> frames{
        [](Input& in, auto&) {
            in.setTouchScreen(true);      // a phone: the thumb buttons start shown...
            in.setKey(Key::Right, true);  // ...and a key puts them away
            in.fingerDown(Input::kMouseFinger, 10.25f, 20.5f);
        },
        [](Input& in, auto&) {
            in.fingerMove(Input::kMouseFinger, 11, 21);
            // A third has no exact decimal form, so this checks that the recording writes enough
            // digits to read the same float back.
            in.fingerMove(Input::kMouseFinger, 12.125f, 1.0f / 3);
            in.setKey(Key::Space, true);
            // No held key is left to show for it, so the recording must keep both the press and
            // the release.
            in.setKey(Key::Space, false);  // pressed and let go between two frames
            in.setGamepadStick(0.5f);
        },
        [](Input& in, auto&) { in.fingerDown(7, 100, 100); in.fingerUp(Input::kMouseFinger); },
        [](Input& in, auto&) { in.fingerMove(7, 640.7f, 99); in.setGamepadStick(0); in.setGamepadStickY(-0.9f); },
        [](Input&, auto&) {},
        [](Input& in, auto&) { in.releaseAll(); },
        [](Input& in, auto& calls) { in.setKey(Key::GamepadSouth, true); in.setKey(Key::Left, true); calls.push_back("Menu.Open"); },
        [](Input& in, auto&) { in.fingerDown(3, 5, 5); in.fingerMove(3, 6, 6); in.fingerUp(3); },
        [](Input& in, auto&) { in.fingerDown(4, 50, 50); },  // a finger brings them back
    };

    Input played;
    InputRecorder recorder;
    // Attached before the first frame, so the recorder hears of each change from the start.
    played.setObserver(&recorder);
    std::vector<Seen> seenWhilePlaying;
    for (size_t f = 0; f < frames.size(); ++f) {
        played.beginFrame();
        // Needed before the frame's input arrives, so the recorder files it under the right frame
        // number.
        recorder.beginFrame(static_cast<int64_t>(f));
        std::vector<std::string> calls;
        frames[f](played, calls);
        // Calls do not pass through Input, so the observer can't hear them and they are handed
        // over directly.
        for (auto& c : calls) recorder.call(c);
        played.update(1.0f / 60);
        // Taken after update(), the same point at which the replay is looked at below.
        seenWhilePlaying.push_back(see(played, calls));
    }

    std::string text = recorder.script({"recorded in a test"});
    InputScript script = InputScript::parse(text, "recorded.txt");
    Input replayed;
    for (size_t f = 0; f < frames.size(); ++f) {
        SCOPED_TRACE(testing::Message() << "frame " << f << " of\n" << text);
        replayed.beginFrame();
        std::vector<std::string> calls;
        // Stands exactly where the player's input stood in the first loop, between beginFrame()
        // and update().
        script.applyFrame(static_cast<int64_t>(f), replayed, &calls);
        // The same time step as while playing, so whatever update() derives from it comes out
        // equal.
        replayed.update(1.0f / 60);
        EXPECT_EQ(see(replayed, calls), seenWhilePlaying[f]);
    }
    EXPECT_EQ(text.rfind("# recorded in a test\n", 0), 0u);
    // The line holds where the finger was before the frame and where it ended; the stop at (11,
    // 21) in between is dropped.
    EXPECT_NE(text.find("1 mouse 10.25 20.5 move 12.125 0.33333334\n"), std::string::npos)
        << "two moves in one frame are one line; the mouse stays the mouse";
}

}  // namespace
}  // namespace vz
