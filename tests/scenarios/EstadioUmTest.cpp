// The first stadium's stages, each finished by its replay kept with the tests: from the entry
// scene to the goal, the tally's score stored as the stage's record and the next level unlocked.
// The replays are recorded by tools/levels/replays.py.
#include <fstream>
#include <regex>
#include <sstream>

#include "Cenas.h"

using namespace vztest;

namespace {
struct Stage {
    const char* replay;
    const char* level;
    int number;           ///< proximaFase
    const char* record;   ///< its best-score key
};

const Stage kStages[] = {
    {"est1fase2.txt", "Est1Fase2", 2, "score2"},
    {"est1fase3.txt", "Est1Fase3", 3, "score3"},
};


/// The frame of the replay's last event.
int lastFrame(const std::string& replay) {
    int last = 0;
    std::regex event(R"(^\s*(\d+)\s+\w)");
    std::istringstream lines(replay);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, event)) last = std::max(last, std::stoi(m[1]));
    }
    return last;
}

/// Master trophies picked up: each one reports ten steps to the two trophy achievements.
int countMasters(const RunResult& r) {
    int reports = 0;
    for (auto& s : r.dump["services"]) reports += s["op"] == "IncrementAchievement" && s.value("steps", 0) == 10;
    return reports / 2;
}

}  // namespace

TEST(EstadioUm, EachStageIsFinishedByItsReplayAndItsScoreStored) {
    for (const Stage& s : kStages) {
        SCOPED_TRACE(s.level);
        std::string replay = replayText(s.replay);
        ASSERT_GT(lastFrame(replay), 600) << "the replay is there";
        RunFolder folder;
        // The tally reveals its lines for 2.5 s and counts up in about 40 frames after the goal.
        RunResult r = runGame(folder, {"--scene", std::string(s.level) + "Pre", "--frames",
                                       std::to_string(lastFrame(replay) + 260), "--set", "trofeu=7"},
                              replay);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_EQ(sceneNames(r), (std::vector<std::string>{"Inicio", std::string(s.level) + "Pre", s.level}))
            << "no death on the way";
        const auto& g = gameGeral(r);
        ASSERT_EQ(g["finalizar"], false) << "the tally has ended";
        EXPECT_EQ(object(r, "TelaFinal")["active"], true) << "the ball reached the goal";
        EXPECT_GT(g["trofeusFase"].get<int>(), g["trofeuMax"].get<int>() / 2) << "the replay collects most trophies";
        EXPECT_GE(g["tempoMax"].get<double>(), g["tempo"].get<double>()) << "finished within the allowance";
        int total = expectedScore(g);
        EXPECT_EQ(g["scoreTotal"], total);
        EXPECT_EQ(r.dump["settings"][s.record], total) << "the record is stored";
        EXPECT_EQ(r.dump["settings"]["fases"], s.number) << "the next level is unlocked";
        EXPECT_EQ(r.dump["settings"]["trofeu"], 7 + g["trofeusFase"].get<int>() + 9 * countMasters(r));
    }
}
