// The pig boss: its attack cycle, its charge with the weak window and the spikes, the
// announcements before each minion and mud blob, the music both ways and the defeat that
// unlocks the legend.
#include <algorithm>
#include <vector>

#include "game/bosses/BossPorco.h"
#include "platform/animation/Animator.h"
#include "tests/game/bosses/CenaChefe.h"

using namespace gametest;

namespace {

// Runs the pig boss in a small scene and checks its three attacks, its weak window, the music and
// the defeat. The scene is built for a chosen height of the spikes, which the charge lowers and
// raises again, so a test can start it with the spikes already down. The charge's own `timer` is
// the clock for most checks: the weak window closes at 4.5 s, the run follows, and the attack ends
// at 8 s or later, once the spikes are up. Tests load the scene with iniciar, then wait for the
// attack they need.
std::string porco(float espinhosY) {
    return R"({"name": "Boss Porco", "position": [5, 0], "sprite": {"fill": "#ffffff"},
    "body": {"type": "dynamic", "gravityScale": 0, "freezeRotation": true}, "colliders": [{"box": [2, 1.5]}],
    "animator": {"flags": ["Correndo", "Parado"], "triggers": ["Mao", "Soco"], "initial": "a",
                 "states": [{"name": "a", "frames": ["art/a.png"]}]},
    "behaviours": [{"type": "BossPorco", "tempoAtaque": 1, "espinhos": "Espinhos", "spawnPorco": "Spawn",
                    "objetoPorco": "Capanga", "spawnLama": "Spawn", "objetoLama": "Lama", "objetoFumaca": "Explosao",
                    "local1": "Spawn", "local2": "Spawn", "local3": "Spawn", "vermelho": "Vermelho", "musica": "Musica"}]},
    {"name": "Espinhos", "position": [2, )" + std::to_string(espinhosY) + R"(]}, {"name": "Spawn", "position": [3, 0]},
    {"name": "Vermelho", "active": false}, {"name": "Musica", "active": false})";
}

class Porco : public CenaChefe {
protected:
    void SetUp() override {
        CenaChefe::SetUp();
        modelosBasicos();
        t.content.templ("Lama", R"({"name": "Lama"})");
    }
    // The default height of -0.1 is where the spikes stand when they are up; a charge has to bring
    // them back at least that far.
    void iniciar(float espinhosY = -0.1f, int opcoes = 0, int fases = 0) { iniciarChefe(porco(espinhosY), opcoes, fases); }
    game::BossPorco& boss() { return t.behaviour<game::BossPorco>("Boss Porco"); }
    float espinhos() { return t.object("Espinhos").position().y; }
    // Stops on the first frame in which the charge is seen, so frames counted from here match the
    // charge's timer to within a frame.
    void ateCorrida() { ASSERT_GE(ate([&] { return boss().corrida; }), 0); }
};

// Names the running attack, or returns null between attacks. Overlapping attacks, or one with
// `atacar` still set, give a label that makes the recorded order differ from the expected one.
const char* ataqueEmCurso(const game::BossPorco& b) {
    // One attack at a time, and none while the next is still to be scheduled.
    int emCurso = b.lama + b.corrida + b.capanga;
    if (emCurso > 1 || (emCurso == 1 && b.atacar)) return "dois ao mesmo tempo";
    return b.lama ? "lama" : b.corrida ? "corrida" : b.capanga ? "capangas" : nullptr;
}

}  // namespace

TEST_F(Porco, WithoutHitsTheCycleIsMudChargeMinionsChargeMud) {
    iniciar();
    std::vector<std::string> ordem;
    const char* anterior = nullptr;
    // Up to 80 s of play; if the cycle stalls, the list stays short and the comparison fails.
    for (int frame = 0; frame < 60 * 80 && ordem.size() < 5; ++frame) {
        t.frames(1);
        const char* agora = ataqueEmCurso(boss());
        if (agora && agora != anterior) ordem.push_back(agora);
        anterior = agora;
    }
    EXPECT_EQ(ordem, (std::vector<std::string>{"lama", "corrida", "capangas", "corrida", "lama"}));
    EXPECT_EQ(quantos("Lama"), 3);
    EXPECT_EQ(quantos("Capanga"), 3);
}

TEST_F(Porco, AChargeStandsSinksTheSpikesRunsThirteenUnitsEachWayAndEndsWithTheSpikesUp) {
    iniciar();
    ateCorrida();
    float x0 = t.object("Boss Porco").position().x;
    t.frames(59);
    EXPECT_NEAR(espinhos(), -0.1, 1e-4) << "nothing moves in the first second";
    // 59 + 60 = 119 frames, nearly 2 s. The spikes have been sinking for the second of these two
    // seconds, so they are one unit below -0.1.
    t.frames(60);
    EXPECT_TRUE(t.object("Boss Porco").animator()->getBool("Parado"));
    EXPECT_NEAR(espinhos(), -1.1, 0.03) << "sinking at 1 unit a second";
    // 269 frames in all, one short of the 270 that make 4.5 s. The spikes needed 1.4 s for their
    // 1.4 units and have been at rest since about 2.4 s.
    t.frames(150);  // 4.5 s
    EXPECT_NEAR(espinhos(), -1.5, 0.02) << "down and no further";
    EXPECT_TRUE(boss().vulneravel);
    t.frames(2);
    EXPECT_FALSE(boss().vulneravel) << "the weak window closes at 4.5 s";
    EXPECT_TRUE(t.object("Boss Porco").animator()->getBool("Correndo"));
    EXPECT_FLOAT_EQ(t.object("Boss Porco").body()->velocity().x, -10);
    float maisLonge = x0, aoParar = x0;
    bool espelhado = false;
    // Follows the run frame by frame, because its turning point is not known to the test: the
    // smallest x gives the far end, the last x the place where the pig stopped. At 10 units a
    // second, 13 units take 1.3 s each way.
    while (boss().corrida && boss().timer < 7.5f) {
        t.frames(1);
        maisLonge = std::min(maisLonge, t.object("Boss Porco").position().x);
        // Sampled between 6 and 7 s, when the pig is on its way back; by the end of the loop the
        // mirroring is gone again.
        if (boss().timer > 6 && boss().timer < 7) espelhado = t.object("Boss Porco").sprite()->flipX;
        aoParar = t.object("Boss Porco").position().x;
    }
    EXPECT_NEAR(maisLonge, x0 - 13, 0.2) << "13 units to the left";
    EXPECT_NEAR(aoParar, x0, 0.2) << "and back to its place";
    EXPECT_TRUE(espelhado) << "mirrored running right";
    EXPECT_FALSE(t.object("Boss Porco").sprite()->flipX);
    EXPECT_FALSE(t.object("Boss Porco").animator()->getBool("Correndo"));
    EXPECT_FLOAT_EQ(t.object("Boss Porco").body()->velocity().x, 0);
    ASSERT_GE(ate([&] { return !boss().corrida; }), 0);
    // The charge stays active until the spikes are up, so its end is the moment to check their
    // height.
    EXPECT_GE(espinhos(), -0.1f - 1e-6f);
    EXPECT_NEAR(boss().timer, 0, 1e-6);
}

TEST_F(Porco, TheMarkerBlinksInHalfSecondsThroughTheWeakWindowAndGoesWhenTheRunStarts) {
    iniciar();
    ateCorrida();
    struct Caso {
        float aos;
        bool visivel;
    };
    // The times must ascend, because each is awaited within the same charge. From 1 s on the
    // marker shows in the first half of each second: 1.25 is visible and 1.75 is not. 4.75 and 7.5
    // lie after the window.
    const Caso casos[] = {{0.75f, false}, {1.25f, true}, {1.75f, false}, {2.25f, true}, {2.75f, false},
                          {3.25f, true}, {3.75f, false}, {4.25f, true}, {4.75f, false}, {7.5f, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aos);
        ASSERT_GE(ate([&] { return boss().timer > c.aos; }), 0);
        EXPECT_EQ(ativo("Vermelho"), c.visivel);
    }
}

TEST_F(Porco, SpikesAlreadyDownDoNotSinkAndSpikesAlreadyUpEndTheChargeAtTheEightSecondMark) {
    iniciar(-2.0f);
    ateCorrida();
    ASSERT_GE(ate([&] { return boss().timer > 4.4f; }), 0);
    EXPECT_FLOAT_EQ(espinhos(), -2.0f) << "already below -1.5: they stay";
    ASSERT_GE(ate([&] { return boss().timer > 7.5f; }), 0);
    // Lifts the spikes by hand above their resting height, so nothing is left to raise and only
    // the 8 s mark holds the charge open. From 7.5 s that is 30 frames.
    t.object("Espinhos").setPosition({2, 0.5f, 0});
    int quadros = ate([&] { return !boss().corrida; });
    EXPECT_NEAR(quadros, 30, 1) << "the charge ends on the frame the 8 s mark passes";
    EXPECT_FLOAT_EQ(espinhos(), 0.5f);
    EXPECT_TRUE(boss().atacar);
}

TEST_F(Porco, OnlyOneHitPerChargeAndOnlyInItsWeakWindowCostsALife) {
    iniciar();
    ASSERT_GE(ate([&] { return boss().lama; }), 0);
    golpear("Boss Porco");
    EXPECT_EQ(boss().vida, 3) << "not during the mud";
    ateCorrida();
    // 90 frames are 1.5 s, inside the weak window, which also leaves time for the second hit
    // before it closes.
    t.frames(90);
    golpear("Boss Porco");
    EXPECT_EQ(boss().vida, 2);
    golpear("Boss Porco", "Chute");
    EXPECT_EQ(boss().vida, 2) << "a second hit in the same window";
    ASSERT_GE(ate([&] { return boss().timer > 4.6f; }), 0);
    // Asking for `corrida` as well makes sure that the timer belongs to the charge, where 5 s
    // falls in the run.
    ASSERT_GE(ate([&] { return boss().corrida && boss().timer > 5; }), 0);
    golpear("Boss Porco");
    EXPECT_EQ(boss().vida, 2) << "not while running";
}

TEST_F(Porco, EachMinionIsAnnouncedOnceAheadAndAFrameDeltaAboveTheWindowCanSkipTheAnnouncementButNotTheSpawn) {
    iniciar();
    ASSERT_GE(ate([&] { return boss().lama; }), 0);
    int anuncios = 0;
    vz::Animator& animador = *t.object("Boss Porco").animator();
    while (boss().lama) {
        t.frames(1);
        if (animador.getBool("Soco")) ++anuncios;
        // The trigger is cleared after every frame, so one announcement is counted once instead of
        // in each frame it would stay set.
        animador.resetTrigger("Soco");
    }
    EXPECT_EQ(anuncios, 3) << "one frame of 1/60 s falls in each 2 to 2.02 s window";
    EXPECT_EQ(quantos("Lama"), 3);

    // At 0.045 s a frame the timer reads 1.98 and then 2.025, stepping over the window;
    // the three minions still come.
    ASSERT_GE(ate([&] { return boss().capanga; }), 0);
    anuncios = 0;
    for (int i = 0; i < 400 && boss().capanga; ++i) {
        // Sets the length of the frame itself: 44 of these add up to 1.98 s and 45 to 2.025 s, so
        // no frame lands between 2 and 2.02.
        t.engine->runFrame(0.045);
        if (animador.getBool("Mao")) ++anuncios;
        animador.resetTrigger("Mao");
    }
    EXPECT_EQ(anuncios, 0);
    EXPECT_EQ(quantos("Capanga"), 3);
}

TEST_F(Porco, TheMusicFollowsTheSoundOptionBothWays) {
    for (int opcoes : {0, 1, 2, 3}) {
        SCOPED_TRACE(opcoes);
        vztest::TestEngine local{game::behaviours()};
        local.settings.setInt("opcoes", opcoes);
        local.content.templ("Lama", R"({"name": "Lama"})");
        local.content.templ("Capanga", R"({"name": "Capanga"})");
        local.content.templ("Explosao", R"({"name": "Explosao"})");
        local.content.buildOrder({"Fase"});
        std::string cena = porco(-0.1f);
        local.content.scene("Fase", "[" + cena + "]");
        local.start();
        // Checked with no frame run, so the boss must have switched the music during the start.
        // The scene holds it inactive, which means that finding it active is the boss's doing.
        EXPECT_EQ(local.object("Musica").activeSelf(), opcoes == 0 || opcoes == 2) << "the content left it inactive";
    }
}

TEST_F(Porco, TheLastHitStopsTheChargeAndFiveSecondsLaterProgressIsTwentyOneAndTheLegendUnlocked) {
    iniciar(-0.1f, 0, 15);
    ateCorrida();
    t.frames(90);
    // One life left makes the next hit the last; a charge costs no more than one life, so three
    // hits would need three charges.
    boss().vida = 1;
    golpear("Boss Porco");
    EXPECT_EQ(boss().vida, 0);
    t.frames(1);
    EXPECT_FALSE(boss().corrida) << "the charge stops";
    EXPECT_EQ(t.settings.getInt("fases"), 21) << "kept at once";
    EXPECT_EQ(t.settings.getInt("mito"), 1);
    // About 1.5 s into the charge the spikes are still on their way down, so any charge step left
    // running would move them during the defeat.
    float espinhosAgora = espinhos(), espinhosDepois = espinhosAgora;
    int explosoes = 0, quadros = 0;
    while (t.engine->currentSceneName() == "Fase" && quadros < 400) {
        explosoes = quantos("Explosao");
        // Height and explosions are read before the frame, while the scene is sure to be loaded;
        // after the last frame the objects of "Fase" are gone.
        espinhosDepois = espinhos();
        t.frames(1);
        ++quadros;
    }
    EXPECT_NEAR(quadros, 300, 2) << "the defeat runs at its normal rate";
    EXPECT_EQ(explosoes, 4);
    EXPECT_EQ(t.settings.getInt("fases"), 21);
    EXPECT_EQ(t.settings.getInt("mito"), 1);
    EXPECT_FLOAT_EQ(espinhosDepois, espinhosAgora) << "the spikes stay where they were";
}
