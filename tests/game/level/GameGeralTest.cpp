// The level controller: totals loaded at the start, the HUD and its clock, pause, the ways
// out of the level and the trophy balance they store, the Ctrl+R reset, the unlock.
#include "CenaFase.h"

#include "platform/settings/SettingsStore.h"

using namespace gametest;

// The balance is stored before `abrir()` because the controller takes its total from the settings
// when the level loads. The lives take another path: the test changes the player's `vida`, and one
// frame later both the controller's copy and the label must have followed it.
TEST_F(FaseTeste, TheStartLoadsTheTotalsAndTheHudShowsThem) {
    te.settings.setInt("trofeu", 12);
    abrir();
    te.frames(1);
    EXPECT_EQ(gameGeral().trofeus, 12);
    EXPECT_EQ(rotulo("Trofeus").text, "12");
    EXPECT_EQ(rotulo("Vidas").text, "3");
    jogador().vida = 5;
    te.frames(1);
    EXPECT_EQ(gameGeral().vidas, 5);
    EXPECT_EQ(rotulo("Vidas").text, "5");
}

// Each case needs its own engine, as the choice must be in the settings before the scene starts.
// Choice 0 shows `torcedor`; 1 and 2 both show `mito`, and the other object must be inactive.
TEST(FasePersonagem, TheChosenCharacterIsShown) {
    struct Caso {
        int personagem;
        bool torcedor, mito;
    };
    for (const Caso& c : {Caso{0, true, false}, Caso{1, false, true}, Caso{2, false, true}}) {
        vztest::TestEngine te{game::behaviours()};
        te.settings.setInt("personagem", c.personagem);
        te.content.buildOrder({"Fase"});
        te.content.scene("Fase", cenaFase({}));
        te.start();
        EXPECT_EQ(te.object("torcedor").activeSelf(), c.torcedor) << "personagem " << c.personagem;
        EXPECT_EQ(te.object("mito").activeSelf(), c.mito) << "personagem " << c.personagem;
    }
}

TEST(FaseRecorde, OnlyTheEighteenStagesHaveABestScoreKey) {
    struct Caso {
        int proximaFase, scoreMaximo;
    };
    // Levels 7, 14 and 21 have no score, so the key number drops by one for each of them already
    // passed: level 8 reads score7 (1007), level 15 reads score13 (1013) and level 20 reads
    // score18 (1018). Levels outside 1 to 21 must give 0.
    const Caso casos[] = {{1, 1001},  {6, 1006}, {7, 0},  {8, 1007}, {13, 1012}, {14, 0},
                          {15, 1013}, {20, 1018}, {21, 0}, {0, 0},    {22, 0},    {-3, 0}};
    for (const Caso& c : casos) {
        vztest::TestEngine te{game::behaviours()};
        // Every key holds a different value, so the number read back tells which key the level
        // used.
        for (int n = 1; n <= 18; ++n) te.settings.setInt("score" + std::to_string(n), 1000 + n);
        te.content.buildOrder({"Fase"});
        te.content.scene("Fase", cenaFase({.proximaFase = c.proximaFase}));
        te.start();
        EXPECT_EQ(te.behaviour<game::GameGeral>("GameGeral").scoreMaximo, c.scoreMaximo)
            << "level " << c.proximaFase;
    }
}

TEST_F(FaseTeste, TheClockStopsWhenThePlayerIsDeadOrFrozen) {
    abrir();
    // Ninety frames make about 1.5 seconds, and the label drops the fraction: 00:01.
    te.frames(90);
    EXPECT_EQ(rotulo("Tempo").text, "Tempo 00:01");
    float tempo = gameGeral().tempo;
    EXPECT_NEAR(tempo, 1.5f, 0.05f);
    jogador().morreu = true;
    // Another 60 frames would bring the clock to about 2.5 seconds and the label to 00:02 if death
    // did not stop it.
    te.frames(60);
    EXPECT_FLOAT_EQ(gameGeral().tempo, tempo);
    EXPECT_EQ(rotulo("Tempo").text, "Tempo 00:01");
    EXPECT_EQ(gameGeral().minutos, "00");
    EXPECT_EQ(gameGeral().segundos, "01");
}

struct Pausa {
    int opcoes;
    bool musicaParada;  // the music is paused from the level's load on, and again after resuming
};

class PausaTeste : public FaseTeste, public ::testing::WithParamInterface<Pausa> {};

TEST_P(PausaTeste, PauseStopsTimeAndMusicAndResumingRestartsMusicOnlyWhenAllowed) {
    te.settings.setInt("opcoes", GetParam().opcoes);
    abrir();
    // Checked before a further frame runs, so music that starts and is silenced a frame later
    // would fail here.
    EXPECT_EQ(musica().paused(), GetParam().musicaParada) << "on the frame the level loads";
    te.frames(1);
    EXPECT_EQ(musica().paused(), GetParam().musicaParada);
    gameGeral().Pause();
    EXPECT_EQ(te.engine->time().timeScale(), 0);
    EXPECT_TRUE(te.object("TelaPause").activeSelf());
    EXPECT_TRUE(musica().paused());
    // Frames go on running while the time scale is 0, so the pause has to last until `DesPause`
    // ends it.
    te.frames(5);
    gameGeral().DesPause();
    EXPECT_EQ(te.engine->time().timeScale(), 1);
    EXPECT_FALSE(te.object("TelaPause").activeSelf());
    // With `opcoes` 1 or 3 the music was already paused before the panel opened, and resuming must
    // not start it.
    EXPECT_EQ(musica().paused(), GetParam().musicaParada);
}

INSTANTIATE_TEST_SUITE_P(Opcoes, PausaTeste,
                         ::testing::Values(Pausa{0, false}, Pausa{1, true}, Pausa{2, false}, Pausa{3, true}));

struct Saida {
    const char* operacao;
    const char* cena;  // the scene loaded afterwards
    bool sai;          // quits the application
};

class SaidaTeste : public FaseTeste, public ::testing::WithParamInterface<Saida> {};

TEST_P(SaidaTeste, EveryWayOutStoresTheTrophyBalanceAndRestartsTime) {
    const Saida& s = GetParam();
    abrir();
    te.frames(1);
    gameGeral().trofeus = 42;
    // Leaving from the paused state is what gives the time scale check at the end its meaning: it
    // stands at 0 when the operation runs.
    gameGeral().Pause();
    // The operation is queued by object and method name, and the next frame carries it out.
    te.engine->queueCalls({std::string("GameGeral.") + s.operacao});
    te.frames(1);
    // Quitting loads no other scene, so `Fase` is still the current one, and the balance is read
    // after the shutdown.
    if (s.sai) {
        EXPECT_TRUE(te.engine->quitRequested());
        te.engine->shutdown();
    }
    EXPECT_EQ(te.engine->currentSceneName(), s.cena);
    EXPECT_EQ(te.settings.getInt("trofeu"), 42);
    EXPECT_EQ(te.engine->time().timeScale(), 1) << "a level left while paused must not freeze the next scene";
}

INSTANTIATE_TEST_SUITE_P(Botoes, SaidaTeste,
                         ::testing::Values(Saida{"Continuar", "Proxima", false}, Saida{"Reset", "FasePre", false},
                                           Saida{"MenuPrincipal", "TelaInicial", false}, Saida{"Sair", "Fase", true}),
                         [](const auto& info) { return std::string(info.param.operacao); });

// Left Ctrl + R wipes the balance only after the player says yes: the question stops the game
// like the pause panel, Não leaves everything as it was.
TEST_F(FaseTeste, LeftCtrlWithRAsksBeforeZeroingTheBalance) {
    struct Caso {
        bool ctrl, r, pergunta;
        // A pointer to the controller's method lets one loop give either answer; null leaves the
        // question open.
        void (game::GameGeral::*resposta)();  // the answer, or null
        const char* nome;
        int trofeus;
    };
    const Caso casos[] = {
        {false, true, false, nullptr, "", 30},
        {true, false, false, nullptr, "", 30},
        {true, true, true, nullptr, "no answer yet", 30},
        {true, true, true, &game::GameGeral::NaoZerar, "Não", 30},
        {true, true, true, &game::GameGeral::ZerarTrofeus, "Sim", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "ctrl " << c.ctrl << ", r " << c.r << ", " << c.nome);
        // This engine hides the fixture's own `te`, so no case inherits the balance, the open
        // panel or the stopped time of the one before.
        vztest::TestEngine te{game::behaviours()};
        te.settings.setInt("trofeu", 30);
        te.content.buildOrder({"Fase"});
        te.content.scene("Fase", cenaFase({}));
        te.start();
        te.frames(1);
        // A count for this stage, distinct from the stored balance: even a yes, which takes
        // `trofeus` from 30 to 0, must leave it at 3.
        te.behaviour<game::GameGeral>("GameGeral").trofeusFase = 3;
        te.frames(1, [&](vz::Input& in) {
            in.setKey(vz::Key::LeftCtrl, c.ctrl);
            in.setKey(vz::Key::R, c.r);
        });
        // The keys are let go before the checks, so the question must stay open without them being
        // held.
        te.frames(1, [](vz::Input& in) {
            in.setKey(vz::Key::LeftCtrl, false);
            in.setKey(vz::Key::R, false);
        });
        EXPECT_EQ(te.object("TelaZerar").activeSelf(), c.pergunta);
        EXPECT_EQ(te.engine->time().timeScale(), c.pergunta ? 0 : 1);
        game::GameGeral& g = te.behaviour<game::GameGeral>("GameGeral");
        if (c.resposta) {
            (g.*c.resposta)();
            te.frames(1);
            EXPECT_FALSE(te.object("TelaZerar").activeSelf());
            EXPECT_EQ(te.engine->time().timeScale(), 1) << "play goes on";
        }
        EXPECT_EQ(g.trofeus, c.trofeus);
        EXPECT_EQ(g.trofeusFase, 3);
    }
}

// The result is the larger of the stored unlock and the level: 6 with level 7 gives 7, while 9
// with level 7 stays 9 and 0 with level -1 stays 0. Only levels 7, 14 and 21 end without starting
// the tally.
TEST_F(FaseTeste, TheStoredUnlockOnlyEverRises) {
    struct Caso {
        int fasesAntes, proximaFase, fasesDepois;
        bool placar;  // the tally starts
    };
    const Caso casos[] = {{0, 1, 1, true},    {4, 2, 4, true},    {6, 7, 7, false},  {9, 7, 9, false},
                          {13, 14, 14, false}, {20, 21, 21, false}, {21, 22, 22, true}, {0, -1, 0, true},
                          // multiples of 7 outside the table are stages to tally, not bosses
                          {0, 0, 0, true},     {0, 28, 28, true},   {0, -7, 0, true}};
    abrir();
    for (const Caso& c : casos) {
        game::GameGeral& g = gameGeral();
        // All cases share one opened level, so what the previous call left must be reset; a
        // `finalizar` still true would fail the next boss case.
        g.finalizar = false;
        g.faseDesb = c.fasesAntes;
        g.proximaFase = c.proximaFase;
        // The setting and the controller's `faseDesb` start out equal, and both are checked
        // afterwards, so neither may be raised without the other.
        te.settings.setInt("fases", c.fasesAntes);
        g.FinalDaFase();
        EXPECT_EQ(te.settings.getInt("fases"), c.fasesDepois) << "level " << c.proximaFase << " after " << c.fasesAntes;
        EXPECT_EQ(g.faseDesb, c.fasesDepois);
        EXPECT_EQ(g.finalizar, c.placar) << "level " << c.proximaFase;
    }
}
