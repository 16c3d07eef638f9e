#pragma once
// Per-frame input state that game code reads. Filled by the SDL event mapping
// in windowed runs and by InputScript in headless runs; knows nothing of SDL.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/input/Key.h"
#include "platform/input/KeyBindings.h"

namespace vz {

/// What the player plays with: the keyboard (and the mouse), a gamepad, or a touch screen.
enum class Device { Keyboard, Gamepad, Touch };

/// A finger (or the mouse, id -1) held on the screen, in logical UI pixels.
struct Finger {
    int64_t id = 0;
    float x = 0, y = 0;
};

struct FingerEvent {
    enum class Kind { Down, Up };
    Kind kind = Kind::Down;
    Finger finger;
};

/// Told of every change to the input as it happens (the recorder of --record listens).
class InputObserver {
public:
    virtual ~InputObserver() = default;
    virtual void keyChanged(Key key, bool down) = 0;
    virtual void stickChanged(float x, float y) = 0;
    virtual void fingerWentDown(int64_t id, float x, float y) = 0;
    virtual void fingerMoved(int64_t id, float x, float y) = 0;
    virtual void fingerWentUp(int64_t id) = 0;
    /// Everything was let go at once (releaseAll); the single changes are not reported.
    virtual void releasedAll() = 0;
    /// The device has a touch screen (setTouchScreen(true)).
    virtual void touchScreenFound() = 0;
};

class Input {
public:
    static constexpr int64_t kMouseFinger = -1;
    /// Stick values at or below this magnitude count as "stick at rest".
    static constexpr float kStickDeadZone = 0.19f;
    /// How fast the keyboard axis moves toward its target, in units per second.
    static constexpr float kAxisRampPerSecond = 3.0f;

    Input() = default;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// Starts a new frame: forgets this frame's presses, releases and finger events.
    void beginFrame();
    /// Records a key going down or up; repeated downs of a held key are ignored.
    void setKey(Key key, bool down);
    /// Sets the gamepad's left stick across, -1 (left) to 1 (right), keeping its height.
    void setGamepadStick(float x);
    /// Sets the stick's height, -1 (up) to 1 (down) as the pad reports it, keeping it across.
    void setGamepadStickY(float y);
    /// Sets both at once.
    void setGamepadStick(float x, float y);
    /// Takes back this frame's press of a key that the interface used, so the game does not see it.
    void consume(Key key);
    /// Moves the keyboard axis toward its target; pass real, unscaled time.
    void update(float realDt);
    /// Releases every key, finger and the stick, as when the window loses focus.
    void releaseAll();

    /// "Horizontal" in -1..1: the stick beyond its dead zone, else the ramped keyboard and d-pad. Unknown names give 0.
    float axis(std::string_view name) const;
    /// "Jump" is held (a key of Action::Jump: by default Space, Up, W or the south face button). Unknown names give false.
    bool button(std::string_view name) const;
    /// "Jump" was pressed this frame.
    bool buttonDown(std::string_view name) const;

    /// Which keys play which action; the game gives the player's choice here.
    KeyBindings& bindings() { return bindings_; }
    const KeyBindings& bindings() const { return bindings_; }
    /// A key of the action is held now.
    bool action(Action action) const;
    /// A key of the action went down this frame.
    bool actionDown(Action action) const;
    /// Takes back this frame's presses of the action's keys.
    void consumeAction(Action action);
    /// The first key (in Key order) that went down this frame, as a "press a key" question takes it.
    std::optional<Key> firstKeyDown() const;
    /// While a "press a key" question is open, the interface leaves every key to it (fingers and
    /// the mouse still press buttons).
    void setKeyQuestion(bool open) { keyQuestion_ = open; }
    bool keyQuestion() const { return keyQuestion_; }

    /// The key is held now. The gamepad's west button counts as F (the attack).
    bool key(Key key) const;
    /// The key went down this frame (true even if it also came up again this frame).
    bool keyDown(Key key) const;
    /// The stick was pushed this frame past half way toward one of the d-pad's directions
    /// (GamepadLeft, GamepadRight, GamepadUp, GamepadDown), as a menu takes a d-pad press. It
    /// counts again once it has come back under a third of the way.
    bool stickPushed(Key direction) const;
    /// Takes back this frame's push, as consume does for a key.
    void consumeStickPush(Key direction);
    /// The key came up this frame.
    bool keyUp(Key key) const;
    /// Everything was let go this frame (releaseAll), as when the window loses focus.
    bool focusLost() const { return focusLost_; }

    /// Puts a finger down; a finger id that is already held just moves.
    void fingerDown(int64_t id, float x, float y);
    /// Moves a held finger; ignored for fingers that are not down.
    void fingerMove(int64_t id, float x, float y);
    /// Lifts a held finger at its last position; ignored for fingers that are not down.
    void fingerUp(int64_t id);
    /// Reports every later change to the observer (null: none); the observer must outlive the input.
    void setObserver(InputObserver* observer) { observer_ = observer; }

    /// This frame's finger downs and ups, in the order they happened.
    const std::vector<FingerEvent>& fingerEvents() const { return fingerEvents_; }
    /// The fingers held now, in the order they went down.
    std::vector<Finger> fingers() const { return fingers_; }

    // --- the on-screen thumb buttons ---
    /// Whether the device has a touch screen: the thumb buttons start shown.
    void setTouchScreen(bool present) {
        touchPlay_ = present;
        if (present && observer_) observer_->touchScreenFound();
    }
    /// Keeps the thumb buttons shown whatever is played (--touch).
    void forceTouchControls(bool on) { touchForced_ = on; }
    /// Shown when forced, or since a finger touched the screen and until a key or the
    /// gamepad is played with no finger down. The mouse changes nothing.
    bool touchControlsShown() const { return touchForced_ || touchPlay_; }
    /// The device being played: touch while the thumb buttons show, else the keyboard or the
    /// gamepad, whichever was used last (the keyboard before either).
    Device device() const { return touchControlsShown() ? Device::Touch : lastPad_ ? Device::Gamepad : Device::Keyboard; }

private:
    static constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);
    static size_t index(Key key) { return static_cast<size_t>(key); }
    float keyboardTarget() const;
    bool anyKeyOf(Action action, const std::array<bool, kKeyCount>& keys) const;
    std::vector<Finger>::iterator findFinger(int64_t id);
    bool pressedRaw(Key key) const { return key != Key::Count && pressed_[index(key)]; }
    bool fingerOnScreen() const;
    void moveStick(float x, float y);
    void latchStick(float value, int& latch, size_t negative, size_t positive);

    std::array<bool, kKeyCount> held_{};
    std::array<bool, kKeyCount> pressed_{};
    std::array<bool, kKeyCount> released_{};
    float keyboardAxis_ = 0;
    float stick_ = 0, stickY_ = 0;
    int stickLatchX_ = 0, stickLatchY_ = 0;  ///< the way each axis was last pushed, 0 once back near the middle
    std::array<bool, 4> stickPushed_{};      ///< this frame's pushes: left, right, up, down
    std::vector<Finger> fingers_;
    std::vector<FingerEvent> fingerEvents_;
    bool touchPlay_ = false, touchForced_ = false;
    bool focusLost_ = false;
    bool lastPad_ = false;  ///< the gamepad, not the keyboard, was the last of the two used
    InputObserver* observer_ = nullptr;
    KeyBindings bindings_;
    bool keyQuestion_ = false;
};

}  // namespace vz
