// A game played in a window runs on the same fixed tick as a headless one, and --record
// writes its input so that a headless replay is the same simulation.
#include <fstream>
#include <sstream>

#include "GameRun.h"

using namespace vztest;

namespace {
// Keys held and tapped, a jump and a punch, a mouse click, a finger that moves while held, the
// gamepad's stick.
const std::string kPlay = R"(0 down Right
100 tap Jump
120 mouse 100 100 down
125 mouse 100 100 up
150 touch 640 360 down
155 touch 640 360 move 700 400.5
160 touch 700 400.5 up
170 stick 0.6
180 up Right
200 stick 0
230 tap F
250 down Left
)";
const std::vector<std::string> kStage = {"--scene", "Est1Fase1Pre", "--seed", "7", "--frames", "300"};

std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

TEST(Record, AWindowedGameReplaysHeadlessAsTheSameSimulation) {
    RunFolder windowed, replayed, headless;
    std::vector<std::string> recordArgs = kStage;
    recordArgs.insert(recordArgs.end(), {"--record", windowed.path("recorded.txt")});
    RunResult played = runWindowedGame(windowed, recordArgs, kPlay);
    ASSERT_EQ(played.exitCode, 0) << played.stderrText;
    std::string recording = readText(windowed.path("recorded.txt"));
    ASSERT_NE(recording.find("250 down Left"), std::string::npos) << recording;
    EXPECT_NE(recording.find("--frames 300 --seed 7 --scene 'Est1Fase1Pre'"), std::string::npos)
        << "the header says how to replay it:\n" << recording;

    RunResult replay = runGame(replayed, kStage, recording);
    ASSERT_EQ(replay.exitCode, 0) << replay.stderrText;
    EXPECT_EQ(replay.dump, played.dump) << "the replay ends where the windowed game ended";

    RunResult scripted = runGame(headless, kStage, kPlay);
    ASSERT_EQ(scripted.exitCode, 0) << scripted.stderrText;
    EXPECT_EQ(scripted.dump, played.dump) << "a windowed frame is a headless frame";
    EXPECT_EQ(played.dump["frame"], 300);
}

TEST(Record, AnUnwritableRecordingIsReportedAndFailsTheRun) {
    RunFolder folder;
    std::vector<std::string> args = {"--frames", "3", "--record", folder.path("no-such-folder/recorded.txt")};
    RunResult r = runGame(folder, args);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.stderrText.find("varzeon: --record: "), std::string::npos) << r.stderrText;
    EXPECT_NE(r.stderrText.find("no-such-folder/recorded.txt"), std::string::npos) << r.stderrText;
}

// The replay command gives the time step exactly: a step cut to six digits would replay
// another simulation (objects end elsewhere).
TEST(Record, TheReplayCommandGivesAnUnusualTimeStepExactly) {
    RunFolder recorded, replayed;
    std::vector<std::string> args = kStage;
    args.insert(args.end(), {"--dt", "0.0083333333333", "--record", recorded.path("recorded.txt")});
    RunResult played = runGame(recorded, args, kPlay);
    ASSERT_EQ(played.exitCode, 0) << played.stderrText;
    const std::string recording = readText(recorded.path("recorded.txt"));
    const size_t at = recording.find("--dt ");
    ASSERT_NE(at, std::string::npos) << recording;
    const std::string dt = recording.substr(at + 5, recording.find_first_of(" \n", at + 5) - at - 5);
    EXPECT_EQ(dt, "0.0083333333333") << recording;

    std::vector<std::string> replayArgs = kStage;
    replayArgs.insert(replayArgs.end(), {"--dt", dt});
    RunResult replay = runGame(replayed, replayArgs, recording);
    ASSERT_EQ(replay.exitCode, 0) << replay.stderrText;
    EXPECT_EQ(replay.dump, played.dump);
}
