/*
 * Keeps the state of keys, stick and fingers and answers the game's questions about it. The
 * setters update both what is held now and what changed in this frame, then tell the observer.
 * beginFrame clears only the changes of the frame, so it has to run before a new frame's events
 * are applied. The consume methods also touch only those changes: a consumed key still counts as
 * held. Stick and keyboard axis are stored apart and meet only when axis is read.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vz {

namespace {
constexpr float kStickPush = 0.5f;     // past this a stick push counts in menus...
constexpr float kStickReturn = 1.0f / 3;  // ...and again once it has come back under this

// Index of a d-pad direction in the stick's pushes, or -1.
int pushIndex(Key direction) {
    switch (direction) {
        case Key::GamepadLeft: return 0;
        case Key::GamepadRight: return 1;
        case Key::GamepadUp: return 2;
        case Key::GamepadDown: return 3;
        default: return -1;
    }
}

// Relies on the order of Key: the gamepad keys must stay together between these two. One placed
// outside the range would count as keyboard in setKey.
bool isGamepadKey(Key key) { return key >= Key::GamepadSouth && key <= Key::GamepadRight; }

// A NaN would pass through clamp unchanged, so values that are not finite become a centred stick
// first.
float stickValue(float v) { return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f; }

// Script names; the first name of a key is the one a recording writes.
constexpr std::pair<std::string_view, Key> kKeyNames[] = {
    {"Left", Key::Left},     {"Right", Key::Right},   {"Up", Key::Up},
    {"Down", Key::Down},     {"Space", Key::Space},   {"Jump", Key::Space},
    {"F", Key::F},           {"LeftCtrl", Key::LeftCtrl}, {"R", Key::R},
    {"Escape", Key::Escape}, {"Return", Key::Return}, {"A", Key::A},
    {"D", Key::D},           {"W", Key::W},           {"P", Key::P},
    {"Back", Key::Back},     {"GamepadSouth", Key::GamepadSouth}, {"GamepadEast", Key::GamepadEast},
    {"GamepadWest", Key::GamepadWest}, {"GamepadStart", Key::GamepadStart}, {"GamepadUp", Key::GamepadUp},
    {"GamepadDown", Key::GamepadDown}, {"GamepadLeft", Key::GamepadLeft}, {"GamepadRight", Key::GamepadRight},
    {"B", Key::B}, {"C", Key::C}, {"E", Key::E}, {"G", Key::G}, {"H", Key::H}, {"I", Key::I}, {"J", Key::J},
    {"K", Key::K}, {"L", Key::L}, {"M", Key::M}, {"N", Key::N}, {"O", Key::O}, {"Q", Key::Q}, {"S", Key::S},
    {"T", Key::T}, {"U", Key::U}, {"V", Key::V}, {"X", Key::X}, {"Y", Key::Y}, {"Z", Key::Z},
    {"0", Key::Num0}, {"1", Key::Num1}, {"2", Key::Num2}, {"3", Key::Num3}, {"4", Key::Num4},
    {"5", Key::Num5}, {"6", Key::Num6}, {"7", Key::Num7}, {"8", Key::Num8}, {"9", Key::Num9},
    {"LeftShift", Key::LeftShift}, {"RightShift", Key::RightShift}, {"RightCtrl", Key::RightCtrl}, {"Tab", Key::Tab},
};
}  // namespace

// Several names may mean one key: "Jump" and "Space" both give Key::Space. Case matters.
std::optional<Key> keyFromName(std::string_view name) {
    for (const auto& [keyName, key] : kKeyNames)
        if (keyName == name) return key;
    return std::nullopt;
}

// Key::Space gives "Space" because that entry stands before "Jump". A key without an entry gives
// an empty name, so a new key needs one before it can be recorded and read back.
std::string_view keyName(Key key) {
    for (const auto& [name, k] : kKeyNames)
        if (k == key) return name;
    return {};
}

// The stick latches stay as they are; clearing them would make a stick held over would count as a
// new push in the next frame.
void Input::beginFrame() {
    pressed_.fill(false);
    released_.fill(false);
    stickPushed_.fill(false);
    fingerEvents_.clear();
    focusLost_ = false;
}

void Input::setKey(Key key, bool down) {
    // Key::Count is tested first because it lies one past the end of the arrays. Returning when
    // nothing changes keeps key repeat from setting pressed_ again or reaching the observer.
    if (key == Key::Count || held_[index(key)] == down) return;
    held_[index(key)] = down;
    (down ? pressed_ : released_)[index(key)] = true;
    // Keyboard or gamepad play puts the thumb buttons away, unless a thumb is on them.
    if (down && !fingerOnScreen()) touchPlay_ = false;
    // Only a press changes the last device; letting a key go says nothing about what is played
    // next.
    if (down) lastPad_ = isGamepadKey(key);
    if (observer_) observer_->keyChanged(key, down);
}

void Input::setGamepadStick(float x) { moveStick(stickValue(x), stickY_); }

void Input::setGamepadStickY(float y) { moveStick(stick_, stickValue(y)); }

void Input::setGamepadStick(float x, float y) { moveStick(stickValue(x), stickValue(y)); }

void Input::moveStick(float x, float y) {
    // Comes before the test for an unchanged position, so a stick held still off centre claims the
    // device again on each report.
    if (std::abs(x) > kStickDeadZone || std::abs(y) > kStickDeadZone) {
        if (!fingerOnScreen()) touchPlay_ = false;
        lastPad_ = true;
    }
    if (x == stick_ && y == stickY_) return;
    stick_ = x;
    stickY_ = y;
    // The index pairs must agree with pushIndex: 0 left, 1 right, 2 up, 3 down. Positive y is
    // down.
    latchStick(x, stickLatchX_, 0, 1);
    latchStick(y, stickLatchY_, 2, 3);
    if (observer_) observer_->stickChanged(stick_, stickY_);
}

// Turns a stick position into single pushes with two thresholds. Going 0.6, 0.4, 0.6 gives one
// push, as 0.4 is not under a third and the latch holds. Going 0.6, 0.3, 0.6 gives two.
void Input::latchStick(float value, int& latch, size_t negative, size_t positive) {
    int way = value >= kStickPush ? 1 : value <= -kStickPush ? -1 : 0;
    // The second condition covers a jump from 0.9 to -0.9 between two reports: the old latch is
    // dropped and the opposite push counts in the same call.
    if (latch != 0 && (std::abs(value) < kStickReturn || way == -latch)) latch = 0;
    if (way != 0 && latch == 0) {
        latch = way;
        stickPushed_[way > 0 ? positive : negative] = true;
    }
}

bool Input::stickPushed(Key direction) const {
    int i = pushIndex(direction);
    return i >= 0 && stickPushed_[static_cast<size_t>(i)];
}

// Leaves the latch set, so a stick still held over does not push again after being consumed.
void Input::consumeStickPush(Key direction) {
    int i = pushIndex(direction);
    if (i >= 0) stickPushed_[static_cast<size_t>(i)] = false;
}

void Input::consume(Key key) {
    if (key != Key::Count) pressed_[index(key)] = false;
}

bool Input::fingerOnScreen() const {
    return std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.id != kMouseFinger; });
}

float Input::keyboardTarget() const {
    float right = action(Action::Right) ? 1.0f : 0.0f;
    float left = action(Action::Left) ? 1.0f : 0.0f;
    return right - left;
}

void Input::update(float realDt) {
    // Written as a negation so that NaN returns here too, as well as zero and negative times.
    if (!(realDt > 0)) return;
    float target = keyboardTarget();
    // A reversal drops to zero at once instead of gliding through it.
    if (target * keyboardAxis_ < 0) keyboardAxis_ = 0;
    // At 3 units per second and 1/60 s a step is 0.05, so full deflection takes about a third of a
    // second. The min and max below stop at the target: 0.98 becomes 1, not 1.03.
    float step = kAxisRampPerSecond * realDt;
    if (keyboardAxis_ < target)
        keyboardAxis_ = std::min(keyboardAxis_ + step, target);
    else
        keyboardAxis_ = std::max(keyboardAxis_ - step, target);
}

// Lets go of everything through the normal paths, so keyUp and the finger events still show the
// releases in this frame.
void Input::releaseAll() {
    // Detached while the keys and fingers go up, so the observer hears one releasedAll instead of
    // a long list of single changes.
    InputObserver* observer = std::exchange(observer_, nullptr);
    for (size_t i = 0; i < kKeyCount; ++i) setKey(static_cast<Key>(i), false);
    stick_ = 0;
    stickY_ = 0;
    stickLatchX_ = stickLatchY_ = 0;
    // Set at once; left to update, the axis would glide back and keep the player moving.
    keyboardAxis_ = 0;
    while (!fingers_.empty()) fingerUp(fingers_.front().id);
    focusLost_ = true;
    observer_ = observer;
    if (observer_) observer_->releasedAll();
}

float Input::axis(std::string_view name) const {
    if (name != "Horizontal") return 0;
    // The stick value is not rescaled beyond the dead zone: 0.19 still counts as rest, while 0.2
    // is returned as 0.2.
    return std::abs(stick_) > kStickDeadZone ? stick_ : keyboardAxis_;
}

// Shared by action and actionDown, which differ only in the array they pass. Key::Count has to be
// skipped before indexing, as the arrays end there.
bool Input::anyKeyOf(Action action, const std::array<bool, kKeyCount>& keys) const {
    // Asked several times a frame: only the action's few candidate keys are looked at.
    for (Key key : bindings_.candidates(action))
        if (key != Key::Count && keys[index(key)] && bindings_.acts(action, key)) return true;
    return false;
}

bool Input::action(Action action) const { return anyKeyOf(action, held_); }

bool Input::actionDown(Action action) const { return anyKeyOf(action, pressed_); }

// Goes through all keys and clears each one that plays the action, so a second key pressed in the
// same frame cannot trigger it again.
void Input::consumeAction(Action action) {
    for (size_t i = 0; i < kKeyCount; ++i)
        if (bindings_.acts(action, static_cast<Key>(i))) pressed_[i] = false;
}

std::optional<Key> Input::firstKeyDown() const {
    for (size_t i = 0; i < kKeyCount; ++i)
        if (pressed_[i]) return static_cast<Key>(i);
    return std::nullopt;
}

bool Input::button(std::string_view name) const { return name == "Jump" && action(Action::Jump); }

bool Input::buttonDown(std::string_view name) const { return name == "Jump" && actionDown(Action::Jump); }

bool Input::key(Key key) const {
    if (key == Key::F && held_[index(Key::GamepadWest)]) return true;
    return key != Key::Count && held_[index(key)];
}

// The presses of F and the west button are stored apart, so consume must be given the key that
// really went down.
bool Input::keyDown(Key key) const { return pressedRaw(key) || (key == Key::F && pressedRaw(Key::GamepadWest)); }

bool Input::keyUp(Key key) const {
    if (key == Key::F && released_[index(Key::GamepadWest)]) return true;
    return key != Key::Count && released_[index(key)];
}

std::vector<Finger>::iterator Input::findFinger(int64_t id) {
    return std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
}

void Input::fingerDown(int64_t id, float x, float y) {
    if (findFinger(id) != fingers_.end()) {
        fingerMove(id, x, y);
        return;
    }
    // The event below gets a copy of the finger, so later moves do not change where it went down.
    fingers_.push_back({id, x, y});
    if (id != kMouseFinger) touchPlay_ = true;
    fingerEvents_.push_back({FingerEvent::Kind::Down, fingers_.back()});
    if (observer_) observer_->fingerWentDown(id, x, y);
}

void Input::fingerMove(int64_t id, float x, float y) {
    auto held = findFinger(id);
    // Moves leave no finger event; readers see them through fingers(). An unchanged position is
    // not reported to the observer.
    if (held == fingers_.end() || (held->x == x && held->y == y)) return;
    held->x = x;
    held->y = y;
    if (observer_) observer_->fingerMoved(id, x, y);
}

void Input::fingerUp(int64_t id) {
    auto held = findFinger(id);
    if (held == fingers_.end()) return;
    // The event copies the finger, so it must be stored before the erase makes `held` invalid.
    fingerEvents_.push_back({FingerEvent::Kind::Up, *held});
    fingers_.erase(held);
    if (observer_) observer_->fingerWentUp(id);
}

}  // namespace vz
