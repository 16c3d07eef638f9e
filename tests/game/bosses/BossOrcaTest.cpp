// The orca boss: its attack cycle, its weak window, the drops it lets fall, the waves of its
// jumps and the fish it sends.
#include <vector>

#include "game/bosses/BossOrca.h"
#include "game/bosses/Gota.h"
#include "game/bosses/Onda.h"
#include "game/bosses/Peixe.h"
#include "tests/game/bosses/CenaChefe.h"

using namespace gametest;

namespace {

// Runs the orca boss in a small scene and checks its attacks along with the drops, waves and fish
// that belong to them. The orca's flags drive the scene: `moverAgua` releases the hanging drop and
// `morrendo` removes it, while waves and fish are spawned from templates named in this JSON. Tests
// load the scene with iniciar, wait for an attack and count frames of 1/60 s from there. Drops,
// waves and fish are also tested on their own, by setting their fields or spawning them directly.
const std::string kOrca = R"({"name": "Boss Orca", "position": [6, 0], "sprite": {"fill": "#ffffff"},
    "body": {"type": "dynamic", "gravityScale": 0, "freezeX": true, "freezeY": true, "freezeRotation": true},
    "colliders": [{"box": [3, 1.5]}],
    "animator": {"triggers": ["Agua", "Soco", "Pula"], "initial": "a", "states": [{"name": "a", "frames": ["art/a.png"]}]},
    "behaviours": [{"type": "BossOrca", "tempoAtaque": 1, "objetoPeixe": "Capanga", "spawnPeixe": "SpawnPeixe",
                    "objetoOnda": "Onda", "spawnOnda": "SpawnOnda", "local": "Local", "local2": "Local2",
                    "objetoFumaca": "Explosao", "vermelho": "Vermelho", "musica": "Musica"}]},
    {"name": "SpawnPeixe", "position": [4, 0]}, {"name": "SpawnOnda", "position": [4, -2]},
    {"name": "Local", "position": [6, 1]}, {"name": "Local2", "position": [7, 1]},
    {"name": "Vermelho", "active": false}, {"name": "Musica"},
    {"name": "Gota", "tag": "Inimigo", "position": [-3, 6], "body": {"type": "dynamic", "gravityScale": 0},
     "colliders": [{"circle": 0.25, "trigger": true}], "behaviours": [{"type": "Gota"}]})";

class Orca : public CenaChefe {
protected:
    void SetUp() override {
        CenaChefe::SetUp();
        modelosBasicos();
        // "Onda" is the name the scene gives as objetoOnda, so the jumps need it. "Chao" is
        // spawned by the tests themselves, as ground for the drop and as walls for the fish.
        t.content.templ("Onda", R"({"name": "Onda", "behaviours": [{"type": "Onda"}]})");
        t.content.templ("Chao", R"({"name": "Chao", "tag": "plataformas", "colliders": [{"box": [1, 1]}]})");
    }
    void iniciar(int fases = 0) { iniciarChefe(kOrca, 0, fases); }
    game::BossOrca& boss() { return t.behaviour<game::BossOrca>("Boss Orca"); }
    game::Gota& gota() { return t.behaviour<game::Gota>("Gota"); }
    // Returns at once if a water attack is already running, so a test that wants the following one
    // must first wait for the current one to end.
    void ateAgua() { ASSERT_GE(ate([&] { return boss().agua; }), 0); }
};

// Names the running attack, or returns null between attacks. Two flags at once, or one together
// with `atacar`, give a label that no expected order contains.
const char* ataqueEmCurso(const game::BossOrca& b) {
    // One attack at a time, and none while the next is still to be scheduled.
    int emCurso = b.pulando + b.agua + b.capanga;
    if (emCurso > 1 || (emCurso == 1 && b.atacar)) return "dois ao mesmo tempo";
    return b.pulando ? "pulo" : b.agua ? "agua" : b.capanga ? "peixes" : nullptr;
}

}  // namespace

TEST_F(Orca, WithoutHitsTheCycleIsJumpWaterFishWaterJump) {
    iniciar();
    std::vector<std::string> ordem;
    const char* anterior = nullptr;
    int ondas = 0;
    for (int frame = 0; frame < 60 * 80 && ordem.size() < 5; ++frame) {
        t.frames(1);
        const char* agora = ataqueEmCurso(boss());
        if (agora && agora != anterior) ordem.push_back(agora);
        // Waves are counted while the jump is the only attack recorded, up to the last frame
        // before the water attack. They vanish after 8 s, so a count at the end of the cycle would
        // miss them.
        if (ordem.size() == 1) ondas = quantos("Onda");
        anterior = agora;
    }
    EXPECT_EQ(ordem, (std::vector<std::string>{"pulo", "agua", "peixes", "agua", "pulo"}));
    EXPECT_EQ(ondas, 3) << "three jumps, each with its wave";
    EXPECT_EQ(quantos("Capanga"), 3) << "three fish";
}

TEST_F(Orca, OnlyTheFirstHitWithinTheFirstFourSecondsOfAWaterAttackCostsALife) {
    iniciar();
    ASSERT_GE(ate([&] { return boss().pulando; }), 0);
    golpear("Boss Orca");
    EXPECT_EQ(boss().vida, 3) << "not during a jump";
    ateAgua();
    // Half a second in, well inside the 4 s in which a hit counts.
    t.frames(30);
    EXPECT_TRUE(boss().vulneravel);
    golpear("Boss Orca", "Chute");
    EXPECT_EQ(boss().vida, 2) << "a flying kick counts";
    t.frames(1);
    EXPECT_EQ(t.object("Boss Orca").sprite()->tint.g, 0) << "the red flash";
    golpear("Boss Orca");
    EXPECT_EQ(boss().vida, 2) << "one life per water attack";
    // The end of this attack has to be seen first, or ateAgua would return straight away and the
    // late hit would be tried on the attack that has already cost a life.
    ASSERT_GE(ate([&] { return !boss().agua; }), 0);
    ateAgua();
    // Just past the 4 s limit, with the attack still running, so the closed window alone can
    // explain why the hit costs nothing.
    ASSERT_GE(ate([&] { return boss().timer > 4.05f; }), 0);
    EXPECT_FALSE(boss().vulneravel);
    golpear("Boss Orca");
    EXPECT_EQ(boss().vida, 2) << "the window has closed at 4 s";
}

TEST_F(Orca, TheWaterAttackShowsTheMarkerBlinksItAndLetsTheDropsGoInItsFifthSecond) {
    iniciar();
    ateAgua();
    std::vector<bool> marcador;
    for (int i = 0; i < 8; ++i) {
        // The first step of 15 frames puts the samples in the middle of each half second, away
        // from the moments when the marker switches, so a frame more or less does not change the
        // result.
        t.frames(i == 0 ? 15 : 30);
        marcador.push_back(ativo("Vermelho"));  // at 0.25 s, 0.75 s, ... 3.75 s
    }
    EXPECT_EQ(marcador, (std::vector<bool>{true, true, false, true, false, true, false, true}));
    EXPECT_TRUE(t.object("Boss Orca").sprite()->flipX) << "turned round in the weak window";
    EXPECT_FALSE(gota().podeMover);
    // The samples end at 15 + 7 × 30 = 225 frames, or 3.75 s. Twenty more give about 4.08 s, just
    // inside the fifth second.
    t.frames(20);
    EXPECT_TRUE(boss().moverAgua);
    EXPECT_FALSE(t.object("Boss Orca").sprite()->flipX);
    EXPECT_FALSE(ativo("Vermelho"));
    // The drop is checked one frame after the orca's flag, which gives it a frame in which to
    // react to it.
    t.frames(1);
    EXPECT_TRUE(gota().podeMover);
    EXPECT_FLOAT_EQ(t.object("Gota").body()->velocity().y, -5);
    // Brings the attack to about 5.1 s, past the fifth second: the orca's flag is off again, but
    // the drop keeps its own.
    t.frames(60);
    EXPECT_FALSE(boss().moverAgua);
    EXPECT_TRUE(gota().podeMover) << "a falling drop falls on until it lands";
    ASSERT_GE(ate([&] { return !boss().agua; }), 0);
    EXPECT_EQ(boss().timer, 0);
    EXPECT_TRUE(boss().atacar || boss().capanga);
}

TEST_F(Orca, ADropReturnsOnGroundPlayerOrPunchButAKickGoesThroughAndAllGoWhenTheOrcaFalls) {
    iniciar();
    t.frames(1);
    struct Caso {
        const char* modelo;
        bool volta;
    };
    for (Caso c : {Caso{"Chute", false}, Caso{"Golpe", true}, Caso{"Chao", true}}) {
        SCOPED_TRACE(c.modelo);
        // Releases the drop by hand. The orca cannot interfere, because its cycle opens with a
        // jump and the three cases take less than two seconds.
        gota().podeMover = true;
        t.frames(30);
        float y = t.object("Gota").position().y;
        // 30 frames at 5 units a second are 2.5 units, so the drop has come down from 6 to 3.5.
        EXPECT_NEAR(y, 6 - 2.5, 0.1) << "5 units a second";
        vz::Object* outro = t.engine->spawn(c.modelo, t.object("Gota").position(), 0);
        t.frames(1);
        t.engine->destroy(*outro);
        EXPECT_EQ(gota().podeMover, !c.volta);
        if (c.volta) {
            EXPECT_NEAR(t.object("Gota").position().y, 6, 1e-4) << "back at its hanging point";
        }
        // After the kick the drop is still falling, so it is hung up again by hand; otherwise the
        // next case would start from the wrong height.
        t.object("Gota").setPosition({-3, 6, 0});
        gota().podeMover = false;
        t.frames(1);
    }
    // The flag is set directly, without a fight, and one frame is enough for the drop to go.
    boss().morrendo = true;
    t.frames(1);
    EXPECT_EQ(quantos("Gota"), 0);
}

TEST_F(Orca, AWaveRisesOnlyFromBelowItsHeightRollsLeftAndIsGoneAfterEightSeconds) {
    iniciar();
    // Handles are kept rather than pointers, because the test looks at both waves after they are
    // gone.
    vz::Life baixa = t.engine->spawn("Onda", {0, -3, 0}, 0)->life();
    vz::Life alta = t.engine->spawn("Onda", {0, 1, 0}, 0)->life();
    // The low wave has 2.2 units to rise, about 0.73 s at 3 units a second, so after one second it
    // has arrived and must have stopped.
    t.frames(60);
    EXPECT_NEAR(baixa->object->position().y, -0.8, 0.06) << "rose at 3 units a second, up to -0.8";
    EXPECT_NEAR(alta->object->position().y, 1, 1e-5) << "a wave above that height keeps it";
    EXPECT_NEAR(alta->object->position().x, -5, 1e-3) << "5 units a second to the left";
    // 60 + 418 = 478 frames are 7.97 s; the three after them pass the 480 that make 8 s.
    t.frames(418);
    EXPECT_TRUE(alta->object) << "still there just before 8 s";
    t.frames(3);
    EXPECT_FALSE(alta->object);
    EXPECT_FALSE(baixa->object);
}

TEST_F(Orca, AFishTurnsRoundOnEverySolidContactWithTheTerrain) {
    t.content.templ("Peixe", R"({"name": "Peixe", "body": {"type": "dynamic", "gravityScale": 0, "freezeRotation": true},
                                 "colliders": [{"box": [0.8, 0.5]}], "behaviours": [{"type": "Peixe", "velocidade": -4}]})");
    iniciar();
    t.engine->spawn("Chao", {-3, 10, 0}, 0);
    t.engine->spawn("Chao", {3, 10, 0}, 0);
    vz::Object* peixe = t.engine->spawn("Peixe", {0, 10, 0}, 0);
    t.frames(1);
    EXPECT_FLOAT_EQ(peixe->body()->velocity().x, -4);
    // In 120 frames at speed 4 the fish could cover 8 units, more than the 6 between the centres
    // of the two blocks, so the bound is enough for either crossing.
    ASSERT_GE(ate([&] { return peixe->behaviour<game::Peixe>()->velocidade > 0; }, 120), 0);
    EXPECT_LT(peixe->localScale().x, 0) << "mirrored";
    ASSERT_GE(ate([&] { return peixe->behaviour<game::Peixe>()->velocidade < 0; }, 120), 0);
    EXPECT_GT(peixe->localScale().x, 0) << "and back";
    EXPECT_NEAR(peixe->position().y, 10, 0.05) << "swimming level";
}

TEST_F(Orca, BeatenTheOrcaRaisesProgressToFourteenButNeverLowersIt) {
    // 10 lies below the 14 that this defeat stores and must rise to it; 16 lies above and must
    // stay.
    for (int fases : {10, 16}) {
        SCOPED_TRACE(fases);
        vztest::TestEngine local{game::behaviours()};
        local.settings.setInt("fases", fases);
        local.content.templ("Onda", R"({"name": "Onda"})");
        local.content.templ("Capanga", R"({"name": "Capanga"})");
        local.content.templ("Explosao", R"({"name": "Explosao"})");
        local.content.buildOrder({"Fase", "Depois"});
        local.content.scene("Fase", "[" + kOrca + "]");
        local.content.scene("Depois", "[]");
        local.start();
        local.frames(1);
        local.behaviour<game::BossOrca>("Boss Orca").cancelInvokes();  // no attack beside the defeat
        // The defeat starts from the life count alone, with no hit. This comes one frame after the
        // start, before the pause of 1 s has let any attack begin.
        local.behaviour<game::BossOrca>("Boss Orca").vida = 0;
        int quadros = 0;
        int explosoes = 0;
        while (local.engine->currentSceneName() == "Fase" && quadros < 400) {
            int n = 0;
            local.engine->visitLoaded([&](vz::Object& o) { n += o.name() == "Explosao"; });
            // Taken before the frame runs, since the frame that loads "Depois" leaves no
            // explosions to count.
            explosoes = n;
            local.frames(1);
            ++quadros;
        }
        EXPECT_NEAR(quadros, 300, 2) << "5 s with no attack running";
        EXPECT_EQ(explosoes, 4);
        EXPECT_EQ(local.settings.getInt("fases"), std::max(fases, 14));
    }
}
