// The first stadium's stages, each finished by its replay kept with the tests: from the entry
// scene to the goal, the tally's score stored as the stage's record and the next level unlocked.
// The replays are recorded by tools/levels/replays.py.
#include <fstream>
#include <sstream>

#include "Cenas.h"

using namespace vztest;

namespace {
struct Stage {
    const char* replay;
    const char* level;
    int number;           ///< proximaFase
    const char* record;   ///< its best-score key
    int masters = 0;      ///< master trophies the replay picks up
};

const Stage kStages[] = {
    {"est1fase1.txt", "Est1Fase1", 1, "score1", 1},   // the tutorial's master trophy, up the stairs
    {"est1fase2.txt", "Est1Fase2", 2, "score2"},
    {"est1fase3.txt", "Est1Fase3", 3, "score3"},
    {"est1fase4.txt", "Est1Fase4", 4, "score4"},
    {"est1fase5.txt", "Est1Fase5", 5, "score5"},
    {"est1fase6.txt", "Est1Fase6", 6, "score6", 1},   // the gauntlet's hidden master trophy too
};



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
        // Each replay is a clean run: a referee's card or an old man's cane would cost a life, and
        // a referee stands until his second punch.
        EXPECT_EQ(g["vidas"], 3) << "no hit taken on the way";
        EXPECT_EQ(g["inimigosMortos"], g["InimigoMax"]) << "every rival beaten";
        int total = expectedScore(g);
        EXPECT_EQ(g["scoreTotal"], total);
        EXPECT_EQ(r.dump["settings"][s.record], total) << "the record is stored";
        EXPECT_EQ(r.dump["settings"]["fases"], s.number) << "the next level is unlocked";
        EXPECT_EQ(countMasters(r), s.masters) << "master trophies picked up";
        EXPECT_EQ(g["inimigosMortos"], g["InimigoMax"]) << "every rival beaten";
        EXPECT_EQ(r.dump["settings"]["trofeu"], 7 + g["trofeusFase"].get<int>() + 9 * countMasters(r));
    }
}
