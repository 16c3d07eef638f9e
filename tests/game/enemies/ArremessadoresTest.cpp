// The throwers and what they throw: the drunkard's rhythm and bottles that break into
// glass, the ball kicker's kicks and the ball that homes on the player.
#include <cmath>

#include "game/enemies/Couro.h"
#include "game/enemies/Craqueiro.h"
#include "game/enemies/Litrao.h"
#include "game/enemies/Pinguco.h"
#include "game/enemies/vidro.h"
#include "game/level/GameGeral.h"
#include "platform/animation/Animator.h"
#include "tests/game/enemies/CenaDeTeste.h"

using namespace gametest;

namespace {

// One frame in seconds, on the basis of 60 frames a second; the tests turn frame counts into times
// with it.
constexpr float kQuadro = 1.0f / 60;
// Timers compare with "greater than" and restart at a fixed value, so each cycle ends on a
// whole frame: the rhythm holds to within two frames.
constexpr float kFolga = 2.5f * kQuadro;

std::string numero(float v) { return std::to_string(v); }

// The drunkard at (x, y), a little below the player (a level player leaves the vertical test unchanged), with the bottle in hand "litrao" and the throwing hand "Mao".
std::string pinguco(float taxa, float x = 0, float y = -0.5f) {
    // The child names and the "./Mao" path have to agree with what the behaviour is given.
    // "Garrafa" is the inert marker template, so a throw can be counted without the bottle flying
    // off or breaking.
    return R"({"name": "Pinguco", "position": [)" + numero(x) + ", " + numero(y) + R"(],
        "animator": {"triggers": ["Arremessando"], "initial": "a", "states": [{"name": "a", "frames": ["art/a.png"]}]},
        "children": [{"name": "litrao", "position": [0.4, 0.3], "sprite": {"fill": "#3aa040"}},
                     {"name": "Mao", "position": [0.5, 0.5]}],
        "behaviours": [{"type": "Pinguco", "spawnLitrao": "./Mao", "litraoObjeto": "Garrafa", "taxaArremesso": )" +
           numero(taxa) + "}]}";
}

// The ball kicker at (x, y) with the ball at its feet "BolaCouro" and the kicking point "Pe".
std::string craqueiro(float taxa, float x = 0, float y = -0.5f) {
    return R"({"name": "Craqueiro", "position": [)" + numero(x) + ", " + numero(y) + R"(],
        "audio": {"clip": "sounds/chute.wav"},
        "animator": {"triggers": ["Chutando"], "initial": "a", "states": [{"name": "a", "frames": ["art/a.png"]}]},
        "children": [{"name": "BolaCouro", "position": [0.4, -0.5], "sprite": {"fill": "#8a5a3b"}},
                     {"name": "Pe", "position": [0.6, -0.5]}],
        "behaviours": [{"type": "Craqueiro", "jogador": "jogador", "couroObjeto": "Chutada", "spawnCouro": "./Pe",
                        "taxaArremesso": )" +
           numero(taxa) + "}]}";
}

// What the throwers throw, as plain markers that stay where they are spawned.
const std::string kGarrafa = R"({"name": "Garrafa"})";
// Having no behaviour, a marker is not removed during a test, so the count of them grows by one
// with each kick.
const std::string kChutada = R"({"name": "Chutada"})";

// The real projectiles: triggers on bodies without gravity.
const std::string kLitrao = R"({"name": "Litrao", "tag": "bala", "body": {"type": "dynamic", "gravityScale": 0, "mass": 1},
    "colliders": [{"circle": 0.15, "trigger": true}],
    "behaviours": [{"type": "Litrao", "velocidade": 6, "forcaArremesso": 0, "vidro": "Vidro"}]})";
const std::string kVidro = R"({"name": "Vidro", "audio": {"clip": "sounds/vidro.wav", "playOnStart": true},
    "behaviours": [{"type": "vidro"}]})";
// At 6 units a second the ball covers 0.1 a frame, which is where the positions expected after a
// number of frames come from.
const std::string kCouro = R"({"name": "Couro", "tag": "bala", "body": {"type": "dynamic", "gravityScale": 0},
    "colliders": [{"circle": 0.2, "trigger": true}], "behaviours": [{"type": "Couro", "velocidade": 6}]})";

// Scenes use two sets of templates: throwers are given the markers "Garrafa" and "Chutada" so that
// rhythm can be measured alone, while tests of flight, breaking and sound spawn "Litrao", "Vidro"
// or "Couro" directly.
class Arremessadores : public CenaDeTeste {
protected:
    /// A player at (x, y) with its aiming point "Alvo" 0.2 above its centre.
    static std::string alvo(float x, float y = 0) {
        return jogador(x, y, R"("children": [{"name": "Alvo", "position": [0, 0.2]}])");
    }
    void iniciarCena(const std::string& objetos) {
        // The element type is deduced from the first entry, the one that spells out std::pair; the
        // plain braces after it convert to that type, so the first must keep its explicit form.
        for (auto& [nome, json] : {std::pair{"Garrafa", kGarrafa}, {"Chutada", kChutada}, {"Litrao", kLitrao},
                                   {"Vidro", kVidro}, {"Couro", kCouro}})
            t.content.templ(nome, json);
        iniciar(objetos);
    }
    void moverJogador(float x, float y = 0) { t.object("jogador").setPosition({x, y, 0}); }
    // Objects already marked for destruction are left out, so one that broke during the last frame
    // no longer counts even if the engine still visits it.
    int contar(const std::string& nome) {
        int n = 0;
        t.engine->visitLoaded([&](vz::Object& o) { n += o.name() == nome && !o.destroyRequested(); });
        return n;
    }
    /// Whether the trigger was set this frame (read and cleared, since nothing consumes it).
    bool disparou(const std::string& objeto, const std::string& gatilho) {
        // The trigger stays set until it is cleared here. A caller that polls each frame learns
        // the exact frame; one that asks after many frames learns whether it was set at any time
        // since the last call.
        vz::Animator& animacao = *t.object(objeto).animator();
        bool sim = animacao.getBool(gatilho);
        animacao.resetTrigger(gatilho);
        return sim;
    }
    bool visivel(const std::string& nome) { return t.object(nome).sprite()->visible; }
};

/// The times (seconds since the start) at which each of a thrower's events happened.
struct Ritmo {
    std::vector<float> preparos, lancamentos, escondidas, voltas;
};

// --- rhythm ---

TEST_F(Arremessadores, DrunkardWindsUpBeforeEachThrowAndHasABottleBackInHandAfterIt) {
    iniciarCena(alvo(3) + "," + pinguco(1.0f));
    Ritmo r;
    bool naMao = true;
    // 150 frames are 2.5 s: room for throws near 1 and 2 s and for the wind-up near 2.45 s, but
    // not for the third throw near 3 s.
    for (int quadro = 1; quadro <= 150; ++quadro) {
        int antes = contar("Garrafa");
        t.frames(1);
        float agora = quadro * kQuadro;
        if (disparou("Pinguco", "Arremessando")) r.preparos.push_back(agora);
        if (contar("Garrafa") > antes) r.lancamentos.push_back(agora);
        // `naMao` holds the state last seen. A change is filed as a hiding if the bottle was in
        // hand and as a return if not, and the flag is flipped after the list has been chosen.
        if (visivel("litrao") != naMao) (naMao ? r.escondidas : r.voltas).push_back(agora), naMao = !naMao;
    }
    ASSERT_EQ(r.lancamentos.size(), 2u);
    EXPECT_NEAR(r.lancamentos[0], 1.0f, kFolga) << "the first throw after taxaArremesso, not at once";
    EXPECT_NEAR(r.lancamentos[1] - r.lancamentos[0], 1.0f, kFolga);
    ASSERT_EQ(r.preparos.size(), 3u) << "two wind-ups and the one before the third throw";
    // Exact equality of floats works here because both lists store the same `agora` when the two
    // events fall on the same frame.
    EXPECT_EQ(r.escondidas, r.preparos) << "the bottle in hand vanishes with each wind-up";
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(r.lancamentos[i] - r.preparos[i], 0.55f, kFolga) << "wind-up " << i;
        ASSERT_LT(i, r.voltas.size());
        // With a throw at 1 s the bottle is back at about 1.35 s, and the next wind-up hides it at
        // about 1.45 s, so it is in hand for only a tenth of a second at this rate.
        EXPECT_NEAR(r.voltas[i] - r.lancamentos[i], 0.35f, kFolga) << "back in hand " << i;
    }
}

TEST_F(Arremessadores, DrunkardsTimersStandStillWhileThePlayerIsAway) {
    iniciarCena(alvo(3) + "," + pinguco(1.0f));
    // From here on the name `pinguco` means the behaviour and hides the function that writes the
    // scene text, so the scene has to be built before this line.
    auto& pinguco = t.behaviour<game::Pinguco>("Pinguco");
    t.frames(30);
    float timer = pinguco.timer, animacao = pinguco.timerAnimacao, litrao = pinguco.timerLitrao;
    moverJogador(3, 11);  // near across, too far up
    // Together with the first 30 frames this makes 1.5 s, past the 1 s rate: had the timers kept
    // running, a bottle would have been thrown by now.
    t.frames(60);
    EXPECT_FALSE(pinguco.podeMover);
    EXPECT_FLOAT_EQ(pinguco.timer, timer);
    EXPECT_FLOAT_EQ(pinguco.timerAnimacao, animacao);
    EXPECT_FLOAT_EQ(pinguco.timerLitrao, litrao);
    EXPECT_EQ(contar("Garrafa"), 0);
    moverJogador(3);
    // 30 near frames before and 31 now make 61, about 1.017 s. The extra frame is there because
    // the timer has to be greater than the rate, not equal to it.
    t.frames(31);
    EXPECT_EQ(contar("Garrafa"), 1) << "the throw comes once the near time adds up to taxaArremesso";
}

TEST_F(Arremessadores, KickerKicksAtOnceThenWindsUpBeforeEveryLaterKick) {
    iniciarCena(alvo(3) + "," + craqueiro(1.5f));
    Ritmo r;
    bool aosPes = true;
    // 200 frames are about 3.33 s. Kicks fall near 0.02, 1.52 and 3.02 s and the ball returns near
    // 1.02 and 2.52 s; the third return and the wind-up of a fourth kick lie beyond the end.
    for (int quadro = 1; quadro <= 200; ++quadro) {
        int antes = contar("Chutada");
        t.frames(1);
        float agora = quadro * kQuadro;
        if (disparou("Craqueiro", "Chutando")) r.preparos.push_back(agora);
        if (contar("Chutada") > antes) r.lancamentos.push_back(agora);
        if (visivel("BolaCouro") != aosPes) (aosPes ? r.escondidas : r.voltas).push_back(agora), aosPes = !aosPes;
    }
    ASSERT_EQ(r.lancamentos.size(), 3u);
    EXPECT_FLOAT_EQ(r.lancamentos[0], kQuadro) << "on the first frame the player is near";
    EXPECT_NEAR(r.lancamentos[1] - r.lancamentos[0], 1.5f, kFolga);
    EXPECT_NEAR(r.lancamentos[2] - r.lancamentos[1], 1.5f, kFolga);
    // One wind-up fewer than the kicks, since the opening kick comes without any.
    ASSERT_EQ(r.preparos.size(), 2u);
    EXPECT_NEAR(r.preparos[0], 0.95f, kFolga) << "taxaArremesso - 0.55 after the player came near";
    EXPECT_NEAR(r.lancamentos[1] - r.preparos[0], 0.55f, kFolga);
    EXPECT_NEAR(r.lancamentos[2] - r.preparos[1], 0.55f, kFolga);
    EXPECT_EQ(r.escondidas, r.lancamentos) << "the ball at its feet goes with each kick";
    ASSERT_EQ(r.voltas.size(), 2u);
    EXPECT_NEAR(r.voltas[0] - r.lancamentos[0], 1.0f, kFolga);
    EXPECT_NEAR(r.voltas[1] - r.lancamentos[1], 1.0f, kFolga);
    EXPECT_EQ(t.object("Craqueiro").audio()->plays(), 3) << "a sound with each kick";
}

TEST_F(Arremessadores, KickersBallComesBackOneSecondAfterTheKickEvenWhenThePlayerHasLeft) {
    iniciarCena(alvo(3) + "," + craqueiro(1.5f));
    t.frames(1);
    ASSERT_EQ(contar("Chutada"), 1);
    moverJogador(40);
    // The return of the ball is timed apart from the player's distance, unlike the drunkard's
    // timers, which stop when the player is away.
    t.frames(57);
    EXPECT_FALSE(visivel("BolaCouro")) << "0.97 s after the kick";
    t.frames(3);
    EXPECT_TRUE(visivel("BolaCouro")) << "1.02 s after the kick, the player long gone";
    // This brings the total to 181 frames, about 3 s, long past the 1.5 s at which a player still
    // near would have drawn a second kick.
    t.frames(120);
    EXPECT_EQ(contar("Chutada"), 1) << "no kick while the player is away";
}

// His reach (10.2 on each axis) is taller than the 11-unit view: a player up on a ledge has him
// near while he stands under the bottom of the screen. He kicks only once the view shows him,
// and then at once; the wind-up waits with the kick.
struct CasoVista {
    const char* nome;
    float cameraX, cameraY;  // the view's centre; the kicker stands at (0, -0.5), the player at (3, 0)
    bool chuta;
};

// GoogleTest prints a parameter through this operator, so a failing case shows its name instead of
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const CasoVista& c) { return os << c.nome; }

// WithParamInterface adds the parameter to a fixture that already derives from a plain test class,
// which keeps all the helpers of Arremessadores at hand in TEST_P.
class Vista : public Arremessadores, public ::testing::WithParamInterface<CasoVista> {};

TEST_P(Vista, KickerKicksOnlyWhileTheViewShowsHim) {
    const CasoVista& c = GetParam();
    // The player stays at (3, 0), within the kicker's reach, in every case, so the camera's
    // position alone decides whether he kicks.
    iniciarCena(alvo(3) + "," + craqueiro(1.5f) + R"(, {"name": "Main Camera", "position": [)" + numero(c.cameraX) +
                ", " + numero(c.cameraY) + R"(, -10], "camera": {"height": 11}})");
    t.frames(1);
    EXPECT_EQ(contar("Chutada"), c.chuta ? 1 : 0);
    t.frames(119);
    EXPECT_EQ(contar("Chutada"), c.chuta ? 2 : 0) << "two seconds on";
    // Nobody has cleared the trigger since the start, so this one reading covers all 120 frames:
    // true if the wind-up near 0.95 s took place, false if it was held back with the kick.
    EXPECT_EQ(disparou("Craqueiro", "Chutando"), c.chuta) << "the wind-up of the second kick";
    if (c.chuta) return;
    EXPECT_TRUE(visivel("BolaCouro"));
    // Centred on the origin, the view spans y from -5.5 to 5.5 and so takes in the kicker at -0.5.
    t.object("Main Camera").setPosition({0, 0, -10});
    t.frames(1);
    EXPECT_EQ(contar("Chutada"), 1) << "the first frame the view shows him";
}

// The view reaches 5.5 above and below its centre. At 4.9 its bottom edge is at -0.6, just under
// the kicker's -0.5, so he is shown; at 5.1 the edge is at -0.4 and he is out. At -6.5 the top
// edge is at -1, below him.
INSTANTIATE_TEST_SUITE_P(Arremesso, Vista,
                         ::testing::Values(CasoVista{"inTheMiddle", 0, 0, true},
                                           CasoVista{"justAboveTheBottomEdge", 0, 4.9f, true},
                                           CasoVista{"underTheBottomEdge", 0, 5.1f, false},
                                           CasoVista{"wellBelowTheView", 0, 6.5f, false},
                                           CasoVista{"aboveTheView", 0, -6.5f, false},
                                           CasoVista{"besideTheView", 10.5f, 0, false}));

// Picks the thrower for the tests that both must pass; `nome` serves only to label the case.
struct CasoRapido {
    const char* nome;
    bool craqueiro;
};

std::ostream& operator<<(std::ostream& os, const CasoRapido& c) { return os << c.nome; }

class Rapido : public Arremessadores, public ::testing::WithParamInterface<CasoRapido> {};

TEST_P(Rapido, ARateBelowTheWindUpWindsUpOnTheFirstFrameNear) {
    const CasoRapido& c = GetParam();
    // The wind-up is due 0.55 s before the launch, and with a rate of 0.3 s that moment is already
    // 0.25 s in the past at the start, so it must come on the first near frame instead of being
    // skipped.
    iniciarCena(alvo(3) + "," + (c.craqueiro ? craqueiro(0.3f) : pinguco(0.3f)));
    t.frames(1);
    EXPECT_TRUE(disparou(c.craqueiro ? "Craqueiro" : "Pinguco", c.craqueiro ? "Chutando" : "Arremessando"));
    // Checked for the drunkard alone: his bottle vanishes with the wind-up, while the kicker's
    // ball vanishes with the kick.
    if (!c.craqueiro) {
        EXPECT_FALSE(visivel("litrao"));
    }
}

INSTANTIATE_TEST_SUITE_P(Arremesso, Rapido,
                         ::testing::Values(CasoRapido{"drunkard", false}, CasoRapido{"kicker", true}));

// --- facing ---

class Encarar : public Arremessadores, public ::testing::WithParamInterface<CasoRapido> {};

TEST_P(Encarar, ThrowersTurnToThePlayerAndKeepTheirFacingWithThePlayerExactlyAbove) {
    const CasoRapido& c = GetParam();
    const std::string nome = c.craqueiro ? "Craqueiro" : "Pinguco";
    // The rate of 5 s puts the drunkard's wind-up near 4.45 s, far outside the 12 frames of this
    // test.
    iniciarCena(alvo(-3) + "," + (c.craqueiro ? craqueiro(5) : pinguco(5)));
    auto escala = [&] { return t.object(nome).localScale().x; };
    t.frames(1);
    EXPECT_EQ(escala(), -1) << "turned to the player on its left";
    if (!c.craqueiro) {
        // A local scale leaves out the parent's, so -1 here shows that the bottle was flipped
        // itself and did not merely follow the drunkard.
        EXPECT_EQ(t.object("litrao").localScale().x, -1) << "the bottle in hand is mirrored on its own too";
    }
    // The player's x now equals the thrower's, a difference of zero. The tie is tried after facing
    // each way, because a rule that fell back to one fixed side would pass only one of the two.
    moverJogador(0, 4);
    t.frames(5);
    EXPECT_EQ(escala(), -1) << "exactly above: unchanged";
    moverJogador(2);
    t.frames(1);
    EXPECT_EQ(escala(), 1);
    moverJogador(0, 4);
    t.frames(5);
    EXPECT_EQ(escala(), 1);
}

INSTANTIATE_TEST_SUITE_P(Arremesso, Encarar,
                         ::testing::Values(CasoRapido{"drunkard", false}, CasoRapido{"kicker", true}));

TEST_F(Arremessadores, DrunkardFacingLeftThrowsBottlesTurnedRound) {
    iniciarCena(alvo(-3) + "," + pinguco(0.5f));
    // About 0.58 s: past the throw at 0.5 s and short of a second one near 1 s.
    t.frames(35);
    vz::Object* garrafa = t.engine->find("Garrafa");
    ASSERT_NE(garrafa, nullptr);
    // Adding 360 before the remainder brings -180 and 180 to the same value, so either way of
    // writing a half turn passes.
    EXPECT_NEAR(std::fmod(garrafa->rotation() + 360, 360.0f), 180, 1e-3);
    EXPECT_LT(garrafa->position().x, 0) << "from the hand on its left";
}

// --- Litrao and vidro ---

TEST_F(Arremessadores, BottleFliesToWhereTheAimingPointWasAtTheThrow) {
    iniciarCena(alvo(5) + R"(, {"name": "Lancador", "position": [0, 0]})");
    // "LitraoAlto" has mass 2 and an impulse of 3, which gives the upward speed of 3 / 2 = 1.5
    // checked below. The shared "Litrao" has no impulse, so its path stays straight.
    t.content.templ("LitraoAlto", R"({"name": "LitraoAlto", "body": {"type": "dynamic", "gravityScale": 0, "mass": 2},
        "behaviours": [{"type": "Litrao", "velocidade": 6, "forcaArremesso": 3, "vidro": "Vidro"}]})");
    vz::Object& garrafa = *t.engine->spawn("Litrao", {0, 0, 0}, 180);
    vz::Object& alta = *t.engine->spawn("LitraoAlto", {0, 3, 0}, 0);
    // This frame lets the bottles record the aiming point; the player may move only after it, or
    // the test would not tell a stored target from a followed one.
    t.frames(1);
    moverJogador(-5, 2);  // the player runs away after the throw
    EXPECT_EQ(garrafa.behaviour<game::Litrao>()->posicaoJogador, vz::Vec3(5, 0.2f, 0));
    EXPECT_NEAR(alta.body()->velocity().y, 1.5f, 1e-4) << "an upward impulse of forcaArremesso";
    // 60 frames allow 6 units of flight for a distance of about 5, so the check also shows that
    // the bottle stops at its target and does not overshoot.
    t.frames(60);
    EXPECT_NEAR(garrafa.position().x, 5, 1e-4) << "turned round, it still flies to the aiming point";
    EXPECT_NEAR(garrafa.position().y, 0.2f, 1e-4);
}

TEST_F(Arremessadores, BottleOnASeamOfTheGroundBreaksIntoOneGlassWithOneSound) {
    iniciarCena(alvo(0, -4) +
                R"(, {"name": "ChaoA", "tag": "plataformas", "position": [-0.5, -1], "colliders": [{"box": [1, 1]}]},
                     {"name": "ChaoB", "tag": "plataformas", "position": [0.5, -1], "colliders": [{"box": [1, 1]}]})");
    // The two ground boxes meet at x = 0, right under the bottle, so it touches both at once. Two
    // contacts must still leave a single glass.
    t.engine->spawn("Litrao", {0, 0, 0}, 0);
    t.frames(20);
    EXPECT_EQ(contar("Litrao"), 0) << "broken";
    EXPECT_EQ(contar("Vidro"), 1);
    int sons = 0;
    // Adds up the plays of every glass found, so a second glass would show here through its sound
    // as well.
    t.engine->visitLoaded([&](vz::Object& o) { sons += o.name() == "Vidro" ? o.audio()->plays() : 0; });
    EXPECT_EQ(sons, 1);
}

TEST_F(Arremessadores, GlassClearsAwayOnceOlderThanFiveSeconds) {
    iniciarCena(alvo(40));
    // The life record can still be asked once the glass is gone, its `object` then being null; a
    // plain pointer to the object would dangle.
    vz::Life vida = t.engine->spawn("Vidro", {0, 0, 0}, 0)->life();
    t.frames(295);
    EXPECT_NE(vida->object, nullptr) << "4.92 s";
    t.frames(10);
    EXPECT_EQ(vida->object, nullptr) << "5.08 s";
}

// --- what ends a projectile ---

struct CasoFim {
    // Also the name of the template to spawn, so it has to match one written by iniciarCena.
    const char* projetil;
    const char* tag;
    bool termina;
};

std::ostream& operator<<(std::ostream& os, const CasoFim& c) { return os << c.projetil << " on " << c.tag; }

class Fim : public Arremessadores, public ::testing::WithParamInterface<CasoFim> {};

TEST_P(Fim, ProjectilesEndOnlyOnTheirOwnTagsAndNeverCountADefeat) {
    const CasoFim& c = GetParam();
    // The obstacle spans x from 1.25 to 1.75 and the player waits at 6. After 3 units of flight a
    // projectile has crossed the first and is well short of the second, so only the obstacle can
    // have ended it.
    iniciarCena(gameGeral() + "," + alvo(6) + R"(, {"name": "Obstaculo", "tag": ")" + c.tag +
                R"(", "position": [1.5, 0.1], "colliders": [{"box": [0.5, 2]}]})");
    vz::Life vida = t.engine->spawn(c.projetil, {0, 0.1f, 0}, 0)->life();
    t.frames(30);  // 3 units on: past the obstacle
    EXPECT_EQ(vida->object == nullptr, c.termina);
    // Glass comes from a broken bottle only; a ball ends without leaving any.
    EXPECT_EQ(contar("Vidro"), std::string(c.projetil) == "Litrao" && c.termina ? 1 : 0);
    EXPECT_EQ(t.behaviour<game::GameGeral>("GameGeral").inimigosMortos, 0);
    EXPECT_EQ(passosCacador(), 0);
}

// Player attacks end the ball but pass through the bottle. "bala" is the tag of the projectiles
// themselves, so a ball is not ended by another one.
INSTANTIATE_TEST_SUITE_P(Arremesso, Fim,
                         ::testing::Values(CasoFim{"Litrao", "Jogador", true}, CasoFim{"Litrao", "plataformas", true},
                                           CasoFim{"Litrao", "Inimigo", false}, CasoFim{"Litrao", "Ataque", false},
                                           CasoFim{"Couro", "Jogador", true}, CasoFim{"Couro", "plataformas", true},
                                           CasoFim{"Couro", "Ataque", true}, CasoFim{"Couro", "Voadora", true},
                                           CasoFim{"Couro", "Inimigo", false}, CasoFim{"Couro", "bala", false}));

TEST_F(Arremessadores, BallFollowsThePlayerWhereverItGoes) {
    iniciarCena(alvo(5));
    vz::Object& bola = *t.engine->spawn("Couro", {0, 0, 0}, 0);
    t.frames(10);
    // 10 frames at 0.1 a frame.
    EXPECT_NEAR(bola.position().x, 1, 1e-3);
    // Places the player straight above the ball, so a correct turn leaves x at 1 while y grows to
    // 2 in 20 frames.
    moverJogador(1, 5);
    t.frames(20);
    EXPECT_NEAR(bola.position().x, 1, 1e-3) << "it turned straight up at the player";
    EXPECT_NEAR(bola.position().y, 2, 1e-3);
    EXPECT_NEAR(bola.right().y, 1, 1e-4) << "its right axis points at the player";
    // 4 units of flight for the 3 that remain. The ball ends at y = 5, the player's centre, and
    // not at the aiming point 0.2 above it, which is the bottle's target.
    t.frames(40);
    EXPECT_NEAR(bola.position().y, 5, 1e-3) << "it reaches the player, never passing it";
}

// --- sound options ---

class SomArremesso : public Arremessadores, public ::testing::WithParamInterface<int> {};

TEST_P(SomArremesso, KicksAndBreakingGlassSoundOnlyWhenEffectsAreAllowed) {
    // Set before the scene starts, so that the option is already in place when the behaviours
    // begin.
    t.settings.setInt("opcoes", GetParam());
    iniciarCena(alvo(3) + "," + craqueiro(1.5f));
    vz::Object& vidro = *t.engine->spawn("Vidro", {0, 0, 0}, 0);
    t.frames(1);
    // Makes sure the kick took place, so that a count of zero plays below means silence and not a
    // missing kick.
    ASSERT_EQ(contar("Chutada"), 1);
    // Options 0 and 1 let effects sound; 2 and 3 silence them. The glass has playOnStart in its
    // content, so with 2 or 3 it must be quiet in spite of that.
    bool efeitos = GetParam() <= 1;
    EXPECT_EQ(t.object("Craqueiro").audio()->plays(), efeitos ? 1 : 0);
    EXPECT_EQ(vidro.audio()->isPlaying(), efeitos);
}

INSTANTIATE_TEST_SUITE_P(Opcoes, SomArremesso, ::testing::Values(0, 1, 2, 3));

}  // namespace
