// The stages of the second and third stadiums, each played from its entry scene to the
// stored score by a replay kept with the tests. The third stadium's are played with the
// flying kick, which a player has bought by then.
#include <fstream>
#include <sstream>

#include "Cenas.h"

using namespace vztest;

namespace {



struct Estagio {
    const char* cena;
    const char* replay;
    int numero;            // the level number, which the finished stage unlocks
    const char* recorde;   // its best-score key
    int quadros;           // long enough for the goal and the whole tally
    bool voadora = false;  // played with the flying kick bought and chosen
    int vidas = 3;         // lives at the goal: 4 if the replay picked up an extra life (lives lie off the way)
    int mestres = 0;       // master trophies the replay picks up
};

std::ostream& operator<<(std::ostream& os, const Estagio& e) { return os << e.cena; }

class Replay : public ::testing::TestWithParam<Estagio> {};

TEST_P(Replay, BeatsTheStageFromItsEntrySceneAndTheTallyStoresTheScore) {
    const Estagio& e = GetParam();
    RunFolder folder;
    std::vector<std::string> args = {"--scene", std::string(e.cena) + "Pre", "--frames", std::to_string(e.quadros)};
    if (e.voadora) args.insert(args.end(), {"--set", "ataque=2", "--set", "voadora=1"});
    RunResult r = runGame(folder, args, replayText(e.replay));
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    // The physics engine never complains about shipped content (content it would refuse is refused at load).
    EXPECT_EQ(r.stderrText.find("physics: "), std::string::npos) << r.stderrText;
    ASSERT_EQ(r.dump["scene"], e.cena) << "no death sent the player back to the entry scene";
    const auto& g = gameGeral(r);
    ASSERT_EQ(g["finalizar"], false) << "the tally has ended";
    EXPECT_EQ(g["inimigosMortos"], g["InimigoMax"]) << "every rival beaten";
    EXPECT_EQ(g["vidas"], e.vidas) << "without a hit";
    EXPECT_EQ(countMasters(r), e.mestres) << "master trophies picked up";
    int total = expectedScore(g);
    EXPECT_EQ(g["scoreTotal"], total);
    EXPECT_EQ(r.dump["settings"][e.recorde], total);
    EXPECT_EQ(r.dump["settings"]["fases"], e.numero);
}

INSTANTIATE_TEST_SUITE_P(Estadios, Replay,
                         ::testing::Values(Estagio{"Est2Fase1", "est2fase1.txt", 8, "score7", 4100},
                                           Estagio{"Est2Fase2", "est2fase2.txt", 9, "score8", 4950},
                                           Estagio{"Est2Fase3", "est2fase3.txt", 10, "score9", 4900},
                                           Estagio{"Est2Fase4", "est2fase4.txt", 11, "score10", 5000},
                                           Estagio{"Est2Fase5", "est2fase5.txt", 12, "score11", 4600},
                                           Estagio{"Est2Fase6", "est2fase6.txt", 13, "score12", 5000},
                                           Estagio{"Est3Fase1", "est3fase1.txt", 15, "score13", 5400, true},
                                           Estagio{"Est3Fase2", "est3fase2.txt", 16, "score14", 4700, true},
                                           Estagio{"Est3Fase3", "est3fase3.txt", 17, "score15", 4300, true},
                                           Estagio{"Est3Fase4", "est3fase4.txt", 18, "score16", 4500, true},
                                           Estagio{"Est3Fase5", "est3fase5.txt", 19, "score17", 4200},  // with the punch
                                           Estagio{"Est3Fase6", "est3fase6.txt", 20, "score18", 5100, true, 3, 1}),
                         [](const auto& info) { return std::string(info.param.cena); });

/// The events of a replay before `frame`, its comments dropped.
std::string eventsBefore(const std::string& replay, int frame) {
    std::istringstream lines(replay);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        int at;
        if (words >> at && at < frame) kept += line.substr(0, line.find('#')) + "\n";
    }
    return kept;
}

// The replays go straight through and keep three lives (above); a player who leaves the way
// where the stage hints at a secret finds its extra life and gets back. Each detour follows
// the replay up to a frame, then goes its own way.
TEST(Estadios, TheSecondStadiumsExtraLivesLieOffTheWayWithinAFairDetour) {
    struct Desvio {
        const char* cena;
        const char* replay;
        int desde;             // the replay's events before this frame are kept
        const char* caminho;   // the detour's own events
        int quadro;            // when the player should stand at the spot with the life taken
        double xMin, xMax, y;  // where he stands then
    };
    const Desvio desvios[] = {
        // Under the bleachers: from the island, a hop back into the first swim sinks to the
        // hollow under the island; back out into the water, a held stroke climbs to the island.
        {"Est2Fase3", "est2fase3.txt", 2030,
         "2041 up Right\n2071 down Left\n2071 tap Jump\n2111 up Left\n2121 down Right\n2211 up Right\n"
         "2211 down Left\n2256 up Left\n2256 down Jump\n2356 down Right\n",
         2395, 164.0, 170.0, -3.24},
        // The storm: from the step a hop onto the pillar, then back up a ledge four across and two
        // up, onto the stand's roof and along it to its far end.
        {"Est2Fase6", "est2fase6.txt", 936,
         "936 up Right\n936 tap Jump\n946 down Right\n950 up Right\n985 down Left\n988 tap Jump\n"
         "1065 tap Jump\n1291 up Left\n",
         1331, 40.0, 45.0, 3.76},
    };
    for (const Desvio& d : desvios) {
        SCOPED_TRACE(d.cena);
        RunFolder folder;
        RunResult r = runGame(folder, {"--scene", std::string(d.cena) + "Pre", "--frames", std::to_string(d.quadro)},
                              eventsBefore(replayText(d.replay), d.desde) + d.caminho);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        ASSERT_EQ(r.dump["scene"], d.cena);
        EXPECT_EQ(jogador(r)["vida"], 4) << "the extra life is taken";
        const auto& p = object(r, "jogador")["position"];
        EXPECT_GT(p[0].get<double>(), d.xMin);
        EXPECT_LT(p[0].get<double>(), d.xMax);
        EXPECT_NEAR(p[1].get<double>(), d.y, 0.05) << "standing there";
    }
}

}  // namespace
