// The player's animation parameters and the damage blink.
#include <cmath>

#include "CenaAnim.h"

using namespace gametest;

TEST(PiscarTeste, EachStepOfTheBlinkEndsOnItsLimitAndNothingChangesBeforeItStarts) {
    struct Caso {
        float t;
        std::optional<bool> visivel;
    };
    const Caso casos[] = {{-0.1f, std::nullopt}, {0.0f, std::nullopt}, {0.01f, false}, {0.3f, false},
                          {0.31f, true},         {0.6f, true},         {0.61f, false}, {0.9f, false},
                          {0.91f, true},         {1.2f, true},         {1.21f, false}, {1.5f, false}};
    for (const Caso& c : casos) EXPECT_EQ(game::visivelNoPiscar(c.t), c.visivel) << "t = " << c.t;
}

TEST_F(AnimTeste, AHitHidesAndShowsTheCharacterInSteps0_3SecondsLongAndEndsVisible) {
    abrirComAtaque();
    te.frames(5);
    jogador().DanoJogador();
    // Frame k after the hit: the blink clock reads k/60 s. Samples keep clear of the step edges.
    struct Amostra {
        int quadro;
        bool visivel;
    };
    const Amostra amostras[] = {{1, false},  {10, false}, {17, false}, {19, true},  {30, true},  {35, true},
                                {37, false}, {45, false}, {53, false}, {55, true},  {65, true},  {71, true},
                                {73, false}, {80, false}, {89, false}, {91, true},  {120, true}};
    int quadro = 0;
    for (const Amostra& a : amostras) {
        te.frames(a.quadro - quadro);
        quadro = a.quadro;
        EXPECT_EQ(sprite().visible, a.visivel) << "frame " << a.quadro << " of the blink";
    }
    EXPECT_FALSE(animJogador().jogadorAtacado) << "the latch ends with the blink";
    EXPECT_EQ(animJogador().timerImortal, 0);
    EXPECT_EQ(jogador().vida, 2);

    jogador().DanoJogador();
    te.frames(1);
    EXPECT_FALSE(sprite().visible) << "a later hit blinks again";
}

struct Movimento {
    const char* nome;
    bool agua, chao;
    float movimento;  // with the player's speed 4 on land and 2 in deep water
    bool correndo, nadando, pulando;
};

class MovimentoTeste : public AnimTeste, public ::testing::WithParamInterface<Movimento> {};

// Before the pool is switched on the player runs at full speed in the air, so "Correndo" and
// "Pulando" are set; in deep water they must keep those values.
TEST_P(MovimentoTeste, RunningNeedsMoreThan0_2AndAnyHorizontalSpeedSwims) {
    const Movimento& m = GetParam();
    abrirComAtaque();
    mover(1);
    te.frames(2);
    ASSERT_TRUE(anim().getBool("Correndo"));
    if (m.agua) mergulhar();
    if (m.chao) ligar("Chao");
    mover(m.movimento);
    te.frames(3);
    EXPECT_EQ(anim().getBool("Correndo"), m.correndo);
    EXPECT_EQ(anim().getBool("Nadando"), m.nadando);
    EXPECT_EQ(anim().getBool("Pulando"), m.pulando);
    EXPECT_EQ(anim().getBool("Agua"), m.agua);
}

INSTANTIATE_TEST_SUITE_P(Velocidades, MovimentoTeste,
                         ::testing::Values(Movimento{"parado", false, true, 0, false, false, false},
                                           Movimento{"exatos0_2", false, true, 0.05f, false, false, false},
                                           Movimento{"exatos0_2AEsquerda", false, true, -0.05f, false, false, false},
                                           Movimento{"correndo", false, true, 0.06f, true, false, false},
                                           Movimento{"correndoAEsquerda", false, true, -0.06f, true, false, false},
                                           Movimento{"noAr", false, false, 0.5f, true, false, true},
                                           Movimento{"nadandoDevagar", true, false, 0.001f, true, true, true},
                                           Movimento{"nadandoAEsquerda", true, false, -0.001f, true, true, true},
                                           Movimento{"boiando", true, false, 0, true, false, true}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(AnimTeste, LeavingTheWaterClearsItsFlag) {
    abrirComAtaque();
    mergulhar();
    ASSERT_TRUE(anim().getBool("Agua"));
    ligar("Lago", false);
    te.frames(2);
    ASSERT_FALSE(jogador().naAgua);
    EXPECT_FALSE(anim().getBool("Agua"));
}

struct Golpe {
    const char* nome;
    int ataque;
    bool agua, morreu, tecla;  // tecla: F held instead of the touch button A
    size_t socadas;            // "Socando" fired within 50 frames of the press
};

class GolpeTeste : public AnimTeste, public ::testing::WithParamInterface<Golpe> {};

// The press comes after both animation cooldowns have run out, so only the attack kind, the
// water, the player's state and the kind of press decide.
TEST_P(GolpeTeste, OnlyAPunchOrThrowOnLandFiresTheAttackAnimation) {
    const Golpe& g = GetParam();
    abrirComAtaque(g.ataque);
    te.frames(70);
    ASSERT_TRUE(animJogador().podeSocar && animJogador().podeFogo);
    if (g.agua) mergulhar();
    jogador().morreu = g.morreu;
    std::function<void(vz::Input&)> tecla;
    if (g.tecla)
        tecla = [](vz::Input& input) { input.setKey(vz::Key::F, true); };
    else
        apertar("BotaoADown");
    EXPECT_EQ(socadas(50, tecla).size(), g.socadas);
}

INSTANTIATE_TEST_SUITE_P(Ataques, GolpeTeste,
                         ::testing::Values(Golpe{"socoSegurado", 0, false, false, false, 2},
                                           Golpe{"socoTecla", 0, false, false, true, 1},
                                           Golpe{"fogoSegurado", 1, false, false, false, 1},
                                           Golpe{"fogoTecla", 1, false, false, true, 1},
                                           Golpe{"voadora", 2, false, false, false, 0},
                                           Golpe{"socoNaAgua", 0, true, false, false, 0},
                                           Golpe{"fogoNaAgua", 1, true, false, false, 0},
                                           Golpe{"voadoraNaAgua", 2, true, false, false, 0},
                                           Golpe{"socoMorto", 0, false, true, false, 0},
                                           Golpe{"fogoMorto", 1, false, true, false, 0}),
                         [](const auto& info) { return std::string(info.param.nome); });

struct Recarga {
    int ataque;
    float segundos;
};

class RecargaTeste : public AnimTeste, public ::testing::WithParamInterface<Recarga> {};

// Both animation flags start down, so A held from the start of the level fires the attack
// animation only once its own cooldown has run out, and then once per cooldown.
TEST_P(RecargaTeste, NoAttackAnimationBeforeTheFirstCooldownOfTheLevel) {
    const Recarga& r = GetParam();
    abrirComAtaque(r.ataque);
    apertar("BotaoADown");
    std::vector<float> tempos = socadas(150);
    ASSERT_GE(tempos.size(), 2u);
    const float quadro = 1.0f / 60;
    EXPECT_GT(tempos[0], r.segundos);
    EXPECT_LE(tempos[0], r.segundos + 2.5f * quadro);
    // The clock restarts in the frame of the trigger, so later ones come a cooldown apart.
    EXPECT_NEAR(tempos[1] - tempos[0], r.segundos, 1.5f * quadro);
}

INSTANTIATE_TEST_SUITE_P(Ataques, RecargaTeste, ::testing::Values(Recarga{0, 0.6f}, Recarga{1, 1.0f}),
                         [](const auto& info) { return info.param.ataque == 0 ? "soco" : "fogo"; });

TEST_F(AnimTeste, TheKickFlagFollowsTheKickWhileItHits) {
    abrirComAtaque(2);
    apertar("BotaoADown");
    const auto& chute = te.behaviour<game::Voadora>("Voadora");
    int chutando = 0, parado = 0;
    for (int i = 0; i < 60; ++i) {
        te.frames(1);
        EXPECT_EQ(anim().getBool("Voadora"), chute.chutando) << "frame " << i;
        (chute.chutando ? chutando : parado)++;
    }
    EXPECT_GT(chutando, 20) << "about 0.5 s of kicking";
    EXPECT_GT(parado, 20);
}
