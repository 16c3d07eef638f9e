// The engine's demo level (tests/scenarios/engine-demo) through the command line: scripted keys and touches, the dump
// and the screenshot, and the exit codes of bad arguments, input and content.
#include "GameRun.h"

#include <SDL.h>
#include <SDL_image.h>

#include <iterator>
#include <set>

#include "platform/settings/SaveFolderLock.h"

using namespace vztest;

namespace {
// Built from the source-folder macro, so the tests read the level where it lies in the source
// tree, whatever folder they are started from.
const std::string kDemo = std::string(VZ_SOURCE_DIR) + "/tests/scenarios/engine-demo";
}

// One run covers keys, touch, dump and screenshot. Right goes down at frame 5 and is never
// released, so it is held for the remaining 145 frames; the jump and the touch happen during that
// run.
TEST(EngineDemo, ScriptedRunMovesTheRunnerTintsTheFlagPressesTheButtonAndWritesAScreenshot) {
    RunFolder folder;
    std::string shot = folder.path("shot.png");
    // Each script line starts with the frame it acts on, and a line starting with # is a remark.
    // The seed is fixed so that a repeated run gets the same random numbers.
    RunResult r = runGame(folder, {"--content", kDemo, "--frames", "150", "--seed", "3", "--screenshot", shot},
                          "# run right into the yellow zone and tap the button\n"
                          "5 down Right\n"
                          "20 tap Jump\n"
                          "40 touch 1140 130 down\n"
                          "41 touch 1140 130 up\n");
    // A failed run ends the test here with the game's own message, before the checks below read a
    // dump that may not be there.
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    ASSERT_TRUE(r.dump.is_object());
    EXPECT_EQ(r.dump["frame"], 150);
    EXPECT_EQ(r.dump["scene"], "Demo");
    // The size is asserted, not just expected, because the next lines index entries 0 and 1.
    ASSERT_EQ(r.dump["scenes"].size(), 2u);
    EXPECT_EQ(r.dump["scenes"][0]["name"], "Inicio");
    EXPECT_EQ(r.dump["scenes"][1]["frame"], 1);

    const auto& runner = object(r, "jogador");
    // The bound works out as x > -4, five units to the right of -9.
    EXPECT_GT(runner["position"][0].get<double>(), -9.0 + 5) << "ran right";
    // The sign of the horizontal scale tells the facing: a runner mirrored to the left would have
    // a negative one.
    EXPECT_GT(runner["localScale"][0].get<double>(), 0) << "faces right";
    // Exactly one: a tap that counted again on a later frame would show 2 here.
    EXPECT_EQ(runner["behaviours"]["DemoCorredor"]["pulos"], 1);
    // The down at frame 40 and the up at 41 make one press. The button's own counter and the label
    // it feeds are both checked, so a label left stale fails as well.
    EXPECT_EQ(object(r, "Canvas")["behaviours"]["DemoBotao"]["toques"], 1);
    EXPECT_EQ(object(r, "Contador")["text"]["text"], "Toques: 1");

    // Decoding the file proves more than its existence: an empty or cut-off picture gives null
    // here.
    SDL_Surface* image = IMG_Load(shot.c_str());
    ASSERT_NE(image, nullptr) << "screenshot written";
    EXPECT_EQ(image->w, 1280);
    EXPECT_EQ(image->h, 720);
    SDL_FreeSurface(image);
}

// Both runs last 160 frames and differ in when Right is released: after 115 frames of running the
// runner stands in the zone, after 55 he has not reached it.
TEST(EngineDemo, TheTriggerTintsTheFlagOnlyWhileTheRunnerIsInside) {
    struct Case {
        const char* script;
        int frames;
        double expectedGreen;  // white = 1, red = 0
    };
    const Case cases[] = {
        {"5 down Right\n120 up Right\n", 160, 0.0},  // standing in the zone
        {"5 down Right\n60 up Right\n", 160, 1.0},   // stopped short of it
    };
    for (const auto& c : cases) {
        RunFolder folder;
        RunResult r = runGame(folder, {"--content", kDemo, "--frames", std::to_string(c.frames)}, c.script);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        // Green alone tells the two tints apart: white and red both have full red, but green is 1
        // in white and 0 in red.
        EXPECT_EQ(object(r, "Bandeira")["sprite"]["tint"][1].get<double>(), c.expectedGreen) << c.script;
    }
}

TEST(EngineDemo, SettingsGivenWithSetAreStoredAndDumped) {
    RunFolder folder;
    // The option is repeated, once per pair; the negative value checks that the sign survives
    // parsing.
    RunResult r = runGame(folder, {"--content", kDemo, "--frames", "2", "--set", "trofeu=12", "--set", "fases=-3"});
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.dump["settings"]["trofeu"], 12);
    EXPECT_EQ(r.dump["settings"]["fases"], -3);
    // The dump shows the values in memory; this file shows that they also reached the disk, as
    // key=value text.
    std::ifstream saved(folder.path("save/settings.txt"));
    std::stringstream text;
    text << saved.rdbuf();
    EXPECT_NE(text.str().find("trofeu=12"), std::string::npos) << "flushed to the save folder";
}

// The rule for the cases below: exit code 2 and a single line on stderr that names what was wrong.
TEST(EngineDemo, BadArgumentsInputAndContentExitWithTwoAndOneLine) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string script;
        // A piece of the message, searched for anywhere in stderr, so the rest of the wording may
        // change.
        const char* expected;
    };
    // Here build.json parses but lists a scene the folder lacks, while layers.json is cut off in
    // the middle. The case using this folder expects the one line to name layers.json.
    RunFolder broken;
    broken.write("build.json", R"({"scenes": ["Nope"]})");
    broken.write("layers.json", R"({"layers": [)");
    const Case cases[] = {
        {"unknown option", {"--fram", "3"}, "", "unknown option"},
        {"bad number", {"--frames", "abc"}, "", "--frames"},
        {"bad script line", {"--frames", "3"}, "1 down Right\n2 jmp Jump\n", "input.txt:2"},
        {"bad content", {"--frames", "3", "--content", broken.path("")}, "", "layers.json"},
        // A scene outside the build order never loads: the run would never end, or end elsewhere.
        {"unknown scene to stop at", {"--content", kDemo, "--until-scene", "NoSuchScene"}, "", "--until-scene: no scene 'NoSuchScene'"},
        {"scene to stop at in the wrong case", {"--content", kDemo, "--until-scene", "demo"}, "", "--until-scene: no scene 'demo'"},
        {"unknown scene to start in", {"--content", kDemo, "--scene", "Dmeo", "--frames", "3"}, "", "--scene: no scene 'Dmeo'"},
        {"step of ten quintillion seconds", {"--content", kDemo, "--dt", "1e19", "--frames", "3"}, "", "--dt: must be a number above 0 and at most 1"},
        {"endless input", {"--content", kDemo, "--input", "/dev/zero", "--frames", "3"}, "", "--input: /dev/zero is not a regular file"},
    };
    for (const auto& c : cases) {
        RunFolder folder;
        // The common option goes in front of the case's own: {"--fram", "3"} is run as --headless
        // --fram 3.
        std::vector<std::string> args{"--headless"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // When the 20 seconds run out, timeout exits with 124, so a hang shows up as a wrong exit
        // code below.
        RunResult r = runProgram(folder, "timeout 20", args, c.script);  // a run that never ends fails too
        EXPECT_EQ(r.exitCode, 2) << c.what;
        EXPECT_NE(r.stderrText.find(c.expected), std::string::npos) << c.what << ": " << r.stderrText;
        // Exactly one newline: a second message fails, and so does a line left unterminated.
        EXPECT_EQ(std::count(r.stderrText.begin(), r.stderrText.end(), '\n'), 1) << c.what << ": " << r.stderrText;
    }
}

// Two games on one save folder would lose progress (each saves over the other's trophies);
// the second says so in one line and leaves, and the first is never disturbed.
TEST(EngineDemo, ASecondGameOnASaveFolderInUseSaysSoAndTouchesNothing) {
    RunFolder folder;
    folder.write("save/settings.txt", "trofeu=52\n");
    // The test itself plays the first game by holding the lock; the pointer lets it release the
    // lock halfway through.
    auto first = std::make_unique<vz::SaveFolderLock>(folder.path("save"));
    // Without the lock the second game would have no reason to refuse, and the checks below would
    // prove nothing.
    ASSERT_EQ(first->result(), vz::SaveFolderLock::Result::Held);
    // It asks for trofeu=1, so a refused run that still wrote its settings would show up as a
    // changed file below.
    RunResult second = runGame(folder, {"--content", kDemo, "--frames", "3", "--set", "trofeu=1"});
    // A folder in use gives 1, apart from the 2 of bad arguments, input and content.
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.stderrText.find("is in use by another game"), std::string::npos) << second.stderrText;
    EXPECT_EQ(std::count(second.stderrText.begin(), second.stderrText.end(), '\n'), 1) << second.stderrText;
    // The set ignores the order of the directory listing, and comparing it whole also catches a
    // stray file the second game might leave.
    std::set<std::string> files;
    for (auto& entry : std::filesystem::directory_iterator(folder.path("save"))) files.insert(entry.path().filename());
    EXPECT_EQ(files, (std::set<std::string>{".lock", "settings.txt"}));
    std::ifstream settings(folder.path("save/settings.txt"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(settings), {}), "trofeu=52\n");

    first.reset();  // the first game ends: the folder is free
    // Same folder and same arguments as the refused run, so the released lock is what makes the
    // difference.
    RunResult after = runGame(folder, {"--content", kDemo, "--frames", "3", "--set", "trofeu=1"});
    EXPECT_EQ(after.exitCode, 0) << after.stderrText;
    EXPECT_EQ(after.dump["settings"]["trofeu"], 1);
}

// Without a home folder the game says where it saves instead of using the current folder unsaid.
TEST(EngineDemo, WithoutAHomeFolderTheGameSaysWhereItSaves) {
    RunFolder folder;
    // Symbolic links are resolved so that the path can be compared with the one the game prints
    // for its current folder.
    const std::string here = std::filesystem::canonical(folder.path("save")).string();
    // The command is spelled out because it must start in another folder and with both home
    // variables removed, for the game alone. If cd fails, && keeps the game from running and the
    // status is not 0.
    const std::string command = "cd " + quoted(here) + " && env -u HOME -u XDG_DATA_HOME " +
                                quoted(std::string(VZ_BUILD_DIR) + "/varzeon") + " --headless --content " + quoted(kDemo) +
                                " --services null --frames 3 --set trofeu=4 2> " + quoted(folder.path("stderr.txt"));
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code; a game killed by a signal fails the
    // first half.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::ifstream err(folder.path("stderr.txt"));
    const std::string text(std::istreambuf_iterator<char>(err), {});
    EXPECT_NE(text.find("no home folder"), std::string::npos) << text;
    EXPECT_NE(text.find("saving in " + here), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    // The settings lie directly in the folder the message named.
    EXPECT_TRUE(std::filesystem::exists(here + "/settings.txt"));
}
