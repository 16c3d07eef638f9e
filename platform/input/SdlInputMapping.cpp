/*
 * Turns SDL events into calls on Input, which holds the resulting state. applySdlEvent picks a
 * handler by event type, and the handler translates scancodes, buttons, axis values or window
 * positions before it calls Input. Mouse and touch both end as fingers in logical pixels, the
 * mouse under its own finger id. A handler returns false for an event it leaves alone.
 * startGamepads has to succeed before controller events arrive.
 */
#include "platform/input/SdlInputMapping.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <optional>

namespace vz {
namespace {

// The letters and digits a player can give to an action, beyond the game's own keys.
std::optional<Key> otherKey(SDL_Scancode code) {
    static constexpr Key kLetters[] = {Key::A, Key::B, Key::C, Key::D, Key::E, Key::F, Key::G, Key::H, Key::I,
                                       Key::J, Key::K, Key::L, Key::M, Key::N, Key::O, Key::P, Key::Q, Key::R,
                                       Key::S, Key::T, Key::U, Key::V, Key::W, Key::X, Key::Y, Key::Z};
    static constexpr Key kDigits[] = {Key::Num1, Key::Num2, Key::Num3, Key::Num4, Key::Num5,
                                      Key::Num6, Key::Num7, Key::Num8, Key::Num9, Key::Num0};
    // SDL numbers the letters in a row, and the digits as 1 to 9 and then 0, so a subtraction
    // gives the index: SDL_SCANCODE_0 minus SDL_SCANCODE_1 is 9, which picks Num0. Both tables
    // must keep that order.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return kLetters[code - SDL_SCANCODE_A];
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0) return kDigits[code - SDL_SCANCODE_1];
    return std::nullopt;
}

// Scancodes name a key's place, not its letter, so the movement keys keep their shape on other
// layouts: the key printed Q on an AZERTY keyboard gives Key::A.
std::optional<Key> keyForScancode(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_F: return Key::F;
        case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
        case SDL_SCANCODE_R: return Key::R;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        case SDL_SCANCODE_P: return Key::P;
        case SDL_SCANCODE_AC_BACK: return Key::Back;  // Android's Back
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
        case SDL_SCANCODE_TAB: return Key::Tab;
        default: return otherKey(code);
    }
}

bool applyKey(Input& input, const SDL_KeyboardEvent& e) {
    auto key = keyForScancode(e.keysym.scancode);
    if (!key) return false;
    // A held key's repeats count as handled but do not reach Input as new presses.
    if (!e.repeat) input.setKey(*key, e.type == SDL_KEYDOWN);
    return true;
}

// Finger positions come normalised to the window they touch; scale them to
// that window's size so both mouse and touch reach windowToLogical alike.
std::optional<Vec2> fingerWindowPosition(const SDL_TouchFingerEvent& e) {
    // An event without a window id is scaled to the window under the mouse; when neither way finds
    // one, the window with keyboard focus serves. An x of 0.5 in a window 1280 wide becomes 640.
    SDL_Window* window = e.windowID ? SDL_GetWindowFromID(e.windowID) : SDL_GetMouseFocus();
    if (!window) window = SDL_GetKeyboardFocus();
    if (!window) return std::nullopt;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return Vec2{e.x * static_cast<float>(width), e.y * static_cast<float>(height)};
}

bool applyFinger(Input& input, const SDL_TouchFingerEvent& e, const WindowToLogical& toLogical) {
    // Touches that SDL synthesises from the mouse would double the mouse finger.
    if (e.touchId == SDL_MOUSE_TOUCHID) return false;
    // An up needs only the finger's id, so it is passed on before the window lookup, whose failure
    // would otherwise leave the finger held.
    if (e.type == SDL_FINGERUP) {
        input.fingerUp(e.fingerId);
        return true;
    }
    auto window = fingerWindowPosition(e);
    if (!window) return false;
    Vec2 at = toLogical(window->x, window->y);
    if (e.type == SDL_FINGERDOWN)
        input.fingerDown(e.fingerId, at.x, at.y);
    else
        input.fingerMove(e.fingerId, at.x, at.y);
    return true;
}

bool applyMouseButton(Input& input, const SDL_MouseButtonEvent& e, const WindowToLogical& toLogical) {
    // Mouse events that SDL synthesises from touches would double the finger.
    if (e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT) return false;
    if (e.type == SDL_MOUSEBUTTONUP) {
        input.fingerUp(Input::kMouseFinger);
        return true;
    }
    Vec2 at = toLogical(static_cast<float>(e.x), static_cast<float>(e.y));
    input.fingerDown(Input::kMouseFinger, at.x, at.y);
    return true;
}

bool applyMouseMotion(Input& input, const SDL_MouseMotionEvent& e, const WindowToLogical& toLogical) {
    // Moves are passed on whether or not the button is down, so Input can get a move for the mouse
    // finger with no fingerDown before it.
    if (e.which == SDL_TOUCH_MOUSEID) return false;
    Vec2 at = toLogical(static_cast<float>(e.x), static_cast<float>(e.y));
    input.fingerMove(Input::kMouseFinger, at.x, at.y);
    return true;
}

bool applyControllerAxis(Input& input, const SDL_ControllerAxisEvent& e) {
    // SDL gives signed 16-bit axis values, so full right, 32767, becomes 1.0 and 16384 about 0.5.
    // No dead zone is applied here. The right stick and the triggers end in the false return.
    float value = static_cast<float>(e.value) / 32767.0f;
    if (e.axis == SDL_CONTROLLER_AXIS_LEFTX)
        input.setGamepadStick(value);
    else if (e.axis == SDL_CONTROLLER_AXIS_LEFTY)
        input.setGamepadStickY(value);
    else
        return false;
    return true;
}

// Buttons by position, as SDL's controller database names them on every pad.
std::optional<Key> keyForControllerButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return Key::GamepadSouth;
        case SDL_CONTROLLER_BUTTON_B: return Key::GamepadEast;
        case SDL_CONTROLLER_BUTTON_X: return Key::GamepadWest;
        case SDL_CONTROLLER_BUTTON_START: return Key::GamepadStart;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::GamepadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::GamepadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::GamepadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::GamepadRight;
        default: return std::nullopt;
    }
}

// Must hold each key that keyForControllerButton can return, since this list is what gets released
// when a pad is pulled out.
constexpr Key kGamepadKeys[] = {Key::GamepadSouth, Key::GamepadEast, Key::GamepadWest, Key::GamepadStart,
                                Key::GamepadUp,    Key::GamepadDown, Key::GamepadLeft, Key::GamepadRight};

bool applyControllerButton(Input& input, const SDL_ControllerButtonEvent& e) {
    auto key = keyForControllerButton(e.button);
    if (!key) return false;
    input.setKey(*key, e.type == SDL_CONTROLLERBUTTONDOWN);
    return true;
}

bool applyControllerDevice(Input& input, const SDL_ControllerDeviceEvent& e) {
    // The meaning of e.which depends on the event: a device index when added, which
    // SDL_GameControllerOpen takes, but an instance id when removed. Without the open, SDL sends
    // no button or axis events for the pad.
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        SDL_GameControllerOpen(e.which);
        return true;
    }
    // A pulled controller must not leave the player running, jumping or attacking.
    input.setGamepadStick(0, 0);
    for (Key key : kGamepadKeys) input.setKey(key, false);
    if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.which)) SDL_GameControllerClose(pad);
    return true;
}

}  // namespace

bool applySdlEvent(Input& input, const void* sdlEvent, const WindowToLogical& windowToLogical) {
    if (!sdlEvent) return false;
    const auto& e = *static_cast<const SDL_Event*>(sdlEvent);
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return applyKey(input, e.key);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        // Calling an empty std::function throws, so the test comes first and the event then counts
        // as not handled.
        case SDL_FINGERUP: return windowToLogical && applyFinger(input, e.tfinger, windowToLogical);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return windowToLogical && applyMouseButton(input, e.button, windowToLogical);
        case SDL_MOUSEMOTION: return windowToLogical && applyMouseMotion(input, e.motion, windowToLogical);
        case SDL_CONTROLLERAXISMOTION: return applyControllerAxis(input, e.caxis);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return applyControllerButton(input, e.cbutton);
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED: return applyControllerDevice(input, e.cdevice);
        case SDL_WINDOWEVENT:
            if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
            // Releases made while another window has the focus may not arrive here, so keys held
            // at that moment could stay down.
            input.releaseAll();
            return true;
        default: return false;
    }
}

bool startGamepads(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) return true;
    // SDL_InitSubSystem returns 0 on success. `error` may be null, and a successful start leaves
    // it as it was.
    if (error) *error = SDL_GetError();
    return false;
}

bool hasTouchScreen() {
#ifdef __EMSCRIPTEN__
    // SDL hears of a browser's touch screen only at its first touch; the page knows at once.
    if (EM_ASM_INT({ return navigator.maxTouchPoints > 0 ? 1 : 0; })) return true;
#endif
    // Also reached in a browser that reports no touch points, so either source is enough for true.
    return SDL_GetNumTouchDevices() > 0;
}

}  // namespace vz
