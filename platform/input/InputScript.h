#pragma once
// Scripted input for headless runs: a text file of timed key, touch and call
// events that stands in for a player. One event per line, `FRAME VERB ARGS`:
//   12 down Right        held from frame 12 ...
//   40 up Right          ... until frame 40
//   50 tap Jump          down on frame 50, up on frame 51
//   60 call Avanço.Reset a named call the game dispatches itself
//   70 touch 120 400 down / 72 touch 120 400 move 130 400 / 75 touch 130 400 up
//   76 mouse 640 360 down    the same verbs for the mouse, a windowed game's pointer
//   80 stick -0.5        the gamepad's stick half way to the left
//   90 release           everything let go at once, as when the window loses focus
//   0 touchscreen        the device has a touch screen (the thumb buttons start shown)
// `#` starts a comment; blank lines are ignored. Each `touch ... down` is a
// new finger; a `touch X Y up` (or `move`) takes the earliest finger still
// held at exactly X Y, so several fingers can be down at once.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Input.h"

namespace vz {

class InputScript {
public:
    InputScript() = default;
    InputScript(const InputScript&) = delete;
    InputScript& operator=(const InputScript&) = delete;
    InputScript(InputScript&&) = default;
    InputScript& operator=(InputScript&&) = default;

    /// Reads a script; throws std::runtime_error "FILE:LINE: what is wrong ('line')" on the first bad line.
    /// The quoted line is cut to a readable length with control bytes escaped; a leading UTF-8
    /// byte-order mark is skipped.
    static InputScript parse(std::string_view text, std::string_view fileName);

    /// Says why "TYPE.OPERATION" cannot be called ("" when it can).
    using CallCheck = std::function<std::string(std::string_view type, std::string_view operation)>;
    /// Throws std::runtime_error "FILE:LINE: ..." for the first call that `problem` refuses, so a
    /// misspelt call stops the run before it starts.
    void checkCalls(const CallCheck& problem) const;

    /// Applies the key and touch events of this frame to input and appends its calls (if calls is not null).
    /// Call it once per frame, after Input::beginFrame.
    void applyFrame(int64_t frame, Input& input, std::vector<std::string>* calls) const;

    /// The last frame on which the script does anything (a tap's release included); -1 when empty.
    int64_t lastFrame() const;

private:
    struct Event {
        enum class Kind { KeyDown, KeyUp, TouchDown, TouchUp, TouchMove, Stick, ReleaseAll, TouchScreen, Call };
        int64_t frame = 0;
        Kind kind = Kind::KeyDown;
        Key key = Key::Count;
        int64_t finger = 0;
        float x = 0, y = 0;      // a touch's point, the stick's position
        float toX = 0, toY = 0;  // where a touch moves to
        bool mouse = false;      // the mouse, not a finger (it never shows the thumb buttons)
        std::string call;  // "TYPE.OPERATION"
        size_t lineNumber = 0;
        std::string lineText;  // as messages quote it
    };
    struct Parser;

    // Ordered by frame; one frame's events keep file order, tap releases first.
    std::vector<Event> events_;
    std::string fileName_;
};

}  // namespace vz
