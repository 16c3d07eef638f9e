// The chicken boss: its attack cycle, what a hit on the head does to each attack, the
// damage flash, the defeat sequence and its unlock, and the corn grains.
#include <cmath>
#include <vector>

#include "game/bosses/BossGalinha.h"
#include "game/bosses/CabecaGalinha.h"
#include "game/bosses/Milho.h"
#include "game/services/VarzeonServices.h"
#include "platform/animation/Animator.h"
#include "tests/game/bosses/CenaChefe.h"

using namespace gametest;

namespace {

// Runs the chicken boss in a small scene built from JSON and checks its public fields, the objects
// it spawns and the stored settings. The fixture registers the spawnable templates, iniciar loads
// the scene, and only then can boss() and cabeca() find their objects. Time passes in frames of
// 1/60 s, so frame counts stand for seconds: 30 frames are half a second. The tests wait for a
// state, strike or pause, then count frames to the expected effect; hits go to the head object,
// while lives and timers are read from the boss.
std::string galinha(const std::string& extra = "") {
    return R"({"name": "Boss Galinha", "position": [6, 5], "sprite": {"fill": "#ffffff"},
               "animator": {"flags": ["Subindo"], "triggers": ["Cuspindo", "Socando"], "initial": "a",
                            "states": [{"name": "a", "frames": ["art/a.png"]}]},
               "behaviours": [{"type": "BossGalinha", "tempoAtaque": 1, "cabeca": "Cabeca", "spawnMilho": "SpawnMilho",
                               "objetoMilho": "Grao", "spawnGalinha": "SpawnGalinha", "objetoGalinha": "Capanga",
                               "objetoFumaca": "Explosao", "spawnFumaca": "SpawnFumaca", "vermelho": "Cabeca/Vermelho",
                               "musica": "Musica")" + extra + R"(}]},
              {"name": "Cabeca", "position": [1, 13], "sprite": {"fill": "#ffffff"},
               "body": {"type": "dynamic", "gravityScale": 0, "freezeRotation": true},
               "colliders": [{"box": [1.2, 1.2], "trigger": true}],
               "behaviours": [{"type": "CabecaGalinha", "texto": "Dica"}],
               "children": [{"name": "Vermelho", "active": false}]},
              {"name": "Dica"}, {"name": "SpawnMilho", "position": [5, 6]}, {"name": "SpawnGalinha", "position": [4, 3]},
              {"name": "SpawnFumaca", "position": [7, 2]}, {"name": "Musica", "audio": {"clip": "music/m.wav", "loop": true}})";
}

class Galinha : public CenaChefe {
protected:
    void SetUp() override {
        CenaChefe::SetUp();
        modelosBasicos();
        // The scene names "Grao" as the boss's objetoMilho, so the template has to be registered
        // before the first corn attack. Gravity is zero because the flight tests expect a straight
        // line at constant speed.
        t.content.templ("Grao", R"({"name": "Grao", "body": {"type": "dynamic", "gravityScale": 0},
                                    "colliders": [{"circle": 0.3, "trigger": true}], "behaviours": [{"type": "Milho"}]})");
    }
    // Must come before boss() or cabeca() is used. `opcoes` is the stored sound option and `fases`
    // the stored progress; both have to be in place before the boss starts, so they are passed
    // here rather than set afterwards.
    void iniciar(int opcoes = 0, int fases = 0) { iniciarChefe(galinha(), opcoes, fases); }
    game::BossGalinha& boss() { return t.behaviour<game::BossGalinha>("Boss Galinha"); }
    vz::Object& cabeca() { return t.object("Cabeca"); }
    /// Runs until the head lies at the bottom of a peck (red marker shown).
    void ateCabecaEmbaixo() { ASSERT_GE(ate([&] { return ativo("Vermelho"); }), 0); }
};

// Names the running attack, or returns null in a pause. A broken rule comes back as a label of its
// own, which lands in the recorded order and fails the comparison there.
const char* ataqueEmCurso(const game::BossGalinha& b) {
    // One attack at a time, and none while the next is still to be scheduled.
    int emCurso = b.milho + b.pescoco + b.capanga;
    // The flags add up as 0 or 1: corn and neck together give 2, and a single attack with `atacar`
    // still set is just as wrong.
    if (emCurso > 1 || (emCurso == 1 && b.atacar)) return "dois ao mesmo tempo";
    return b.milho ? "milho" : b.pescoco ? "pescoco" : b.capanga ? "capanga" : nullptr;
}

}  // namespace

TEST_F(Galinha, WithoutHitsTheCycleIsCornNeckMinionsNeckCornEachAfterThePause) {
    iniciar();
    std::vector<std::string> ordem;
    std::vector<int> pausas;
    const char* anterior = nullptr;
    int parado = 0;
    // The bound of 3600 frames is a minute of play; a boss that gets stuck leaves the list short
    // and fails the comparison instead of hanging the test.
    for (int frame = 0; frame < 60 * 60 && ordem.size() < 5; ++frame) {
        t.frames(1);
        const char* agora = ataqueEmCurso(boss());
        // Records an attack on its first frame only. The null of the pause also goes into
        // `anterior`, so the same attack twice in a row would be recorded twice.
        if (agora && agora != anterior) {
            ordem.push_back(agora);
            pausas.push_back(parado);
        }
        // Counts the idle frames since the last attack; the next attack stores the count before it
        // is cleared. With a pause of 1 s it should read about 60.
        parado = agora ? 0 : parado + 1;
        anterior = agora;
    }
    EXPECT_EQ(ordem, (std::vector<std::string>{"milho", "pescoco", "capanga", "pescoco", "milho"}));
    for (int p : pausas) EXPECT_NEAR(p, 60, 1) << "tempoAtaque = 1 s before each attack";
    // The loop stops on the frame in which the second corn attack is first seen, before that
    // attack has spat anything, so the total is 3 grains from the first one plus 3 minions.
    EXPECT_EQ(quantos("Grao") + quantos("Capanga"), 6 + 0) << "three grains and three minions so far";
    EXPECT_EQ(quantos("Capanga"), 3);
}

TEST_F(Galinha, APeckWaitsInItsColumnDropsLiesLowWithTheMarkerAndClimbsBack) {
    iniciar();
    ASSERT_GE(ate([&] { return boss().pescoco; }), 0);
    t.frames(1);
    float x = cabeca().position().x;
    // Exact comparison works because the column is assigned, not reached by movement; the last
    // check of this test relies on the same thing.
    EXPECT_TRUE(x == -7.2f || x == -3.0f || x == 1.0f) << x;
    EXPECT_TRUE(t.object("Boss Galinha").animator()->getBool("Subindo"));
    t.frames(58);
    EXPECT_NEAR(cabeca().position().y, 13, 1e-4) << "still at the top for the first second";
    t.frames(60);
    EXPECT_NEAR(cabeca().position().y, 8.22, 0.14) << "stopped at the middle height";
    EXPECT_FALSE(ativo("Vermelho"));
    t.frames(30);
    // The head stops on the first frame at or below 2.47, so it may overshoot by part of a frame's
    // drop. The two bounds allow that and nothing more.
    EXPECT_LE(cabeca().position().y, 2.47f);
    EXPECT_GT(cabeca().position().y, 2.47f - 0.27f);
    EXPECT_TRUE(ativo("Vermelho")) << "lying at the bottom";
    // The frames so far add up to 1 + 58 + 60 + 30 + 90 = 239, one short of the 240 that make 4 s.
    // The three that follow step over the mark.
    t.frames(90);
    EXPECT_TRUE(ativo("Vermelho")) << "until the 4 s mark";
    t.frames(3);
    EXPECT_FALSE(ativo("Vermelho"));
    EXPECT_GT(cabeca().position().y, 2.47f) << "climbing";
    EXPECT_EQ(cabeca().position().x, x) << "in its column all along";
    ASSERT_GE(ate([&] { return boss().contador == 1; }), 0);
    EXPECT_GE(cabeca().position().y, 13) << "the next peck starts at the top";
}

TEST_F(Galinha, AHitDuringTheCornSpitsTheNextGrainAtOnceAndTheCornGoesOn) {
    iniciar();
    // `ordemMilho` reaches 1 once the first grain is out, so the hit falls between the first and
    // the second grain.
    ASSERT_GE(ate([&] { return boss().ordemMilho == 1; }), 0);
    golpear("Cabeca");
    EXPECT_EQ(boss().vidas, 2);
    EXPECT_EQ(boss().contador, 2);
    EXPECT_EQ(quantos("Grao"), 2) << "the timer at 4 spits the second grain at once";
    EXPECT_TRUE(boss().milho) << "the corn counts its own grains: a third one follows";
    ASSERT_GE(ate([&] { return !boss().milho; }, 200), 0);
    EXPECT_EQ(quantos("Grao"), 3);
}

TEST_F(Galinha, AHitDuringTheMinionsReleasesOneMoreAndEndsThem) {
    iniciar();
    ASSERT_GE(ate([&] { return boss().capanga && quantos("Capanga") == 1; }), 0);
    golpear("Cabeca");
    EXPECT_EQ(quantos("Capanga"), 2) << "one more at once";
    EXPECT_FALSE(boss().capanga) << "and the attack is over";
    EXPECT_EQ(boss().contador, 0);
    // Two answers are right, because the next attack may still be waiting for its pause or may
    // already have begun in the frames that the blow takes.
    EXPECT_TRUE(boss().atacar || boss().pescoco) << "the next attack is due";
}

TEST_F(Galinha, AHitDuringAPeckSendsTheHeadUpAndEndsTheNeckAttackAtTheTop) {
    iniciar(0, 3);
    ateCabecaEmbaixo();
    golpear("Cabeca");
    EXPECT_EQ(boss().vidas, 2);
    // A peck starts to climb at its 4 s mark, so a hit that moves the timer there cuts short the
    // time at the bottom.
    EXPECT_GE(boss().timer, 4);
    // Looking up an object that no longer exists throws, which is how its removal is seen here.
    EXPECT_THROW(t.object("Dica"), std::runtime_error) << "the hint goes with the first hit";
    t.frames(1);
    EXPECT_FALSE(ativo("Vermelho"));
    // White has a green part of 1 and the red flash has 0, so green alone tells the two apart.
    EXPECT_EQ(cabeca().sprite()->tint.g, 0) << "the head flashes red";
    EXPECT_EQ(t.object("Boss Galinha").sprite()->tint.g, 0) << "and so does the boss";
    ASSERT_GE(ate([&] { return !boss().pescoco; }, 120), 0) << "the neck attack ends when the head is back up";
    EXPECT_GE(cabeca().position().y, 13);
    EXPECT_FALSE(t.object("Boss Galinha").animator()->getBool("Subindo"));
    EXPECT_EQ(boss().contador, 0);
    EXPECT_EQ(boss().ordemAtaque, 3) << "minions come next";
}

TEST_F(Galinha, TheRedFlashLastsHalfASecondFromItsStartAlsoAfterAPauseAndForTheNextHit) {
    iniciar();
    ateCabecaEmbaixo();
    golpear("Cabeca");
    pausar(true);
    // Two seconds of pause are four times the length of the flash; an end timed by anything but
    // game time would fall inside them.
    t.frames(120);
    EXPECT_EQ(cabeca().sprite()->tint.g, 0) << "red through the pause";
    pausar(false);
    // 28 frames are 0.47 s, just short of the end; the two after them complete the 30 frames of
    // half a second.
    t.frames(28);
    EXPECT_EQ(cabeca().sprite()->tint.g, 0);
    t.frames(2);
    EXPECT_EQ(cabeca().sprite()->tint.g, 1) << "white 0.5 s after the hit";
    EXPECT_FALSE(boss().levandoDano);
    // A second hit in the same peck flashes for its own full half second.
    t.frames(5);
    golpear("Cabeca");
    // 25 frames after the second hit are 0.42 s, so the flash must still be on; five more make the
    // full 0.5 s counted from this hit, not from the first.
    t.frames(25);
    EXPECT_EQ(cabeca().sprite()->tint.g, 0) << "no leftover end cuts it short";
    EXPECT_EQ(t.object("Boss Galinha").sprite()->tint.g, 0);
    t.frames(5);
    EXPECT_EQ(cabeca().sprite()->tint.g, 1);
    EXPECT_EQ(boss().vidas, 1) << "no invulnerable window";
}

TEST_F(Galinha, APausedFirstFrameOfAPeckKeepsItsColumn) {
    iniciar();
    // Waits in two steps: first until a peck is under way, then until its timer is back at 0.
    // Waiting for 0 alone could stop at the first peck.
    ASSERT_GE(ate([&] { return boss().pescoco && boss().timer > 0; }), 0);
    ASSERT_GE(ate([&] { return boss().timer == 0; }), 0) << "the second peck's first frame";
    t.frames(1);
    float coluna = boss().ordemPescoco;
    pausar(true);
    std::vector<float> vistas;
    for (int i = 0; i < 60; ++i) {
        t.frames(1);
        vistas.push_back(boss().ordemPescoco);
    }
    // A column chosen again in any of the 60 paused frames would show up as a differing entry.
    EXPECT_EQ(vistas, std::vector<float>(60, coluna));
}

TEST_F(Galinha, AllLivesGoInOneNeckAttackThenFourExplosionsTheUnlockAndTheNextSceneAfterTwoAndAHalfSeconds) {
    iniciar(0, 3);
    ateCabecaEmbaixo();
    golpear("Cabeca");
    golpear("Cabeca");
    golpear("Cabeca");
    EXPECT_EQ(boss().vidas, 0) << "no invulnerable window";
    t.frames(1);
    EXPECT_TRUE(boss().morrendo);
    // Progress goes from the 3 given to iniciar to 7 while the defeat sequence has only begun.
    EXPECT_EQ(t.settings.getInt("fases"), 7) << "stored on the first frame of the defeat: a lost player keeps the win";
    EXPECT_EQ(t.object("Boss Galinha").sprite()->tint.g, 0);
    float camera = t.engine->mainCamera() ? t.engine->mainCamera()->position().z : 0;
    int explosoes = 0, quadros = 0;
    while (t.engine->currentSceneName() == "Fase" && quadros < 400) {
        // Counted before the frame runs, because that frame may load the next scene and take the
        // explosions with it. The last count made in "Fase" is the one that stays.
        explosoes = quantos("Explosao");
        if (quadros == 60 && t.engine->mainCamera()) {
            EXPECT_NEAR(t.engine->mainCamera()->position().z, camera - 1, 0.05) << "pulled back 1 unit a second";
        }
        t.frames(1);
        ++quadros;
    }
    EXPECT_EQ(t.engine->currentSceneName(), "Depois");
    // The sequence lasts 5 s on its timer, or 300 frames. With the timer advanced twice a frame it
    // is over in about 150.
    EXPECT_NEAR(quadros, 150, 8) << "the neck step runs beside the defeat and doubles its timer";
    EXPECT_EQ(explosoes, 4);
    EXPECT_EQ(t.settings.getInt("fases"), 7);
    EXPECT_GT(pedidosDe(game::VarzeonServices::achievement_campeo), 140) << "asked in every frame of the sequence";
}

TEST_F(Galinha, ADefeatNeverLowersTheStoredProgress) {
    // 12 is above the 7 that this defeat stores, so the higher value has to survive.
    iniciar(0, 12);
    ateCabecaEmbaixo();
    for (int i = 0; i < 3; ++i) golpear("Cabeca");
    ASSERT_GE(ate([&] { return t.engine->currentSceneName() == "Depois"; }, 400), 0);
    EXPECT_EQ(t.settings.getInt("fases"), 12);
}

TEST_F(Galinha, TheMusicIsPutAwayOnlyWhenTheSoundOptionTurnsMusicOff) {
    for (int opcoes : {0, 1, 2, 3}) {
        SCOPED_TRACE("opcoes " + std::to_string(opcoes));
        // Each option needs a fresh engine, since the setting must be stored before the boss
        // starts. The templates carry a name and nothing else: one frame is too short for an
        // attack to spawn them.
        vztest::TestEngine local{game::behaviours()};
        local.settings.setInt("opcoes", opcoes);
        local.content.templ("Grao", R"({"name": "Grao"})");
        local.content.templ("Capanga", R"({"name": "Capanga"})");
        local.content.templ("Explosao", R"({"name": "Explosao"})");
        local.content.buildOrder({"Fase"});
        local.content.scene("Fase", "[" + galinha() + "]");
        local.start();
        local.frames(1);
        EXPECT_EQ(local.object("Musica").activeSelf(), opcoes == 0 || opcoes == 2);
    }
}

TEST_F(Galinha, CornFliesAtTheTargetOfItsOrderAndBreaksOnGroundPlayerOrPunchButNotOnAKick) {
    t.content.templ("Chao", R"({"name": "Chao", "tag": "plataformas", "colliders": [{"box": [1, 1]}]})");
    iniciar();
    const vz::Vec3 alvos[] = {{-9.83f, -0.21f, 0}, {-8.27f, -1.86f, 0}, {-4.29f, -1.86f, 0}};
    for (int ordem = 0; ordem < 3; ++ordem) {
        // A grain takes its target from the boss's `ordemMilho` when it is created, so the order
        // is set before the spawn and the target can be read without running a frame.
        boss().ordemMilho = ordem;
        vz::Object* grao = t.engine->spawn("Grao", {0, 0, 0}, 0);
        EXPECT_EQ(grao->behaviour<game::Milho>()->alvo.x, alvos[ordem].x);
        EXPECT_EQ(grao->behaviour<game::Milho>()->alvo.y, alvos[ordem].y);
    }
    boss().ordemMilho = 0;
    vz::Object* grao = t.engine->spawn("Grao", {0, 0, 0}, 0);
    t.frames(1);
    vz::Vec3 p = grao->position();
    EXPECT_NEAR(std::hypot(p.x, p.y), 8.0 / 60, 1e-4) << "8 units a second";
    EXPECT_LT(p.x, 0);
    // The target lies about 9.83 units away, roughly 74 frames at 8 units a second. The remaining
    // frames show that the grain does not fly past it.
    t.frames(200);
    EXPECT_NEAR(grao->position().x, -9.83f, 1e-4) << "stops on its target";

    struct Caso {
        const char* modelo;
        bool quebra;
    };
    for (Caso c : {Caso{"Golpe", true}, Caso{"Chute", false}, Caso{"Chao", true}}) {
        SCOPED_TRACE(c.modelo);
        vz::Object* alvo = t.engine->spawn("Grao", {-20, 10, 0}, 0);
        // With its target set to where it already is, the grain stays put, and what happens next
        // comes from the object spawned on top of it.
        alvo->behaviour<game::Milho>()->alvo = {-20, 10, 0};
        // The handle can still be asked after the grain is destroyed, when its `object` is null;
        // the plain pointer could not.
        vz::Life vida = alvo->life();
        vz::Object* outro = t.engine->spawn(c.modelo, {-20, 10, 0}, 0);
        t.frames(2);
        EXPECT_EQ(vida->object == nullptr, c.quebra);
        // Both objects are removed and a frame is run, so the next case starts with nothing left
        // at this spot.
        t.engine->destroy(*outro);
        if (vida->object) t.engine->destroy(*vida->object);
        t.frames(1);
    }
}
