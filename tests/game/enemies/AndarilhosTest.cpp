// Walking enemies and the moving platform: when they wake, how they move and turn, and
// what they do with their sounds.
#include <cmath>

#include "game/enemies/Bengala.h"
#include "game/enemies/Cabeludo.h"
#include "game/enemies/Galinha.h"
#include "game/enemies/Juiz.h"
#include "game/enemies/Movel.h"
#include "game/enemies/Veio.h"
#include "game/player/Jogador.h"
#include "platform/animation/Animator.h"
#include "tests/game/enemies/CenaDeTeste.h"

using namespace gametest;

namespace {

// Ground from x = -10 to 10, its top at y = -0.5.
const std::string kChao = R"({"name": "Chao", "tag": "plataformas", "layer": "Ground", "position": [0, -1],
                              "colliders": [{"box": [20, 1]}]})";

// A walker's body standing on the ground at x, with probes ahead of its feet and body.
std::string andador(const std::string& nome, float x, const std::string& comportamento,
                    const std::string& extra = "") {
    // The probes sit 0.7 ahead of a body whose half-width is 0.5, and the foot probe at y = -0.6
    // lies 0.1 inside ground whose top is at -0.5. They are in local coordinates, so mirroring the
    // x scale moves them to the other side. `extra` adds members to the object and needs no
    // trailing comma, because one is added here.
    return R"({"name": ")" + nome + R"(", "tag": "Inimigo", "layer": "Enemy", "position": [)" + std::to_string(x) +
           R"(, 0], "body": {"type": "dynamic", "freezeRotation": true}, "colliders": [{"box": [1, 1]}],
              "audio": {"clip": "sounds/som.wav", "loop": true, "playOnStart": true},
              "children": [{"name": "DetectorChao", "position": [0.7, -0.6]},
                           {"name": "DetectorParede", "position": [0.7, 0]}], )" +
           (extra.empty() ? "" : extra + ", ") + R"("behaviours": [)" + comportamento + "]}";
}

const std::string kSondas = R"("detectorChao": "./DetectorChao", "detectorParede": "./DetectorParede",
                                "whatIsGround": ["Ground"], "raioChao": 0.2, "raioParede": 0.2)";

class Andarilhos : public CenaDeTeste {
protected:
    void moverJogador(float x, float y) { t.object("jogador").setPosition({x, y, 0}); }
    vz::Body& corpo(const std::string& nome) { return *t.object(nome).body(); }
    float escalaX(const std::string& nome) { return t.object(nome).localScale().x; }
};

// --- Cabeludo ---

TEST_F(Andarilhos, RunnerWakesOnceThenRunsOneWayForGoodEvenAgainstAWall) {
    // The wall covers x from -3.5 to -2.5. At 3 units a second the 90 later frames would carry a
    // free runner 4.5 units, well beyond it, so the position check can tell a held body from one
    // that passed through. A pulo of 0 keeps hops out of the result.
    iniciar(jogador(20, 1) + "," + kChao + "," +
            R"({"name": "Parede", "tag": "plataformas", "layer": "Ground", "position": [-3, 1], "colliders": [{"box": [1, 3]}]},
               {"name": "Cabeludo", "tag": "Inimigo", "layer": "Enemy", "position": [0, 0],
                "body": {"type": "dynamic", "freezeRotation": true, "freezeY": true}, "colliders": [{"box": [1, 1]}],
                "children": [{"name": "DetectorChao", "position": [0, -0.5]}],
                "behaviours": [{"type": "Cabeludo", "velocidade": -3, "pulo": 0, "raioChao": 0.2, "whatIsGround": ["Ground"]}]})");
    auto& cabeludo = t.behaviour<game::Cabeludo>("Cabeludo");
    t.frames(10);
    EXPECT_FALSE(cabeludo.podeMover) << "player 20 units away";
    EXPECT_TRUE(corpo("Cabeludo").freezeY());
    EXPECT_FLOAT_EQ(corpo("Cabeludo").velocity().x, 0);

    moverJogador(5, 1);
    t.frames(1);
    EXPECT_TRUE(cabeludo.podeMover);
    EXPECT_FALSE(corpo("Cabeludo").freezeY()) << "the vertical freeze is lifted";
    EXPECT_TRUE(corpo("Cabeludo").freezeRotation()) << "other constraints stay";
    EXPECT_FLOAT_EQ(corpo("Cabeludo").velocity().x, -3);

    moverJogador(60, 1);
    t.frames(90);
    EXPECT_TRUE(cabeludo.podeMover) << "stays awake when the player leaves";
    EXPECT_FLOAT_EQ(corpo("Cabeludo").velocity().x, -3) << "still pushing into the wall";
    EXPECT_GT(t.object("Cabeludo").position().x, -2.6f) << "the wall holds it";
    EXPECT_EQ(escalaX("Cabeludo"), 1) << "it never turns";
}

// The player is 40 units away and the runner stays asleep, which shows that hopping and its sound
// do not depend on being awake. Hops fall on frames 1, 3 and 5, so options 0 and 1 expect three
// plays and options 2 and 3 none.
TEST_F(Andarilhos, GroundedRunnerHopsEverySecondFrameAndSoundsOnlyWithEffects) {
    for (int opcoes : {0, 1, 2, 3}) {
        SCOPED_TRACE("opcoes " + std::to_string(opcoes));
        vztest::TestEngine local{game::behaviours()};
        local.settings.setInt("opcoes", opcoes);
        local.content.buildOrder({"Fase"});
        local.content.scene("Fase", "[" + jogador(40, 1) + "," + kChao + "," + R"(
            {"name": "Cabeludo", "layer": "Enemy", "body": {"type": "dynamic", "freezeRotation": true, "freezeY": true},
             "colliders": [{"box": [1, 1]}], "audio": {"clip": "sounds/pulo.wav"},
             "animator": {"triggers": ["Chao"], "initial": "corre", "states": [{"name": "corre", "frames": ["art/c.png"]}]},
             "children": [{"name": "DetectorChao", "position": [0, -0.5]}],
             "behaviours": [{"type": "Cabeludo", "pulo": 50, "raioChao": 0.2, "whatIsGround": ["Ground"]}]}])");
        local.start();
        vz::Object& cabeludo = local.object("Cabeludo");
        std::vector<bool> saltos;
        for (int i = 0; i < 6; ++i) {
            // A trigger stays set until something consumes it, and this one-state animator has no
            // transition that would. Clearing it before each frame makes the reading below mean
            // "set during this frame".
            cabeludo.animator()->resetTrigger("Chao");
            local.frames(1);
            saltos.push_back(cabeludo.animator()->getBool("Chao"));
        }
        EXPECT_EQ(saltos, (std::vector<bool>{true, false, true, false, true, false}));
        EXPECT_EQ(cabeludo.audio()->plays(), opcoes <= 1 ? 3 : 0);
        EXPECT_NEAR(cabeludo.position().y, 0, 1e-4) << "asleep, the vertical freeze holds it down";
    }
}

// --- Galinha ---

const std::string kGalinha = R"({"name": "Galinha", "tag": "Inimigo", "layer": "Enemy", "position": [0, 0],
    "body": {"type": "dynamic", "gravityScale": 0, "freezeY": true}, "colliders": [{"circle": 0.3}],
    "sprite": {"fill": "#ffffff"}, "audio": {"clip": "sounds/galinha.wav", "loop": true, "playOnStart": true},
    "behaviours": [{"type": "Galinha", "velocidade": 6, "tempoImpulso": 0.1}]})";

// The player at (4, 3) is 5 units off, so the direction is (0.8, 0.6). One frame at speed 6 covers
// 6 / 60 = 0.1 units, giving (0.08, 0.06). The constraints swap with the state: near, rotation is
// frozen and y is free; away, the reverse.
TEST_F(Andarilhos, ChickenChasesWhileNearAndHangsSilentOtherwiseKeepingItsKickTimer) {
    iniciar(jogador(4, 3) + "," + kGalinha);
    auto& galinha = t.behaviour<game::Galinha>("Galinha");
    vz::Object& objeto = t.object("Galinha");
    t.frames(1);
    EXPECT_TRUE(galinha.podeMover);
    EXPECT_NEAR(objeto.position().x, 0.08f, 1e-4) << "0.1 units straight at the player";
    EXPECT_NEAR(objeto.position().y, 0.06f, 1e-4);
    EXPECT_TRUE(objeto.sprite()->flipX) << "the player is to its right";
    EXPECT_TRUE(corpo("Galinha").freezeRotation());
    EXPECT_FALSE(corpo("Galinha").freezeY());
    EXPECT_TRUE(objeto.audio()->isPlaying());

    float antes = galinha.timer;
    int quadros = 0;
    // Runs until the timer drops, which marks the kick restarting it. `antes` then holds the last
    // value before the restart, so one more frame gives the value that crossed 0.1. The limit of
    // 30 frames ends the loop if no restart comes.
    while (galinha.timer >= antes && quadros++ < 30) {
        antes = galinha.timer;
        t.frames(1);
    }
    EXPECT_GT(antes + 1.0f / 60, 0.1f) << "the kick came once the timer passed tempoImpulso";
    EXPECT_FLOAT_EQ(galinha.timer, 0);
    EXPECT_NEAR(corpo("Galinha").velocity().y, 0.35f, 1e-4) << "an upward impulse of 0.35";

    // Three frames put the timer at about 0.05, a value that can be told from a restart at 0 once
    // the player is out of range.
    t.frames(3);
    float guardado = galinha.timer;
    moverJogador(40, 3);
    t.frames(5);
    EXPECT_FALSE(galinha.podeMover);
    EXPECT_TRUE(objeto.audio()->paused());
    EXPECT_TRUE(corpo("Galinha").freezeY());
    EXPECT_FALSE(corpo("Galinha").freezeRotation());
    EXPECT_FLOAT_EQ(galinha.timer, guardado);

    moverJogador(-3, 1);
    t.frames(1);
    EXPECT_NEAR(galinha.timer, guardado + 1.0f / 60, 1e-6) << "the timer resumes where it stopped";
    EXPECT_FALSE(objeto.sprite()->flipX) << "the player is now to its left";
    EXPECT_TRUE(objeto.audio()->isPlaying());
}

TEST_F(Andarilhos, ChickenStaysSilentWhenTheSoundOptionForbidsEffects) {
    // The clip is set to play on start, so the silence has to come from the option. The awake
    // check rules out the other cause, a player too far away.
    t.settings.setInt("opcoes", 2);
    iniciar(jogador(4, 3) + "," + kGalinha);
    t.frames(5);
    EXPECT_TRUE(t.behaviour<game::Galinha>("Galinha").podeMover);
    EXPECT_FALSE(t.object("Galinha").audio()->isPlaying());
}

// --- Juiz ---

const std::string kJuiz = R"({"type": "Juiz", "velocidade": 2, )" + kSondas + "}";
// "Cartando" is a flag and not a trigger: it stays on while the referee is carding and has to be
// cleared when he walks again.
const std::string kAnimacaoJuiz =
    R"("animator": {"flags": ["Cartando"], "initial": "anda", "states": [{"name": "anda", "frames": ["art/j.png"]}]})";

TEST_F(Andarilhos, RefereeWaitsThenPatrolsForGoodWithoutTestingTheDistanceAgain) {
    iniciar(jogador(30, 1) + "," + kChao + "," + andador("Juiz", 0, kJuiz, kAnimacaoJuiz));
    auto& juiz = t.behaviour<game::Juiz>("Juiz");
    t.frames(5);
    EXPECT_FALSE(juiz.podeMover);
    EXPECT_NEAR(t.object("Juiz").position().x, 0, 1e-3);

    moverJogador(5, 1);
    t.frames(1);
    EXPECT_TRUE(juiz.podeMover);
    EXPECT_FLOAT_EQ(corpo("Juiz").velocity().x, 0) << "the waking frame does nothing else";
    // Moved away before the first patrolling frame: 30 units was already too far, so a new
    // distance test at 60 would have cleared estaPerto.
    moverJogador(60, 1);
    t.frames(1);
    EXPECT_FLOAT_EQ(corpo("Juiz").velocity().x, 2);
    EXPECT_TRUE(juiz.estaPerto) << "the distance is not tested once awake";
}

TEST_F(Andarilhos, RefereeCardsWhileTouchingAndWalksAgainOneSecondAfterThePlayerLeaves) {
    iniciar(jogador(3, 1, R"("colliders": [{"box": [1, 1], "trigger": true}])") + "," + kChao + "," +
            andador("Juiz", 0, kJuiz, kAnimacaoJuiz));
    auto& juiz = t.behaviour<game::Juiz>("Juiz");
    // The contact handlers are called by hand with this collider. The player's box starts at x =
    // 2.5 and the referee's front stays well short of it, so no real contact adds to these calls.
    vz::Collider& toque = *t.object("jogador").colliders().front();
    vz::Animator& animacao = *t.object("Juiz").animator();
    t.frames(3);
    ASSERT_FLOAT_EQ(corpo("Juiz").velocity().x, 2);

    juiz.onTriggerEnter(toque);
    EXPECT_TRUE(juiz.parado);
    EXPECT_TRUE(animacao.getBool("Cartando"));
    EXPECT_EQ(t.object("Juiz").audio()->plays(), 2) << "the whistle, after the start-up play";
    // Cleared by hand, so that any speed seen 20 frames later could come only from the referee's
    // own driving.
    corpo("Juiz").setVelocity({0, 0});
    t.frames(20);
    EXPECT_NEAR(corpo("Juiz").velocity().x, 0, 1e-3) << "carding, it does not drive itself";

    // The wait is measured from this exit. 30 + 24 = 54 frames is 0.9 s, still stopped; 8 more
    // make 62, or 1.03 s, and he walks. Counted from the second touch it would be 32 frames, 0.53
    // s, so a restarted wait would fail the checks below.
    juiz.onTriggerExit(toque);
    t.frames(30);
    juiz.onTriggerEnter(toque);  // a new touch does not cancel the pending resume
    t.frames(24);                // 0.9 s after leaving
    EXPECT_TRUE(juiz.parado);
    t.frames(8);                 // past 1.0 s
    EXPECT_FALSE(juiz.parado);
    EXPECT_FALSE(animacao.getBool("Cartando"));
    EXPECT_FALSE(juiz.parouDeColidir);
    EXPECT_FLOAT_EQ(juiz.timer, 0);
    EXPECT_FLOAT_EQ(corpo("Juiz").velocity().x, 2);
}

TEST_F(Andarilhos, RefereeTurnsAtALedgeAndEveryFrameWithNoGroundAhead) {
    // The ledge's ground covers x from -10 to 0, so the foot probe at 0.7 hangs over nothing, and
    // after the turn it is near -0.7 with ground below. The second referee is lifted to y = 8
    // without gravity, where neither side has ground, so one turn leads to the next.
    iniciar(jogador(3, 1) + "," +
            R"({"name": "Beira", "tag": "plataformas", "layer": "Ground", "position": [-5, -1], "colliders": [{"box": [10, 1]}]},)" +
            andador("Juiz", 0, kJuiz) + "," + andador("JuizNoAr", 2, kJuiz, R"("scale": [1, 1])"));
    t.object("JuizNoAr").body()->setGravityScale(0);
    t.object("JuizNoAr").setPosition({2, 8, 0});
    t.frames(1);  // wakes
    t.frames(1);
    EXPECT_EQ(escalaX("Juiz"), -1) << "no ground ahead at the ledge: turned on the same frame";
    EXPECT_FLOAT_EQ(corpo("Juiz").velocity().x, -2) << "and walks away from it";
    t.frames(1);
    EXPECT_EQ(escalaX("Juiz"), -1) << "ground ahead again";

    // Read before stepping: frame 1 woke him, frame 2 turned him to -1 and frame 3 back to 1, so
    // the list starts at 1 and alternates.
    std::vector<float> escalas;
    for (int i = 0; i < 3; ++i) {
        escalas.push_back(escalaX("JuizNoAr"));
        t.frames(1);
    }
    EXPECT_EQ(escalas, (std::vector<float>{1, -1, 1}));
}

// --- Veio ---

const std::string kVeio = R"({"type": "Veio", "velocidade": 1.5, )" + kSondas + "}";

// The wall starts at x = 0.75, within the 0.2 reach of the wall probe at 0.7 but clear of the
// body's front at 0.5. The ground continues below the foot probe, so the turn comes from the wall
// alone. The new facing then sets the walking speed to -1.5.
TEST_F(Andarilhos, OldManTurnsWhileStandingButWalksOnlyWhileThePlayerIsNear) {
    iniciar(jogador(-30, 1) + "," + kChao + "," +
            R"({"name": "Parede", "tag": "plataformas", "layer": "Ground", "position": [1.0, 1], "colliders": [{"box": [0.5, 3]}]},)" +
            andador("Veio", 0, kVeio));
    auto& veio = t.behaviour<game::Veio>("Veio");
    vz::AudioSource& som = *t.object("Veio").audio();
    t.frames(1);
    EXPECT_FALSE(veio.podeMover);
    EXPECT_EQ(escalaX("Veio"), -1) << "turned at the wall although standing";
    EXPECT_FLOAT_EQ(corpo("Veio").velocity().x, 0);
    EXPECT_TRUE(som.paused());

    moverJogador(-5, 1);
    t.frames(1);
    EXPECT_TRUE(veio.podeMover);
    EXPECT_FLOAT_EQ(corpo("Veio").velocity().x, -1.5f);
    EXPECT_TRUE(som.isPlaying());

    moverJogador(-30, 1);
    t.frames(1);
    EXPECT_FALSE(veio.podeMover) << "recomputed every frame";
    EXPECT_TRUE(som.paused());
}

TEST_F(Andarilhos, OldManWalksSilentlyWhenTheSoundOptionForbidsEffects) {
    t.settings.setInt("opcoes", 3);
    iniciar(jogador(-5, 1) + "," + kChao + "," + andador("Veio", 0, kVeio));
    t.frames(3);
    EXPECT_TRUE(t.behaviour<game::Veio>("Veio").podeMover);
    EXPECT_FALSE(t.object("Veio").audio()->isPlaying());
}

// --- Bengala ---

float angulo(const vz::Object& o) {
    // std::fmod keeps the sign of its first argument, so a rotation of -216 stays -216 and needs a
    // full turn added to read 144, the form the expected lists use.
    float a = std::fmod(o.localRotation(), 360.0f);
    return a < 0 ? a + 360 : a;
}

// The length of `angulos` also sets how many frames the test runs.
struct CasoBengala {
    const char* nome;
    float inicio, passo, escalaVeio;
    std::vector<float> angulos;  // after each frame
};

std::ostream& operator<<(std::ostream& os, const CasoBengala& c) { return os << c.nome; }

class Balanco : public Andarilhos, public ::testing::WithParamInterface<CasoBengala> {};

TEST_P(Balanco, SwingsByAStepPerFrameBetween24And144) {
    const CasoBengala& c = GetParam();
    iniciar(jogador(-30, 1) + "," + R"({"name": "Veio", "scale": [)" + std::to_string(c.escalaVeio) +
            R"(, 1], "children": [{"name": "Bengala", "tag": "Bengala", "rotation": )" + std::to_string(c.inicio) +
            R"(, "scale": [1, 1, 2], "behaviours": [{"type": "Bengala", "velocidadeBengala": )" + std::to_string(c.passo) +
            R"(, "posicaoVeio": "Veio"}]}]})");
    vz::Object& bengala = t.object("Bengala");
    std::vector<float> vistos;
    for (size_t i = 0; i < c.angulos.size(); ++i) {
        t.frames(1);
        // Rounded to three decimals, because the lists are compared for exact equality and the
        // rotation may carry small floating-point errors.
        vistos.push_back(std::round(angulo(bengala) * 1000) / 1000);
    }
    EXPECT_EQ(vistos, c.angulos);
    EXPECT_EQ(bengala.localScale(), vz::Vec3(c.escalaVeio, c.escalaVeio, 2)) << "both axes take the old man's x scale";
}

// From 140 a step of 10 goes to 150, past 144, and only the next frame comes back. With steps of
// 60 the two ends differ: the cane reaches 24, stays there for one frame and then rises, while
// from 144 it comes down on the very next frame. Starts at 0 and 200 lie outside the band and head
// towards it.
INSTANTIATE_TEST_SUITE_P(
    Bengala, Balanco,
    ::testing::Values(CasoBengala{"a step past the top is completed, then it reverses", 140, 10, 1, {150, 140, 130}},
                      CasoBengala{"strict limits at both ends", 144, 60, 1, {84, 24, 24, 84, 144, 84}},
                      CasoBengala{"mirrored old man swings the same", 144, 60, -1, {84, 24, 24, 84, 144, 84}},
                      CasoBengala{"from below the band it swings up", 0, 10, 1, {10, 20, 30}},
                      CasoBengala{"from above the band it swings down", 200, 10, 1, {190, 180, 170}}));

TEST_F(Andarilhos, AHitKnocksAwayOnlyTheCane) {
    // The punch and the body stand 40 units or more from the cane, so the only contacts are those
    // passed in by hand. Destruction is requested at once but carried out later, which is why one
    // check reads the request and the other waits a frame.
    iniciar(jogador(-30, 1) + "," +
            R"({"name": "Soco", "tag": "Ataque", "position": [40, 0], "colliders": [{"box": [1, 1], "trigger": true}]},
               {"name": "Toque", "tag": "Jogador", "position": [44, 0], "colliders": [{"box": [1, 1]}]},
               {"name": "Veio", "children": [{"name": "Bengala", "tag": "Bengala", "colliders": [{"box": [0.2, 1], "trigger": true}],
                "behaviours": [{"type": "Bengala", "velocidadeBengala": 3, "posicaoVeio": "Veio"}]}]})");
    t.frames(1);
    auto& bengala = t.behaviour<game::Bengala>("Bengala");
    bengala.onTriggerEnter(*t.object("Toque").colliders().front());
    EXPECT_FALSE(t.object("Bengala").destroyRequested()) << "the player's body does not knock it away";
    bengala.onTriggerEnter(*t.object("Soco").colliders().front());
    t.frames(1);
    EXPECT_EQ(t.engine->find("Bengala"), nullptr);
    EXPECT_NE(t.engine->find("Veio"), nullptr);
}

// --- Movel ---

class Plataforma : public Andarilhos {
protected:
    // `extra` lands inside the behaviour after its last member, so it must begin with a comma,
    // unlike the one andador() takes. The ground's top is at -0.25, exactly the underside of the
    // 0.5 high platform. One frame has already run on return, so a platform that starts awake has
    // moved by then.
    void iniciarPlataforma(float jogadorX, const std::string& extra = "") {
        iniciar(jogador(jogadorX, 1) + "," +
                R"({"name": "Parede", "tag": "plataformas", "position": [30, 0], "colliders": [{"box": [1, 1]}]},
                   {"name": "ParedeEsquerda", "tag": "plataformas", "position": [-30, 0], "colliders": [{"box": [1, 1]}]},
                   {"name": "Chao", "tag": "plataformas", "position": [0, -1.25], "colliders": [{"box": [60, 2]}]},
                   {"name": "Caixa", "position": [34, 0], "colliders": [{"box": [1, 1]}]},
                   {"name": "Movel", "tag": "Movel", "body": {"type": "kinematic"}, "colliders": [{"box": [3, 0.5]}],
                    "behaviours": [{"type": "Movel", "velocidade": 2, "visao": 5)" +
                extra + "}]}");
        t.frames(1);
    }
    game::Movel& movel() { return t.behaviour<game::Movel>("Movel"); }
    // Calls the handler with the object's first collider wherever it stands, so walls 30 units
    // away can be met without sliding there.
    void tocar(const std::string& nome) { movel().onCollisionEnter(*t.object(nome).colliders().front()); }
    float x() { return t.object("Movel").position().x; }
};

TEST_F(Plataforma, WakesStrictlyInsideItsOwnRangeAndSlidesForGood) {
    iniciarPlataforma(5);
    t.frames(5);
    EXPECT_FALSE(movel().podeMover) << "exactly visao away is not near";
    EXPECT_FLOAT_EQ(x(), 0);

    // Only the distance across counts: with the player at y = 1 the straight line to (4.9, 1) is
    // about 5.001, beyond visao, yet the platform wakes. It moves in the waking frame itself, so
    // 30 more frames make 31 steps of 2 / 60.
    moverJogador(4.9f, 1);
    t.frames(1);
    EXPECT_TRUE(movel().podeMover);
    EXPECT_NEAR(x(), 2.0f / 60, 1e-5);
    moverJogador(50, 1);
    t.frames(30);
    EXPECT_NEAR(x(), 31 * 2.0f / 60, 1e-4) << "keeps sliding after the player left";
}

TEST_F(Plataforma, TurnsBackOnlyFromLevelGeometryAheadOfItAfterItWoke) {
    iniciarPlataforma(50);
    tocar("Parede");
    EXPECT_FLOAT_EQ(movel().velocidade, 2) << "asleep: no reversal";
    moverJogador(1, 1);
    t.frames(1);
    // The box at x = 34 lies ahead just like the wall, so its missing tag explains why nothing
    // turns. The ground has the tag but lies underneath, so tag and direction are both needed.
    tocar("Caixa");
    EXPECT_FLOAT_EQ(movel().velocidade, 2) << "untagged: no reversal";
    tocar("Chao");
    EXPECT_FLOAT_EQ(movel().velocidade, 2) << "the ground it grazes from above does not turn it";
    tocar("Parede");
    EXPECT_FLOAT_EQ(movel().velocidade, -2);
    tocar("Parede");
    EXPECT_FLOAT_EQ(movel().velocidade, -2) << "a second meeting of what is now behind it does not turn it back";
    float antes = x();
    t.frames(1);
    EXPECT_NEAR(x(), antes - 2.0f / 60, 1e-5) << "slides the other way";
    tocar("ParedeEsquerda");
    EXPECT_FLOAT_EQ(movel().velocidade, 2);
}

TEST_F(Plataforma, ContentMayStartItAwake) {
    // The player is 50 units away, so the step taken in the helper's single frame owes nothing to
    // waking by distance.
    iniciarPlataforma(50, R"(, "podeMover": true)");
    EXPECT_NEAR(x(), 2.0f / 60, 1e-5);
    tocar("Parede");
    EXPECT_FLOAT_EQ(movel().velocidade, -2);
}

}  // namespace
