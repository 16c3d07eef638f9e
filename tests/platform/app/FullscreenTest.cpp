// The fullscreen toggle keys and the remembered choice.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/app/Fullscreen.h"
#include "platform/app/Program.h"

namespace vz {
namespace {

// Feeds hand-made SDL key events to isFullscreenToggle, then runs FullscreenChoice against a file
// in a temporary folder. Results are read back through a new FullscreenChoice on the same path, so
// that the file is what gets checked and not a value kept in the object that saved it. The toggle
// is given a callback in place of a real window, so no window is opened.
SDL_Event keyDown(SDL_Scancode key, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

TEST(Fullscreen, F11AndAltEnterToggleAndNothingElse) {
    struct Case {
        const char* name;
        SDL_Event event;
        bool toggles;
    };
    // Only the type differs from a press that toggles, so a false answer can come from nothing but
    // the key being let go.
    SDL_Event keyUp = keyDown(SDL_SCANCODE_F11);
    keyUp.type = SDL_KEYUP;
    const Case cases[] = {
        {"F11", keyDown(SDL_SCANCODE_F11), true},
        {"left Alt+Enter", keyDown(SDL_SCANCODE_RETURN, KMOD_LALT), true},
        {"right Alt+keypad Enter", keyDown(SDL_SCANCODE_KP_ENTER, KMOD_RALT), true},
        {"Enter alone (a menu press)", keyDown(SDL_SCANCODE_RETURN), false},
        {"Ctrl+Enter", keyDown(SDL_SCANCODE_RETURN, KMOD_LCTRL), false},
        {"F11 held down repeating", keyDown(SDL_SCANCODE_F11, KMOD_NONE, true), false},
        {"F11 let go", keyUp, false},
        {"F10", keyDown(SDL_SCANCODE_F10), false},
    };
    for (const Case& c : cases) EXPECT_EQ(isFullscreenToggle(&c.event), c.toggles) << c.name;
    EXPECT_FALSE(isFullscreenToggle(nullptr));
}

class FullscreenFile : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // The process id keeps test runs going at the same time out of each other's folder. It must
    // stay above path, which is built from it.
    std::string folder = testing::TempDir() + "vz-fullscreen-" + std::to_string(::getpid());
    std::string path = folder + "/window.txt";
};

TEST_F(FullscreenFile, TheChoiceIsRememberedAndAMissingFileMeansAWindow) {
    FullscreenChoice choice(path);
    EXPECT_FALSE(choice.load());
    ASSERT_TRUE(choice.save(true));
    EXPECT_TRUE(FullscreenChoice(path).load());
    ASSERT_TRUE(choice.save(false));
    EXPECT_FALSE(FullscreenChoice(path).load());
}

// The toggle remembers the mode the window went into, not the one it left; a window that
// refuses the change leaves the choice as it was.
TEST_F(FullscreenFile, TheToggleRemembersTheModeTheWindowWentInto) {
    struct Case {
        bool now, windowTakesIt, after;  ///< the window's mode before and after the toggle
    };
    // For example {true, false, true}: a fullscreen window is asked for windowed mode, refuses,
    // and stays fullscreen in both the result and the file.
    const Case cases[] = {{false, true, true}, {true, true, false}, {false, false, false}, {true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.now ? "fullscreen" : "windowed") + (c.windowTakesIt ? "" : ", refused"));
        FullscreenChoice choice(path);
        ASSERT_TRUE(choice.save(c.now));  // remembered from the last start
        std::vector<bool> asked;
        // The callback plays the window: it notes the mode asked for, and its return value says
        // whether the window took it.
        bool after = choice.toggle(c.now, [&](bool on) {
            asked.push_back(on);
            return c.windowTakesIt;
        });
        EXPECT_EQ(asked, std::vector<bool>{!c.now}) << "asks once for the other mode";
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(FullscreenChoice(path).load(), c.after) << "the next start opens as the window is now";
    }
}

TEST_F(FullscreenFile, ADamagedFileIsReportedAndStartsInAWindow) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before load()
    // reads it.
    std::ofstream(path) << "fullscreen=yes\n";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(FullscreenChoice(path).load());
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, programNames().command + ": " + path + ": expected 'fullscreen=0' or 'fullscreen=1'; starting in a window\n");
    testing::internal::CaptureStderr();
    // The parent folder doesn't exist, so the file can't be opened; save() must answer false and
    // say why.
    EXPECT_FALSE(FullscreenChoice(folder + "/no-such-folder/window.txt").save(true));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot remember the fullscreen choice"), std::string::npos);
}

}  // namespace
}  // namespace vz
