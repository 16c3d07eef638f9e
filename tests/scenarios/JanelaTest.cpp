// The window's fullscreen choice through the program (SDL's dummy video driver).
#include <filesystem>

#include "GameRun.h"

using namespace vztest;

// Each test runs the windowed game for three frames in its own folder, then judges it from outside
// by exit code, stderr, state dump or saved files.
TEST(Janela, ADamagedFullscreenChoiceIsReportedAndTheGameStillStarts) {
    RunFolder folder;
    folder.write("save/window.txt", "fullscreen=sometimes\n");
    RunResult r = runWindowedGame(folder, {"--frames", "3"});
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_NE(r.stderrText.find("window.txt: expected 'fullscreen=0' or 'fullscreen=1'; starting in a window"),
              std::string::npos)
        << r.stderrText;
    EXPECT_EQ(r.dump["frame"], 3);
}

TEST(Janela, FullscreenFromTheCommandLineIsNotRemembered) {
    RunFolder folder;
    RunResult r = runWindowedGame(folder, {"--frames", "3", "--fullscreen"});
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    // The folder starts without a stored choice, so a message about fullscreen here could only
    // come from the flag.
    EXPECT_EQ(r.stderrText.find("fullscreen"), std::string::npos) << r.stderrText;
    EXPECT_FALSE(std::filesystem::exists(folder.path("save/window.txt"))) << "only F11 or Alt+Enter is remembered";
}
