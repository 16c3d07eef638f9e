#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/input/SdlInputMapping.h"

namespace vz {
namespace {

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
    SDL_Event up = keyEvent(SDL_KEYUP, SDL_SCANCODE_LCTRL);
    SDL_Event repeat = keyEvent(SDL_KEYDOWN, SDL_SCANCODE_LCTRL, 1);
    applySdlEvent(input, &up, halve);
    applySdlEvent(input, &repeat, halve);
    EXPECT_FALSE(input.key(Key::LeftCtrl)) << "a late repeat must not hold the key again";
    SDL_Event other = keyEvent(SDL_KEYDOWN, SDL_SCANCODE_Q);
    EXPECT_FALSE(applySdlEvent(input, &other, halve));
    EXPECT_FALSE(applySdlEvent(input, nullptr, halve));
}

TEST(SdlInputMapping, ControllerStickAndSouthButton) {
    Input input;
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    stick.caxis.value = -32768;
    EXPECT_TRUE(applySdlEvent(input, &stick, halve));
    EXPECT_FLOAT_EQ(input.axis("Horizontal"), -1.0f);
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    applySdlEvent(input, &button, halve);
    EXPECT_TRUE(input.buttonDown("Jump"));
}

TEST(SdlInputMapping, LeftMouseButtonIsFingerMinusOne) {
    Input input;
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 200;
    press.button.y = 100;
    SDL_Event fromTouch = press;
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(applySdlEvent(input, &fromTouch, halve)) << "touch already reports itself as a finger";
    EXPECT_TRUE(applySdlEvent(input, &press, halve));
    ASSERT_EQ(input.fingers().size(), 1u);
    EXPECT_EQ(input.fingers()[0].id, Input::kMouseFinger);
    EXPECT_EQ(input.fingers()[0].x, 100);
    EXPECT_EQ(input.fingers()[0].y, 50);
    SDL_Event release = press;
    release.type = SDL_MOUSEBUTTONUP;
    applySdlEvent(input, &release, halve);
    EXPECT_TRUE(input.fingers().empty());
}

TEST(SdlInputMapping, TouchIsScaledToItsWindowAndFocusLossReleasesAll) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("touch", 0, 0, 800, 600, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();

    Input input;
    SDL_Event touch{};
    touch.type = SDL_FINGERDOWN;
    touch.tfinger.touchId = 1;
    touch.tfinger.fingerId = 42;
    touch.tfinger.x = 0.5f;
    touch.tfinger.y = 0.25f;
    touch.tfinger.windowID = SDL_GetWindowID(window);
    EXPECT_TRUE(applySdlEvent(input, &touch, halve));
    ASSERT_EQ(input.fingers().size(), 1u);
    EXPECT_EQ(input.fingers()[0].id, 42);
    EXPECT_FLOAT_EQ(input.fingers()[0].x, 200);
    EXPECT_FLOAT_EQ(input.fingers()[0].y, 75);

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
