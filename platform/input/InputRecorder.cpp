/*
 * Writes each reported input change as a script line and joins the lines into text on request. The
 * script names a finger by its position, not its id, so the recorder tracks where each finger
 * stands and starts every move or up line at that point. Lines keep the order in which the changes
 * arrived.
 */
#include "platform/input/InputRecorder.h"

#include <algorithm>

#include "platform/core/NumberText.h"

namespace vz {

namespace {
std::string number(float value) { return realText(value); }

std::string point(float x, float y) { return number(x) + " " + number(y); }

// The mouse is written as the mouse: unlike a finger, it does not show the thumb buttons.
std::string pointer(int64_t id) { return id == Input::kMouseFinger ? "mouse " : "touch "; }
}  // namespace

void InputRecorder::add(std::string text, std::optional<int64_t> movedFinger) {
    lines_.push_back({frame_, std::move(text), movedFinger});
}

// The pointer goes straight into held_ and is valid only until a finger is added or removed.
InputRecorder::HeldFinger* InputRecorder::held(int64_t id) {
    auto found = std::find_if(held_.begin(), held_.end(), [id](const HeldFinger& f) { return f.id == id; });
    return found == held_.end() ? nullptr : &*found;
}

void InputRecorder::call(const std::string& call) { add("call " + call); }

void InputRecorder::keyChanged(Key key, bool down) { add((down ? "down " : "up ") + std::string(keyName(key))); }

void InputRecorder::stickChanged(float x, float y) { add("stick " + number(x) + (y != 0 ? " " + number(y) : "")); }

void InputRecorder::fingerWentDown(int64_t id, float x, float y) {
    held_.push_back({id, x, y});
    add(pointer(id) + point(x, y) + " down");
}

void InputRecorder::fingerMoved(int64_t id, float x, float y) {
    HeldFinger* finger = held(id);
    if (!finger) return;
    // Only the very last line can be extended. Any other line in between, even for another finger,
    // starts a new one, which keeps the order of events.
    if (!lines_.empty() && lines_.back().frame == frame_ && lines_.back().movedFinger == id) {
        // The finger moved again before anything looked: one move from where the line starts.
        std::string& text = lines_.back().text;
        // Keeps the start and replaces the target: "touch 10 20 move 15 20" followed by a move to
        // 18 21 becomes "touch 10 20 move 18 21".
        text = text.substr(0, text.rfind(" move ")) + " move " + point(x, y);
    } else {
        add(pointer(id) + point(finger->x, finger->y) + " move " + point(x, y), id);
    }
    finger->x = x;
    finger->y = y;
}

void InputRecorder::fingerWentUp(int64_t id) {
    HeldFinger* finger = held(id);
    if (!finger) return;
    add(pointer(id) + point(finger->x, finger->y) + " up");
    // Must follow the add above, which still reads the finger's position.
    held_.erase(held_.begin() + (finger - held_.data()));
}

void InputRecorder::releasedAll() {
    held_.clear();
    add("release");
}

void InputRecorder::touchScreenFound() { add("touchscreen"); }

// Header entries must be single lines, since text after a line break would lack the '#'.
std::string InputRecorder::script(const std::vector<std::string>& header) const {
    std::string out;
    for (const std::string& line : header) out += "# " + line + "\n";
    for (const Line& line : lines_) out += std::to_string(line.frame) + " " + line.text + "\n";
    return out;
}

}  // namespace vz
