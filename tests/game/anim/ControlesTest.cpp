// The on-screen buttons: the arrows ramp the player's input like a stick, A and B are held.
#include "CenaAnim.h"

using namespace gametest;

namespace {
// At 0.05 a frame, 17 frames leave the ramp at 0.85, just under the 0.9 where it snaps to full.
constexpr float kPasso = 3.0f / 60;  // the ramp's step in one frame of 1/60 s

void segurarTecla(vz::Input& input, vz::Key tecla) { input.setKey(tecla, true); }
}  // namespace

// One arrow under test. Readings are multiplied by sentido, so the same checks serve left (-1) and
// right (1).
struct Seta {
    const char* nome;
    const char* aperta;
    const char* solta;
    float sentido;
    vz::Key teclaContraria;  // held on the keyboard throughout, to see when the axis is read
};

class SetaTeste : public AnimTeste, public ::testing::WithParamInterface<Seta> {
protected:
    float sentido() const { return GetParam().sentido; }
    /// Runs n frames with the keyboard pushing the other way.
    void frames(int n) {
        te.frames(n, [tecla = GetParam().teclaContraria](vz::Input& input) { segurarTecla(input, tecla); });
    }
};

TEST_P(SetaTeste, AnArrowRampsToFullInAbout0_3SecondsAndBackUntilTheAxisTakesOver) {
    const Seta& s = GetParam();
    abrirComAtaque();
    // Movement the other way comes first, so the 0 checked below can only come from the press.
    mover(-sentido() * 0.7f);
    apertar(s.aperta);
    EXPECT_EQ(jogador().movimento, 0) << "a press starts the ramp from 0";

    // Six steps of 0.05 give 0.3 towards the arrow; had the opposite key been read, the sign would
    // differ.
    frames(6);
    EXPECT_NEAR(jogador().movimento, sentido() * 6 * kPasso, 1e-4) << "the keyboard is ignored";
    EXPECT_TRUE(jogador().andandoMobile);
    frames(11);
    EXPECT_LT(jogador().movimento * sentido(), 0.9f);
    frames(3);
    EXPECT_EQ(jogador().movimento, sentido()) << "snaps to full past 0.9";
    EXPECT_FLOAT_EQ(jogador().corpo->velocity().x, sentido() * 4);

    te.engine->time().setTimeScale(0);
    frames(10);
    EXPECT_EQ(jogador().movimento, sentido()) << "nothing moves while paused";
    te.engine->time().setTimeScale(1);

    apertar(s.solta);
    frames(10);
    EXPECT_NEAR(jogador().movimento, sentido() * (1 - 10 * kPasso), 1e-4);
    EXPECT_TRUE(jogador().andandoMobile);
    bool passouDoZero = false;
    // The 10 frames above left 0.5 and these 8 bring it to about 0.1, where the ramp hands over.
    // Looking after every single frame catches a crossing that one check at the end could miss.
    for (int i = 0; i < 8; ++i) {
        frames(1);
        passouDoZero = passouDoZero || jogador().movimento * sentido() <= 0;
    }
    EXPECT_FALSE(passouDoZero) << "the return ramp stops short of zero";
    frames(3);
    EXPECT_FALSE(jogador().andandoMobile) << "within 0.1 of zero the axis takes over";
    EXPECT_FALSE(controles().soltEsq || controles().soltDir);
    EXPECT_LT(jogador().movimento * sentido(), 0) << "the keyboard now drives the player";
}

TEST_P(SetaTeste, PressingAnArrowWhileTheOtherReturnsRestartsFromZeroWithoutCrossingOver) {
    const Seta& s = GetParam();
    const bool esquerda = s.sentido < 0;
    abrirComAtaque();
    apertar(esquerda ? "BotaoDireitaDown" : "BotaoEsquerdaDown");
    // This calls te.frames, not the fixture's own frames, because no key may be held: the checks
    // below need the axis to read 0. 25 frames are more than the 20 steps of a full ramp.
    te.frames(25);
    ASSERT_EQ(jogador().movimento, -sentido());
    // No frame runs between release and press, so both ramps are live in the next one.
    apertar(esquerda ? "BotaoDireitaUp" : "BotaoEsquerdaUp");
    apertar(s.aperta);

    // The return ramp of the released arrow sees a value near zero and hands over to the
    // axis; the held arrow takes the input back in the next frame.
    te.frames(1);
    EXPECT_NEAR(jogador().movimento, sentido() * kPasso, 1e-6);
    EXPECT_FALSE(jogador().andandoMobile);
    te.frames(1);
    // Had the first step carried over, the second would have reached 0.1.
    EXPECT_NEAR(jogador().movimento, sentido() * kPasso, 1e-6) << "the axis read 0 in between";
    EXPECT_TRUE(jogador().andandoMobile);
    for (int i = 0; i < 25; ++i) {
        te.frames(1);
        EXPECT_GT(jogador().movimento * sentido(), 0) << "frame " << i;
    }
    EXPECT_EQ(jogador().movimento, sentido());
}

INSTANTIATE_TEST_SUITE_P(Setas, SetaTeste,
                         ::testing::Values(Seta{"esquerda", "BotaoEsquerdaDown", "BotaoEsquerdaUp", -1, vz::Key::Right},
                                           Seta{"direita", "BotaoDireitaDown", "BotaoDireitaUp", 1, vz::Key::Left}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(AnimTeste, BothArrowsAtOnceCancelBothAndReleasingOneRampsOnlyThatOne) {
    abrirComAtaque();
    apertar("BotaoEsquerdaDown");
    // Ten steps take the movement to -0.5, so the 0 below shows that the second press reset it.
    te.frames(10);
    apertar("BotaoDireitaDown");
    te.frames(10, [](vz::Input& input) { segurarTecla(input, vz::Key::Right); });
    EXPECT_EQ(jogador().movimento, 0) << "the second press set it to 0 and nothing ramps";
    EXPECT_TRUE(jogador().andandoMobile) << "so the keyboard stays ignored";
    EXPECT_FALSE(controles().pressEsq || controles().pressDir);

    // The movement is already 0, so the return ramp is within its 0.1 limit and ends in its first
    // frame.
    apertar("BotaoDireitaUp");
    te.frames(1);
    EXPECT_FALSE(jogador().andandoMobile);
    EXPECT_FALSE(controles().soltDir);
    EXPECT_FALSE(controles().soltEsq) << "the left arrow was never released";
    // No key callback is needed: Right was set down in the earlier frames and nothing has lifted
    // it since.
    te.frames(5);
    EXPECT_GT(jogador().movimento, 0) << "the keyboard drives again";
}

struct Botao {
    const char* aperta;
    const char* solta;
    bool game::Jogador::*bandeira;
};

TEST_F(AnimTeste, AAndBHoldThePlayersAttackAndJumpFlagsUntilReleased) {
    abrirComAtaque();
    for (const Botao& b : {Botao{"BotaoADown", "BotaoAUp", &game::Jogador::ataqueMobile},
                           Botao{"BotaoBDown", "BotaoBUp", &game::Jogador::puloMobile}}) {
        SCOPED_TRACE(b.aperta);
        apertar(b.aperta);
        te.frames(30);
        EXPECT_TRUE(jogador().*b.bandeira);
        apertar(b.solta);
        // Checked before another frame runs, so the release itself must lower the flag; the check
        // after the frame shows that nothing raises it again.
        EXPECT_FALSE(jogador().*b.bandeira);
        te.frames(1);
        EXPECT_FALSE(jogador().*b.bandeira);
    }
}
