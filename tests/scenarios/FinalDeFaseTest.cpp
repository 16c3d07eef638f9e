// A stage played from start to finish by a replay kept with the tests: the goal ends it,
// the tally scores what the replay achieved and stores the best score and the balance.
#include <fstream>
#include <sstream>

#include "Cenas.h"

using namespace vztest;

namespace {


// The text a label shows. The return converts from JSON, which throws if the value is not a
// string.
std::string text(const RunResult& r, const std::string& label) { return object(r, label)["text"]["text"]; }
}  // namespace

// The starting balance of 100 lets the test tell trophies added to the balance from a balance
// overwritten by the stage's own count.
TEST(FinalDeFase, TheReplayFinishesTheFirstStageAndTheTallyStoresItsResults) {
    RunFolder folder;
    // The ball reaches the goal near frame 4361, so 4600 leaves about 239 frames for the tally to
    // finish.
    RunResult r = runGame(folder, {"--scene", "Est1Fase1Pre", "--frames", "4600", "--set", "trofeu=100"},
                          replayText("est1fase1.txt"));
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    ASSERT_EQ(r.dump["scene"], "Est1Fase1");
    const auto& g = gameGeral(r);
    // While this is still true the tally is running and the score is not final, so the test stops
    // here rather than compare half-counted numbers.
    ASSERT_EQ(g["finalizar"], false) << "the tally has ended";
    EXPECT_EQ(g["inimigosMortos"], g["InimigoMax"]) << "every rival beaten";
    EXPECT_GT(g["trofeusFase"].get<int>(), 5);

    // The expected score is worked out from the dumped results, not written as a number, so a
    // newly recorded replay needs no change here.
    int total = expectedScore(g);
    EXPECT_EQ(g["scoreTotal"], total);
    EXPECT_EQ(r.dump["settings"]["fases"], 1);
    // The folder is new and holds no earlier record, so whatever the replay scores becomes the
    // best.
    EXPECT_EQ(r.dump["settings"]["score1"], total);
    // A master trophy already counts as one in trofeusFase, hence 9 more for each. With 20
    // trophies, one of them a master, the balance would be 100 + 20 + 9 = 129.
    EXPECT_EQ(r.dump["settings"]["trofeu"], 100 + g["trofeusFase"].get<int>() + 9 * countMasters(r)) << "a master trophy is worth ten";

    EXPECT_EQ(object(r, "TelaFinal")["active"], true);
    // The fraction is cut off, not rounded: 125.9 seconds become 125 and show as 02:05.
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
    // The best equals this run's score because there was no higher one to keep; the next test
    // covers that case.
    EXPECT_EQ(text(r, "MaximoFinal"), "Score Máximo: " + std::to_string(total));
    EXPECT_EQ(jogador(r)["morreu"], true) << "the player is frozen";
}

// A best score above what the replay earns must survive both in the settings and on the panel.
TEST(FinalDeFase, AHigherBestScoreIsKeptAndContinuarOpensTheNextEntryScene) {
    RunFolder folder;
    RunResult kept = runGame(folder, {"--scene", "Est1Fase1Pre", "--frames", "4600", "--set", "score1=99999"},
                             replayText("est1fase1.txt"));
    ASSERT_EQ(kept.exitCode, 0) << kept.stderrText;
    EXPECT_EQ(kept.dump["settings"]["score1"], 99999);
    EXPECT_EQ(text(kept, "MaximoFinal"), "Score Máximo: 99999");

    // Continuar is called at 4600, when the tally has ended, and ten more frames let the scene
    // change. The call is joined to the replay's text, which must therefore end with a newline.
    RunResult next = runGame(folder, {"--scene", "Est1Fase1Pre", "--frames", "4610"},
                             replayText("est1fase1.txt") + "4600 call GameGeral.Continuar\n");
    ASSERT_EQ(next.exitCode, 0) << next.stderrText;
    EXPECT_EQ(next.dump["scene"], "Est1Fase2Pre");
}

// Progress and balance are stored when the goal is reached, the best score once the count-up ends.
// The call at 4390 comes about 29 frames after the goal, between the two.
TEST(FinalDeFase, LeavingDuringTheCountUpKeepsProgressAndBalanceButNotTheBest) {
    RunFolder folder;
    // The ball reaches the goal near frame 4361; the count-up ends about 2.5 s + 40 frames later.
    RunResult r = runGame(folder, {"--scene", "Est1Fase1Pre", "--frames", "4400"},
                          replayText("est1fase1.txt") + "4390 call GameGeral.MenuPrincipal\n");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.dump["scene"], "TelaInicial");
    EXPECT_EQ(r.dump["settings"]["fases"], 1);
    // No record was written, as the count-up was cut short.
    EXPECT_EQ(r.dump["settings"]["score1"], 0);
    EXPECT_GT(r.dump["settings"]["trofeu"].get<int>(), 5);
}

// Each run gets its own folder: in a shared one the second would start from the balance and record
// of the first, and the settings could not be compared.
TEST(FinalDeFase, TheGamePlaysTheSameWithoutOnlineServices) {
    RunFolder folder;
    RunResult online = runGame(folder, {"--scene", "Est1Fase1Pre", "--frames", "4600"}, replayText("est1fase1.txt"));
    RunFolder other;
    RunResult offline = runGame(other, {"--scene", "Est1Fase1Pre", "--frames", "4600", "--services", "null"},
                                replayText("est1fase1.txt"));
    ASSERT_EQ(offline.exitCode, 0) << offline.stderrText;
    // Shows that the first run did use the services; otherwise the comparison below would set two
    // equal runs side by side.
    EXPECT_FALSE(online.dump["services"].empty());
    EXPECT_TRUE(offline.dump["services"].empty()) << "the null client records nothing";
    // The whole settings object is compared, so a difference in any stored key fails, not just one
    // in the score.
    EXPECT_EQ(offline.dump["settings"], online.dump["settings"]);
    EXPECT_EQ(gameGeral(offline)["scoreTotal"], gameGeral(online)["scoreTotal"]);
}

// Jump, Space, Enter or the gamepad's south button held from play must not skip the count and
// lose the best score: the panel's buttons take keys only once the result is stored. A finger
// reaches them all along.
TEST(FinalDeFase, ThePanelTakesKeysOnlyOnceTheScoreIsStored) {
    struct Case {
        const char* what;
        std::string script;
        const char* scene;
        bool stored;  // the best score reached the store
    };
    // Ends the stage by a direct call at frame 3, which gives the tally without playing a replay.
    const std::string ends = "3 call GameGeral.FinalDaFase\n";
    // Keys at frames 20 to 150 fall within the count and must leave the scene alone; those at 230
    // come after it. The touch leaves at once, so no best score is stored, and by frame 240 the
    // next stage's entry scene has given way to the level itself. Enter at 230 leaves just ten
    // frames, so the entry scene is still up.
    const Case cases[] = {
        {"Enter while counting", ends + "20 tap Return\n150 tap Return\n", "Est1Fase1", true},
        {"Space while counting", ends + "20 tap Space\n140 tap Space\n", "Est1Fase1", true},
        {"the south button while counting", ends + "20 tap GamepadSouth\n", "Est1Fase1", true},
        {"Right then Jump while counting", ends + "20 tap Right\n22 tap Jump\n", "Est1Fase1", true},
        {"Enter once stored", ends + "230 tap Return\n", "Est1Fase2Pre", true},
        {"Right then Enter once stored", ends + "230 tap Right\n232 tap Return\n", "Est1Fase1Pre", true},
        {"a tap on Próxima while counting", ends + "20 touch 430 590 down\n21 touch 430 590 up\n", "Est1Fase2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunFolder folder;
        // The run starts in the level, not in its entry scene, so Est1Fase1Pre in the dump shows
        // that the stage was restarted from the panel.
        RunResult r = runGame(folder, {"--scene", "Est1Fase1", "--frames", "240"}, c.script);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_EQ(r.dump["scene"], c.scene);
        if (c.stored)
            EXPECT_GT(r.dump["settings"]["score1"].get<int>(), 0);
        else
            EXPECT_EQ(r.dump["settings"]["score1"], 0);
    }
    RunFolder folder;
    // The same script is run for 60 and for 230 frames, giving a look at the panel during the
    // count and after it.
    RunResult counting = runGame(folder, {"--scene", "Est1Fase1", "--frames", "60"}, ends);
    EXPECT_TRUE(counting.dump["focus"].is_null()) << "no focus frame while the tally counts";
    RunResult stored = runGame(folder, {"--scene", "Est1Fase1", "--frames", "230"}, ends);
    EXPECT_EQ(gameGeral(stored)["finalizar"], false);
    // Continuar has the focus first, which is why a lone Enter at 230 goes on to the next stage,
    // while Right moves on to the button that restarts this one.
    EXPECT_EQ(stored.dump["focus"], "GameGeral/Canvas/TelaFinal/Continuar");
}

// The player stays where the goal found him while the panel is up, however long it stays.
TEST(FinalDeFase, ThePlayerStaysFrozenWhereHeStandsBehindThePanel) {
    // Both runs play the same replay; the second merely waits 7400 frames longer, so any
    // difference between them arose behind the panel.
    RunFolder folder;
    RunResult soon = runGame(folder, {"--scene", "Est1Fase1Pre", "--frames", "4600"}, replayText("est1fase1.txt"));
    RunResult later = runGame(folder, {"--scene", "Est1Fase1Pre", "--frames", "12000"}, replayText("est1fase1.txt"));
    ASSERT_EQ(later.exitCode, 0) << later.stderrText;
    // A restart would also put the player somewhere else, so the scene is checked before the
    // positions.
    EXPECT_EQ(later.dump["scene"], "Est1Fase1") << "the stage did not restart behind the panel";
    EXPECT_TRUE(active(later, "TelaFinal"));
    for (int axis : {0, 1})
        EXPECT_NEAR(object(later, "jogador")["position"][axis].get<double>(),
                    object(soon, "jogador")["position"][axis].get<double>(), 0.01)
            << "axis " << axis;
    // Nothing may hurt him during the wait either.
    EXPECT_EQ(jogador(later)["vida"], jogador(soon)["vida"]);
}

// Answering Left Ctrl + R's question over the finished tally goes back to the panel as it was:
// the music stays paused, the balance stays.
TEST(FinalDeFase, TheBalanceQuestionOverTheFinishedPanelLeavesItAsItWas) {
    RunFolder folder;
    // By frame 228 the tally has ended. Left Ctrl goes down first and stays down, R at 230 then
    // opens the question, and Return at 236 gives the answer that has the focus, which keeps the
    // balance.
    RunResult r = runGame(folder, {"--scene", "Est1Fase1", "--frames", "260", "--set", "trofeu=40"},
                          "3 call GameGeral.FinalDaFase\n228 down LeftCtrl\n230 tap R\n236 tap Return\n");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_FALSE(active(r, "TelaZerar"));
    EXPECT_TRUE(active(r, "TelaFinal"));
    // The game's time must run at normal speed once the question is closed, yet the music must not
    // start again with it: the finished panel had paused it.
    EXPECT_EQ(r.dump["timeScale"], 1);
    EXPECT_EQ(object(r, "Musica")["audio"]["paused"], true);
    // The stage was ended at frame 3 with no trophies picked up, so an untouched balance is
    // exactly the 40 it began with.
    EXPECT_EQ(r.dump["settings"]["trofeu"], 40);
}
