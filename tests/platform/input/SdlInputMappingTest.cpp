/*
 * Feeds SDL events into applySdlEvent and checks what then reads back from Input as keys, an axis,
 * a named button or fingers. Most tests build the event by hand, so no device is needed and each
 * field that matters is set in plain sight. The gamepad test lets SDL's queue deliver the events
 * of a virtual pad, and the touch test needs a real window for its size. The return value counts
 * as well: true for an event that was used, false for one that was ignored.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/input/SdlInputMapping.h"

namespace vz {
namespace {

// Stands for the conversion from window to game coordinates. Halving leaves a visible mark, so a
// position that skipped the conversion, or went through it twice, gives a different number.
Vec2 halve(float x, float y) { return {x / 2, y / 2}; }

SDL_Event keyEvent(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

TEST(SdlInputMapping, KeysByScancodeIgnoringRepeats) {
    Input input;
    SDL_Event down = keyEvent(SDL_KEYDOWN, SDL_SCANCODE_LCTRL);
    EXPECT_TRUE(applySdlEvent(input, &down, halve));
    EXPECT_TRUE(input.keyDown(Key::LeftCtrl));
    input.beginFrame();
    // The release goes in before the repeat: a repeat that counted as a press would leave the key
    // held with no further release to end it.
    SDL_Event up = keyEvent(SDL_KEYUP, SDL_SCANCODE_LCTRL);
    SDL_Event repeat = keyEvent(SDL_KEYDOWN, SDL_SCANCODE_LCTRL, 1);
    applySdlEvent(input, &up, halve);
    applySdlEvent(input, &repeat, halve);
    EXPECT_FALSE(input.key(Key::LeftCtrl)) << "a late repeat must not hold the key again";
    for (auto [code, key] : {std::pair{SDL_SCANCODE_P, Key::P}, std::pair{SDL_SCANCODE_AC_BACK, Key::Back},
                             std::pair{SDL_SCANCODE_KP_ENTER, Key::Return}, std::pair{SDL_SCANCODE_Q, Key::Q},
                             std::pair{SDL_SCANCODE_J, Key::J}, std::pair{SDL_SCANCODE_0, Key::Num0},
                             std::pair{SDL_SCANCODE_9, Key::Num9}, std::pair{SDL_SCANCODE_RSHIFT, Key::RightShift},
                             std::pair{SDL_SCANCODE_TAB, Key::Tab}}) {
        SDL_Event press = keyEvent(SDL_KEYDOWN, code);
        applySdlEvent(input, &press, halve);
        EXPECT_TRUE(input.keyDown(key)) << SDL_GetScancodeName(code);
    }
    // A key without a mapping and a null event must both come back as false.
    SDL_Event other = keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F5);
    EXPECT_FALSE(applySdlEvent(input, &other, halve));
    EXPECT_FALSE(applySdlEvent(input, nullptr, halve));
}

TEST(SdlInputMapping, ControllerStickAndSouthButton) {
    Input input;
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    // The lowest Sint16 has no positive counterpart: divided by 32767 it gives about -1.00003,
    // which the check below would reject, so full left must come out as exactly -1.
    stick.caxis.value = -32768;
    EXPECT_TRUE(applySdlEvent(input, &stick, halve));
    EXPECT_FLOAT_EQ(input.axis("Horizontal"), -1.0f);
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    applySdlEvent(input, &button, halve);
    EXPECT_TRUE(input.buttonDown("Jump"));
}

TEST(SdlInputMapping, ControllerButtonsByPositionAndAPulledPadLetsGo) {
    struct Case {
        Uint8 button;
        Key key;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, Key::GamepadSouth},        {SDL_CONTROLLER_BUTTON_B, Key::GamepadEast},
        {SDL_CONTROLLER_BUTTON_X, Key::GamepadWest},         {SDL_CONTROLLER_BUTTON_START, Key::GamepadStart},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::GamepadUp},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::GamepadDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::GamepadLeft}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::GamepadRight},
    };
    Input input;
    // No button is released in this loop, so all eight are still held when the pad is pulled
    // below.
    for (const Case& c : cases) {
        SDL_Event down{};
        down.type = SDL_CONTROLLERBUTTONDOWN;
        down.cbutton.button = c.button;
        EXPECT_TRUE(applySdlEvent(input, &down, halve));
        EXPECT_TRUE(input.keyDown(c.key)) << "button " << int(c.button);
    }
    // No keyboard event was sent: the west button alone must also read as F.
    EXPECT_TRUE(input.keyDown(Key::F)) << "west attacks";
    SDL_Event guide{};
    guide.type = SDL_CONTROLLERBUTTONDOWN;
    guide.cbutton.button = SDL_CONTROLLER_BUTTON_GUIDE;
    EXPECT_FALSE(applySdlEvent(input, &guide, halve));

    SDL_Event pulled{};
    pulled.type = SDL_CONTROLLERDEVICEREMOVED;
    // This id belongs to no opened pad and differs from the zero id in the presses above, so the
    // release must not depend on finding a match.
    pulled.cdevice.which = 12345;
    EXPECT_TRUE(applySdlEvent(input, &pulled, halve));
    for (const Case& c : cases) EXPECT_FALSE(input.key(c.key)) << "button " << int(c.button) << " still held";
}

TEST(SdlInputMapping, AGamepadPluggedInDuringPlayWorksAtOnceAndLetsGoWhenPulled) {
    std::string error;
    ASSERT_TRUE(startGamepads(&error)) << error;
    Input input;
    // Empties the queue into the input. Polling also makes SDL look at its devices, so every
    // change to the virtual pad needs a pump before its effect can be checked.
    auto pump = [&] {
        SDL_Event e;
        while (SDL_PollEvent(&e)) applySdlEvent(input, &e, halve);
    };
    pump();
    // A pad as SDL's own virtual driver makes one, known to its controller database.
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    // The device index can shift as pads come and go, while the instance id stays with this pad
    // and still serves after it is detached.
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    pump();
    // SDL finds a controller by instance id only while it is open, so a non-null result proves
    // that handling the added event opened it.
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
    ASSERT_NE(pad, nullptr) << "opened when SDL said it was added";
    SDL_JoystickSetVirtualButton(SDL_GameControllerGetJoystick(pad), SDL_CONTROLLER_BUTTON_X, 1);
    pump();
    EXPECT_TRUE(input.keyDown(Key::F)) << "west attacks";
    SDL_JoystickDetachVirtual(index);
    pump();
    EXPECT_FALSE(input.key(Key::F)) << "a pulled pad holds nothing";
    EXPECT_EQ(SDL_GameControllerFromInstanceID(id), nullptr) << "and is closed";
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

TEST(SdlInputMapping, LeftMouseButtonIsFingerMinusOne) {
    Input input;
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 200;
    press.button.y = 100;
    SDL_Event fromTouch = press;
    // SDL marks mouse events it makes up from touches with this id. Taking them too would count
    // one touch as two fingers.
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(applySdlEvent(input, &fromTouch, halve)) << "touch already reports itself as a finger";
    EXPECT_TRUE(applySdlEvent(input, &press, halve));
    ASSERT_EQ(input.fingers().size(), 1u);
    EXPECT_EQ(input.fingers()[0].id, Input::kMouseFinger);
    // 200 and 100 in the window, halved once by the conversion.
    EXPECT_EQ(input.fingers()[0].x, 100);
    EXPECT_EQ(input.fingers()[0].y, 50);
    SDL_Event release = press;
    release.type = SDL_MOUSEBUTTONUP;
    applySdlEvent(input, &release, halve);
    EXPECT_TRUE(input.fingers().empty());
}

TEST(SdlInputMapping, TouchIsScaledToItsWindowAndFocusLossReleasesAll) {
    // The last argument keeps a driver already chosen in the environment. SDL reads the variable
    // when video starts, so it has to be set first.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("touch", 0, 0, 800, 600, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();

    Input input;
    SDL_Event touch{};
    touch.type = SDL_FINGERDOWN;
    touch.tfinger.touchId = 1;
    touch.tfinger.fingerId = 42;
    // SDL gives touches as fractions of the window: 0.5 x 800 = 400 and 0.25 x 600 = 150, which
    // the conversion halves to 200 and 75. The window id below is what leads to that size.
    touch.tfinger.x = 0.5f;
    touch.tfinger.y = 0.25f;
    touch.tfinger.windowID = SDL_GetWindowID(window);
    EXPECT_TRUE(applySdlEvent(input, &touch, halve));
    ASSERT_EQ(input.fingers().size(), 1u);
    EXPECT_EQ(input.fingers()[0].id, 42);
    EXPECT_FLOAT_EQ(input.fingers()[0].x, 200);
    EXPECT_FLOAT_EQ(input.fingers()[0].y, 75);

    // The finger is never lifted, so only the loss of focus can empty the list.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_TRUE(applySdlEvent(input, &focus, halve));
    EXPECT_TRUE(input.fingers().empty());

    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace vz
