// A stage played from start to finish by a replay kept with the tests: the goal ends it,
// the tally scores what the replay achieved and stores the best score and the balance.
#include <fstream>
#include <sstream>

#include "Cenas.h"

using namespace vztest;

namespace {


// The JSON value converts to std::string on return, which throws if the label holds no string.
std::string text(const RunResult& r, const std::string& label) { return object(r, label)["text"]["text"]; }
}  // namespace

// The starting balance of 100 shows that the stage's trophies are added to what the player already
// had instead of replacing it.
TEST(FinalDeFase, TheReplayFinishesTheFirstStageAndTheTallyStoresItsResults) {
    RunFolder folder;
    // With the goal reached near frame 4361, 4600 frames leave about 239 for the tally to finish.
    RunResult r = runGame(folder, {"--scene", "Est1Fase1Pre", "--frames", "4600", "--set", "trofeu=100"},
                          replayText("est1fase1.txt"));
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    ASSERT_EQ(r.dump["scene"], "Est1Fase1");
    const auto& g = gameGeral(r);
    // An assertion, because the totals and labels below would be read in mid-count if the tally
    // were still running.
    ASSERT_EQ(g["finalizar"], false) << "the tally has ended";
    EXPECT_EQ(g["inimigosMortos"], g["InimigoMax"]) << "every rival beaten";
    EXPECT_GT(g["trofeusFase"].get<int>(), 5);

    // The expected total is worked out from the counters in the dump, not hard-coded, so it
    // follows whatever the replay achieved.
    int total = expectedScore(g);
    EXPECT_EQ(g["scoreTotal"], total);
    EXPECT_EQ(r.dump["settings"]["fases"], 1);
    EXPECT_EQ(r.dump["settings"]["score1"], total);
    // A master trophy is already counted once in trofeusFase, so nine more make ten: 20 trophies
    // with one master among them give 100 + 20 + 9 = 129.
    EXPECT_EQ(r.dump["settings"]["trofeu"], 100 + g["trofeusFase"].get<int>() + 9 * countMasters(r)) << "a master trophy is worth ten";

    EXPECT_EQ(object(r, "TelaFinal")["active"], true);
    // The cast drops the fraction before the split into minutes and seconds, so 75.9 s reads as
    // 01:15.
    int tempo = static_cast<int>(g["tempo"].get<double>());
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d", tempo / 60, tempo % 60);
    EXPECT_EQ(text(r, "TempoFinal"), std::string("Tempo: ") + clock);
    EXPECT_EQ(text(r, "VidasFinal"), "Vidas: " + std::to_string(g["vidas"].get<int>()) + "/3");
    EXPECT_EQ(text(r, "InimigosFinal"), "Inimigos: " + std::to_string(g["inimigosMortos"].get<int>()) + "/" +
                                            std::to_string(g["InimigoMax"].get<int>()));
    EXPECT_EQ(text(r, "TrofeusFinal"), "Troféus: " + std::to_string(g["trofeusFase"].get<int>()) + "/" +
                                           std::to_string(g["trofeuMax"].get<int>()));
    EXPECT_EQ(text(r, "ScoreFinal"), "Score: " + std::to_string(total));
    // The folder is fresh and no score1 was set, so this run's total is also the best score.
    EXPECT_EQ(text(r, "MaximoFinal"), "Score Máximo: " + std::to_string(total));
    EXPECT_EQ(jogador(r)["morreu"], true) << "the player is frozen";
}

// The preset record has to exceed anything the replay can score, or the first half would prove
// nothing.
TEST(FinalDeFase, AHigherBestScoreIsKeptAndContinuarOpensTheNextEntryScene) {
    RunFolder folder;
    RunResult kept = runGame(folder, {"--scene", "Est1Fase1Pre", "--frames", "4600", "--set", "score1=99999"},
                             replayText("est1fase1.txt"));
    ASSERT_EQ(kept.exitCode, 0) << kept.stderrText;
    EXPECT_EQ(kept.dump["settings"]["score1"], 99999);
    EXPECT_EQ(text(kept, "MaximoFinal"), "Score Máximo: 99999");

    // Continuar is called at frame 4600, once the tally is over, and the ten extra frames give the
    // next entry scene time to load. The call is appended straight to the replay, whose text must
    // therefore end with a newline.
    RunResult next = runGame(folder, {"--scene", "Est1Fase1Pre", "--frames", "4610"},
                             replayText("est1fase1.txt") + "4600 call GameGeral.Continuar\n");
    ASSERT_EQ(next.exitCode, 0) << next.stderrText;
    EXPECT_EQ(next.dump["scene"], "Est1Fase2Pre");
}

// MenuPrincipal is called at frame 4390, about 29 frames after the goal and well before the
// count-up ends. By then the unlocked level and the trophies are stored, but the record is not.
TEST(FinalDeFase, LeavingDuringTheCountUpKeepsProgressAndBalanceButNotTheBest) {
    RunFolder folder;
    // The ball reaches the goal near frame 4361; the count-up ends about 2.5 s + 40 frames later.
    RunResult r = runGame(folder, {"--scene", "Est1Fase1Pre", "--frames", "4400"},
                          replayText("est1fase1.txt") + "4390 call GameGeral.MenuPrincipal\n");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.dump["scene"], "TelaInicial");
    EXPECT_EQ(r.dump["settings"]["fases"], 1);
    // Nothing set score1 beforehand, so 0 means that no record was written.
    EXPECT_EQ(r.dump["settings"]["score1"], 0);
    EXPECT_GT(r.dump["settings"]["trofeu"].get<int>(), 5);
}

TEST(FinalDeFase, TheGamePlaysTheSameWithoutOnlineServices) {
    RunFolder folder;
    RunResult online = runGame(folder, {"--scene", "Est1Fase1Pre", "--frames", "4600"}, replayText("est1fase1.txt"));
    // A second folder keeps the first run's save out of this one; a carried-over balance would
    // make the settings differ.
    RunFolder other;
    RunResult offline = runGame(other, {"--scene", "Est1Fase1Pre", "--frames", "4600", "--services", "null"},
                                replayText("est1fase1.txt"));
    ASSERT_EQ(offline.exitCode, 0) << offline.stderrText;
    // Shows that the default run really used a recording client, so the comparison covers two
    // different setups.
    EXPECT_FALSE(online.dump["services"].empty());
    EXPECT_TRUE(offline.dump["services"].empty()) << "the null client records nothing";
    // The whole settings object is compared, so a difference in any stored key fails the test, not
    // just one in the score.
    EXPECT_EQ(offline.dump["settings"], online.dump["settings"]);
    EXPECT_EQ(gameGeral(offline)["scoreTotal"], gameGeral(online)["scoreTotal"]);
}
