// The player controller: hits and invulnerability, spikes, death and the restart through
// the entry scene, deep and shallow water, swimming up, facing and moving platforms.
#include "CenaJogador.h"

#include "platform/physics/Collider.h"

using namespace gametest;

// Puts the player in a small level and provokes one event at a time, then reads its public state
// after an exact number of frames. Contacts come from zones that start switched off, so ligar
// decides the frame of entry. Touch fields such as movimento, puloMobile and ataqueMobile stand in
// for input. State left by one step carries into the next, so the order and the frame counts
// between steps are part of each test.
TEST_F(JogadorTeste, AHitCostsOneLifeThenHitsAreIgnoredFor1_5Seconds) {
    abrir(zona("Inimigo1", "Inimigo", "Enemy"));
    mover(0.01f);  // a creeping player keeps its body awake, so re-entered zones are noticed
    te.frames(1);
    ligar("Inimigo1");
    te.frames(1);
    EXPECT_EQ(jogador().vida, 2);
    EXPECT_FALSE(jogador().vulneravel);
    EXPECT_EQ(tocou("SomDano"), 1);

    te.frames(30);
    ligar("Inimigo1", false);
    te.frames(1);
    ligar("Inimigo1");
    te.frames(1);
    EXPECT_EQ(jogador().vida, 2) << "a second touch inside the 1.5 s costs nothing";
    EXPECT_EQ(tocou("SomDano"), 1) << "and plays no sound";

    // Protected until 1.5 s after the hit: still at 1.45 s, no longer a frame past 1.5 s.
    te.frames(54);  // 87 frames since the hit
    EXPECT_FALSE(jogador().vulneravel) << "still protected at 1.45 s";
    te.frames(4);  // 91 frames
    EXPECT_FALSE(jogador().jogadorAtacado);
    EXPECT_TRUE(jogador().vulneravel) << "hittable again past 1.5 s";
    ligar("Inimigo1", false);
    te.frames(1);
    ligar("Inimigo1");
    te.frames(1);
    EXPECT_EQ(jogador().vida, 1);
    EXPECT_EQ(tocou("SomDano"), 2);
}

// A row sets the player's state just before contact and lists what should follow. The sound and
// the hit are separate outcomes: with vida at 0 and vulneravel true the sound still plays, but no
// hit starts.
struct Golpe {
    const char* tag;
    int vida;
    bool vulneravel;
    bool atacado;  // a hit starts
    int sons;      // hurt sounds played
};

class GolpeTeste : public JogadorTeste, public ::testing::WithParamInterface<Golpe> {};

TEST_P(GolpeTeste, EnemiesBulletsAndCanesHurtOnlyAVulnerablePlayerWithLivesLeft) {
    const Golpe& g = GetParam();
    abrir(zona("Coisa", g.tag, "Enemy"));
    te.frames(1);
    // Written after the level has run a frame and before the zone is switched on, so the contact
    // is judged with exactly these values.
    jogador().vida = g.vida;
    jogador().vulneravel = g.vulneravel;
    ligar("Coisa");
    te.frames(1);
    EXPECT_EQ(jogador().jogadorAtacado, g.atacado);
    EXPECT_EQ(tocou("SomDano"), g.sons);
}

INSTANTIATE_TEST_SUITE_P(Tags, GolpeTeste,
                         ::testing::Values(Golpe{"Inimigo", 3, true, true, 1}, Golpe{"bala", 3, true, true, 1},
                                           Golpe{"Bengala", 3, true, true, 1}, Golpe{"Untagged", 3, true, false, 0},
                                           Golpe{"Inimigo", 3, false, false, 0},
                                           Golpe{"Inimigo", 1, true, true, 1},  // the last life can be lost
                                           Golpe{"Inimigo", 0, true, false, 1}));

// The enemy zone comes first only to make the player invulnerable; the assertion on vulneravel
// ensures that the spikes are really tested against that protection.
TEST_F(JogadorTeste, SpikesKillDuringInvulnerabilityWithTheWholeDeathPresentation) {
    abrir(zona("Inimigo1", "Inimigo", "Enemy") + zona("Espinhos", "Espinho", "Enemy"));
    te.frames(1);
    ligar("Inimigo1");
    te.frames(1);
    ASSERT_FALSE(jogador().vulneravel);
    vz::Object& camera = te.object("Camera");
    // Copied before the spikes act, to compare with where the explosion appears.
    vz::Vec3 ondeMorreu = te.object("jogador").position();

    ligar("Espinhos");
    te.frames(1);
    EXPECT_TRUE(jogador().morreu);
    EXPECT_LE(jogador().vida, 0);
    EXPECT_FALSE(te.object("jogador").activeSelf());
    EXPECT_EQ(te.engine->find("Musica"), nullptr) << "the level music is destroyed";
    EXPECT_EQ(tocou("SomMorte"), 1);
    // The camera starts as a child of the player. Were it still attached, deactivating the player
    // would deactivate it too.
    EXPECT_EQ(camera.parent(), nullptr) << "the camera stays where the player died";
    vz::Object* explosao = te.engine->find("Explosao");
    ASSERT_NE(explosao, nullptr);
    EXPECT_NEAR(explosao->position().x, ondeMorreu.x, 0.05f);
    EXPECT_NEAR(explosao->position().y, ondeMorreu.y, 0.05f);
}

// Both rows reach the reload; they differ only in whether the player disappears and the music is
// destroyed first.
struct Morte {
    const char* nome;
    bool congelado;  // already frozen by the end-of-level tally
};

class MorteTeste : public JogadorTeste, public ::testing::WithParamInterface<Morte> {};

TEST_P(MorteTeste, NoLivesLeftReloadsTheEntryScene2SecondsLater) {
    abrir();
    te.frames(1);
    // Must be set before the frame that sees vida at 0, since that frame decides whether the
    // presentation runs.
    jogador().morreu = GetParam().congelado;
    jogador().vida = 0;
    te.frames(1);
    EXPECT_EQ(te.object("jogador").activeSelf(), GetParam().congelado)
        << "a frozen player skips the death presentation";
    EXPECT_EQ(te.engine->find("Musica") != nullptr, GetParam().congelado);

    // With the frame above, 111 frames have passed since the lives ran out, about 1.85 s. The 15
    // that follow bring it to 126, or 2.1 s, so the reload is caught between the two.
    te.frames(110);
    EXPECT_EQ(te.engine->currentSceneName(), "Fase") << "not before 2 s";
    te.frames(15);
    EXPECT_EQ(te.engine->currentSceneName(), "FasePre") << "the scene one build index before the level";
}

INSTANTIATE_TEST_SUITE_P(Casos, MorteTeste, ::testing::Values(Morte{"vivo", false}, Morte{"congelado", true}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The two triggers are expected to be exact opposites: gatilhoAgua being on means the ordinary one
// is off. The speed follows from velocidade 4 and full input: 4 on land, 2 in either kind of
// water.
struct Agua {
    const char* nome;
    const char* tag;  // the volume the player is in, or null for dry land
    bool naAgua, aguaRasa;
    bool gatilhoAgua;  // the water trigger is the one switched on
    float velocidadeX;
    int respingos;
};

class AguaTeste : public JogadorTeste, public ::testing::WithParamInterface<Agua> {};

TEST_P(AguaTeste, WaterHalvesTheSpeedAndDeepWaterSwapsTheTriggersUntilLeft) {
    const Agua& a = GetParam();
    // A std::string cannot be built from a null pointer, so the dry row gets a neutral tag. Its
    // zone is switched on as well, which shows that an untagged volume changes nothing.
    abrir(zona("Volume", a.tag ? a.tag : "Untagged", "Water"));
    te.frames(1);
    mover(1);
    ligar("Volume");
    te.frames(2);
    vz::Collider& gatilho = *te.object("Trigger").colliders()[0];
    vz::Collider& gatilhoAgua = *te.object("TriggerAgua").colliders()[0];
    EXPECT_EQ(jogador().naAgua, a.naAgua);
    EXPECT_EQ(jogador().aguaRasa, a.aguaRasa);
    EXPECT_EQ(gatilhoAgua.enabled(), a.gatilhoAgua);
    EXPECT_EQ(gatilho.enabled(), !a.gatilhoAgua);
    EXPECT_FLOAT_EQ(jogador().corpo->velocity().x, a.velocidadeX);
    EXPECT_EQ(tocou("SomAgua"), a.respingos);

    // Switching the zone off counts as leaving the water. The same checks run for all rows, so
    // shallow and dry players must also end with the ordinary trigger on and full speed.
    ligar("Volume", false);
    te.frames(2);
    EXPECT_FALSE(jogador().naAgua);
    EXPECT_FALSE(jogador().aguaRasa);
    EXPECT_TRUE(gatilho.enabled());
    EXPECT_FALSE(gatilhoAgua.enabled());
    EXPECT_FLOAT_EQ(jogador().corpo->velocity().x, 4) << "full speed on dry land";
}

INSTANTIATE_TEST_SUITE_P(Volumes, AguaTeste,
                         ::testing::Values(Agua{"funda", "Agua", true, false, true, 2, 1},
                                           Agua{"rasa", "AguaRasa", false, true, false, 2, 0},
                                           Agua{"seco", nullptr, false, false, false, 4, 0}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The speed is tested against 5 after buoyancy has been added. From 4.4 it becomes 4.9, so a
// stroke still lifts it to about 5.32; from 4.6 it becomes 5.1 and the stroke is refused.
struct Bracada {
    float vyAntes;
    bool pulo;
    float vyDepois;  // after one water frame of buoyancy and maybe a stroke
};

class BracadaTeste : public JogadorTeste, public ::testing::WithParamInterface<Bracada> {};

// With mass 1 and frames of 1/60 s, buoyancy adds 0.5 and a stroke 25/60 to the vertical speed.
TEST_P(BracadaTeste, StrokesStopOnceTheVerticalSpeedReaches5AndBuoyancyAlwaysApplies) {
    const Bracada& b = GetParam();
    abrir(zona("Lago", "Agua", "Water"));
    te.frames(1);
    ligar("Lago");
    te.frames(2);
    ASSERT_TRUE(jogador().naAgua);
    jogador().puloMobile = b.pulo;
    // Overwrites the speed gained during the two frames spent entering the water, so the next
    // frame starts from exactly vyAntes.
    jogador().corpo->setVelocity({0, b.vyAntes});
    te.frames(1);
    EXPECT_NEAR(jogador().corpo->velocity().y, b.vyDepois, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Velocidades, BracadaTeste,
                         ::testing::Values(Bracada{0, false, 0.5f}, Bracada{0, true, 0.5f + 25.0f / 60},
                                           Bracada{4.4f, true, 4.9f + 25.0f / 60},
                                           Bracada{4.6f, true, 5.1f},  // buoyancy already took it past 5
                                           Bracada{6, true, 6.5f}));

// The steps share one player and their order matters: each zero input must keep the direction left
// by the step before it. Negative input sets the x scale to -1 and viradoDireita to true.
TEST_F(JogadorTeste, FacingFollowsTheInputSignAndZeroInputKeepsIt) {
    abrir();
    te.frames(1);
    struct Passo {
        float movimento;
        float escalaX;
        bool viradoDireita;
    };
    const Passo passos[] = {{0, 1, false}, {-1, -1, true}, {0, -1, true}, {-0.5f, -1, true}, {1, 1, false}, {0, 1, false}};
    for (const Passo& p : passos) {
        mover(p.movimento);
        te.frames(1);
        EXPECT_FLOAT_EQ(te.object("jogador").localScale().x, p.escalaX) << "input " << p.movimento;
        EXPECT_EQ(jogador().viradoDireita, p.viradoDireita) << "input " << p.movimento;
    }
}

TEST_F(JogadorTeste, TheMovingPlatformCarriesThePlayerWhileTheyTouch) {
    abrir(R"(, {"name": "Plataforma", "tag": "Movel", "layer": "Ground", "position": [0, -1.5],
                "colliders": [{"box": [4, 0.5]}]})");
    // The scene gives the player no gravity; it is restored here so that the player drops onto the
    // platform and touches it.
    te.object("jogador").body()->setGravityScale(1);
    te.frames(60);
    EXPECT_EQ(te.object("jogador").parent(), &te.object("Plataforma"));
    ligar("Plataforma", false);
    te.frames(1);
    EXPECT_EQ(te.object("jogador").parent(), nullptr);
}

// Records the frames on which the dash pushes, then splits them into unbroken runs. A run's first
// frame is a dash's start and the first run's length is its duration. Pushes on frames 1 to 30 and
// again from 91 would give starts 1 and 91, a length of 30 and a gap of 90 / 60 = 1.5 s.
TEST_F(JogadorTeste, TheDashPushesForHalfASecondAndCanStartAgainOneAndAHalfSecondsAfterItsStart) {
    te.settings.setInt("ataque", 2);
    abrir();
    jogador().ataqueMobile = true;  // held, so a dash starts again as soon as it may
    std::vector<int> empurroes;    // frames (1-based) on which the dash pushed the player
    for (int quadro = 1; quadro <= 150; ++quadro) {
        te.frames(1);
        if (te.object("jogador").body()->velocity().x > 1) empurroes.push_back(quadro);
    }
    // Required before front() is used below, which is undefined on an empty vector.
    ASSERT_FALSE(empurroes.empty());
    std::vector<int> inicios{empurroes.front()};
    int primeiroEmpurrao = 0;
    // A frame that does not follow its predecessor by one opens a new run. The length is updated
    // only while a single start is known, so later dashes leave it alone.
    for (size_t i = 1; i < empurroes.size(); ++i)
        if (empurroes[i] != empurroes[i - 1] + 1) inicios.push_back(empurroes[i]);
        else if (inicios.size() == 1) primeiroEmpurrao = static_cast<int>(i) + 1;
    EXPECT_EQ(primeiroEmpurrao, 30) << "half a second of pushing";
    // Two starts fit in 150 frames, as a third would come about 180 frames after the first. The
    // assertion also guards the indexing below.
    ASSERT_EQ(inicios.size(), 2u);
    EXPECT_NEAR((inicios[1] - inicios[0]) / 60.0, 1.5, 1.5 / 60) << "the next dash 1.5 s after the first began";
}

// The button is held throughout, so the alternation comes from the player's own handling. One
// character per frame makes the whole pattern a single comparison, and a failure shows where it
// broke.
TEST_F(JogadorTeste, AHeldTouchJumpFiresOnEverySecondFrameWhileGrounded) {
    abrir(R"(, {"name": "Chao", "layer": "Ground", "position": [0, -1.5], "colliders": [{"box": [20, 2]}]})");
    te.object("jogador").body()->setFreezeY(true);  // stays on the ground whatever the jump does
    jogador().puloMobile = true;
    std::string saltos;
    for (int quadro = 0; quadro < 8; ++quadro) {
        te.frames(1);
        saltos += jogador().estaPulando ? 'J' : '.';
    }
    EXPECT_EQ(saltos, "J.J.J.J.");
}
