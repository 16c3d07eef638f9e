// The end-of-level tally: the frozen player, the staged reveal with its ticks, the count-up,
// and what is stored when it ends or when the level is left before.
#include "CenaFase.h"

#include "platform/settings/SettingsStore.h"

using namespace gametest;

namespace {
// Level 2 (key "score2") with 4 trophies, 2 enemies and 3 lives, finished at 1.5 s of 160:
// 60 + 495 + 90 + 2 x (160 - 1) = 963.
constexpr int kTotal = 963;
}  // namespace

// Ends a level with known counts and watches the tally that follows. terminarFase opens the level,
// runs it for 90 frames, sets the counters and calls FinalDaFase, so a best score that should
// already be stored must be set before calling it. Tests then advance by exact frame counts, or
// through ateOFimDoPlacar until finalizar clears, and compare labels, ticks and stored settings.
// timerFinal shows how far the reveal has come and scoreSobe how far the count-up has.
class PlacarTeste : public FaseTeste {
protected:
    void terminarFase(int opcoes = 0) {
        te.settings.setInt("opcoes", opcoes);
        abrir();
        te.frames(90);
        game::GameGeral& g = gameGeral();
        // The balance (77) and the level's own trophies (4) differ on purpose: only the 4 enter
        // the score, as 4 x 15 = 60, and only the 77 is expected under "trofeu".
        g.trofeus = 77;
        g.trofeusFase = 4;
        g.inimigosMortos = 2;
        // A failed assertion returns from this helper alone, so FinalDaFase is then not reached
        // although the calling test carries on.
        ASSERT_EQ(static_cast<int>(g.tempo), 1);
        g.FinalDaFase();
    }
    int tiques() { return te.object("SomPlacar").audio()->plays(); }
};

TEST_F(PlacarTeste, TheTallyFreezesThePlayerAndRevealsItsLinesOneByOneWithTicks) {
    terminarFase();
    struct Marco {
        int quadros;  // frames since the previous mark
        bool tempo, vidas, inimigos, trofeus, score;
        int tiques;
    };
    // The marks lie half a second apart, so each row after the first pins one new line to the half
    // second before it. The gaps add up: row three is read 15 + 30 + 30 = 75 frames into the
    // tally.
    const Marco marcos[] = {
        {15, false, false, false, false, false, 0},  // 0.25 s
        {30, true, false, false, false, false, 1},   // 0.75 s
        {30, true, true, false, false, false, 2},    // 1.25 s
        {30, true, true, true, false, false, 3},     // 1.75 s
        {30, true, true, true, true, false, 4},      // 2.25 s
        {30, true, true, true, true, true, 6},       // 2.75 s: counting up, a tick every 0.2 s
    };
    int agora = 0;
    for (const Marco& m : marcos) {
        te.frames(m.quadros);
        agora += m.quadros;
        SCOPED_TRACE(testing::Message() << agora << " frames into the tally");
        EXPECT_TRUE(te.object("TelaFinal").activeSelf());
        EXPECT_TRUE(jogador().morreu);
        EXPECT_TRUE(musica().paused());
        EXPECT_EQ(rotulo("TempoFinal").enabled, m.tempo);
        EXPECT_EQ(rotulo("VidasFinal").enabled, m.vidas);
        EXPECT_EQ(rotulo("InimigosFinal").enabled, m.inimigos);
        EXPECT_EQ(rotulo("TrofeusFinal").enabled, m.trofeus);
        EXPECT_EQ(rotulo("ScoreFinal").enabled, m.score);
        EXPECT_EQ(tiques(), m.tiques);
    }
    EXPECT_TRUE(gameGeral().finalizar);
    // At 165 frames the count must be strictly between its ends. Its step for 963 is 963 / 40 =
    // 24, and forty such steps make only 960, so it takes one more to cover the total.
    EXPECT_GT(gameGeral().scoreSobe, 0);
    EXPECT_LT(gameGeral().scoreSobe, kTotal);
}

TEST_F(PlacarTeste, TicksStaySilentWhenTheSoundOptionTurnsEffectsOff) {
    terminarFase(2);
    ateOFimDoPlacar();
    // Checked before the ticks, because zero ticks would prove nothing if the tally had not run to
    // its end.
    EXPECT_FALSE(gameGeral().finalizar);
    EXPECT_EQ(tiques(), 0);
}

struct Recorde {
    int antes, depois;
};

class RecordeTeste : public PlacarTeste, public ::testing::WithParamInterface<Recorde> {};

// The stored best goes in before the level opens. Starting from 0 or 500, 963 replaces it; 5000
// stays; a tie at 963 reads the same whether or not it is written again.
TEST_P(RecordeTeste, TheEndOfTheTallyStoresTheBestScoreOnlyWhenBeatenAndTheBalance) {
    te.settings.setInt("score2", GetParam().antes);
    terminarFase();
    ateOFimDoPlacar();
    game::GameGeral& g = gameGeral();
    ASSERT_FALSE(g.finalizar) << "the tally reaches its end";
    EXPECT_EQ(g.scoreTotal, kTotal);
    EXPECT_EQ(g.scoreMaximo, GetParam().depois);
    EXPECT_EQ(te.settings.getInt("score2"), GetParam().depois);
    EXPECT_EQ(te.settings.getInt("trofeu"), 77);
    EXPECT_EQ(te.settings.getInt("fases"), 2);
    EXPECT_EQ(rotulo("TempoFinal").text, "Tempo: 00:01");
    EXPECT_EQ(rotulo("VidasFinal").text, "Vidas: 3/3");
    EXPECT_EQ(rotulo("InimigosFinal").text, "Inimigos: 2/5");
    EXPECT_EQ(rotulo("TrofeusFinal").text, "Troféus: 4/10");
    EXPECT_EQ(rotulo("ScoreFinal").text, "Score: " + std::to_string(kTotal));
    EXPECT_EQ(rotulo("MaximoFinal").text, "Score Máximo: " + std::to_string(GetParam().depois));
    EXPECT_TRUE(jogador().morreu) << "the player stays frozen on the panel";
    EXPECT_TRUE(musica().paused());
}

INSTANTIATE_TEST_SUITE_P(Antes, RecordeTeste,
                         ::testing::Values(Recorde{0, kTotal}, Recorde{500, kTotal}, Recorde{kTotal, kTotal},
                                           Recorde{5000, 5000}));

TEST_F(PlacarTeste, LeavingBeforeTheCountUpEndsKeepsTheUnlockAndBalanceButNotTheBest) {
    te.settings.setInt("score2", 100);
    terminarFase();
    // 155 frames fall between two marks of the reveal test: at 135 the score line is still hidden
    // and at 165 the count is still running. The level is therefore left with the best score not
    // yet stored.
    te.frames(155);
    ASSERT_TRUE(gameGeral().finalizar);
    gameGeral().Reset();
    te.frames(1);
    EXPECT_EQ(te.engine->currentSceneName(), "FasePre");
    EXPECT_EQ(te.settings.getInt("fases"), 2);
    EXPECT_EQ(te.settings.getInt("trofeu"), 77);
    EXPECT_EQ(te.settings.getInt("score2"), 100);
}

TEST_F(PlacarTeste, TheCountUpGoesOnWhilePausedButTheRevealWaits) {
    terminarFase();
    te.frames(45);
    gameGeral().Pause();
    // After 45 frames the time line is out and the lives line is next. Sixty paused frames would
    // be ample to reveal it if the timer kept running.
    float revelado = gameGeral().timerFinal;
    te.frames(60);
    EXPECT_FLOAT_EQ(gameGeral().timerFinal, revelado);
    EXPECT_FALSE(rotulo("VidasFinal").enabled);
    gameGeral().DesPause();
    while (gameGeral().scoreSobe == 0) te.frames(1);
    // Pausing only once scoreSobe has left 0 puts this second pause inside the count-up whatever
    // the exact frame of its first step.
    gameGeral().Pause();
    ateOFimDoPlacar(100);
    EXPECT_FALSE(gameGeral().finalizar) << "the count-up and the storing step need no running time";
    EXPECT_EQ(te.settings.getInt("score2"), kTotal);
}

// A total below 40 would give a count-up step of 0; the step is at least 1 so even such a
// level (here one without a player, so no lives) reaches the end of its tally.
TEST_F(FaseTeste, ASmallTotalStillReachesTheEndOfTheTally) {
    abrir({.proximaFase = 3, .tempoMax = 10, .comJogador = false});
    te.frames(90);
    gameGeral().trofeusFase = 1;
    gameGeral().FinalDaFase();
    ateOFimDoPlacar();
    EXPECT_FALSE(gameGeral().finalizar);
    // One trophy gives 15 and the 10 - 1 = 9 whole seconds left give 18, so the total is 33. The
    // plain step 33 / 40 would be 0.
    EXPECT_EQ(gameGeral().scoreTotal, 15 + 2 * 9);
    EXPECT_EQ(te.settings.getInt("score3"), 33);
    EXPECT_EQ(rotulo("ScoreFinal").text, "Score: 33");
}
