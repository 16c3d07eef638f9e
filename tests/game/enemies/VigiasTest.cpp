// The enemies that look for the player with a sight ray: the thief and its bullets, the pig.
#include "game/enemies/Bala.h"
#include "game/enemies/Ladrao.h"
#include "game/enemies/Porco.h"
#include "platform/animation/Animator.h"
#include "tests/game/enemies/CenaDeTeste.h"

using namespace gametest;

namespace {

// Ground from x = -30 to 30, its top at y = -0.5.
const std::string kChaoLargo = R"({"name": "Chao", "tag": "plataformas", "layer": "Ground", "position": [0, -1],
                              "colliders": [{"box": [60, 1]}]})";

// "PlayerTrigger" and "Water" are left out on purpose: the sight tests rely on the ray passing
// through objects on those layers.
const std::string kCamadasVisao = R"(["Ground", "Player", "Enemy", "Default"])";

// A looker standing on the ground at the origin, facing by `escala`: probes ahead of its feet
// and body, the point "Mira" ahead that aims its sight ray, and the muzzle "Cano".
std::string vigia(const std::string& nome, const std::string& comportamento, float escala = 1) {
    // The box is 1 high and centred at y = 0, so its feet rest on the ground's top at -0.5.
    // Friction is 0 so that a velocity set by a test is not braked by the ground. Every looker
    // gets both animator flags, though the thief's tests read "Atirando" and the pig's read
    // "Puto".
    return R"({"name": ")" + nome + R"(", "tag": "Inimigo", "layer": "Enemy", "position": [0, 0], "scale": [)" +
           std::to_string(escala) + R"(, 1],
              "body": {"type": "dynamic", "freezeRotation": true}, "colliders": [{"box": [1, 1], "friction": 0}],
              "audio": {"clip": "sounds/som.wav"},
              "animator": {"flags": ["Atirando", "Puto"], "initial": "a", "states": [{"name": "a", "frames": ["art/a.png"]}]},
              "children": [{"name": "DetectorChao", "position": [0.7, -0.6]}, {"name": "DetectorParede", "position": [0.7, 0]},
                           {"name": "Mira", "position": [1, 0]}, {"name": "Cano", "position": [0.6, 0.2]}],
              "behaviours": [)" +
           comportamento + "]}";
}

// The "./" names must match the children that `vigia` creates. This string and `kCamadasVisao`
// must stay above `kPorco`, which is built from them when the file's globals are initialised from
// top to bottom.
const std::string kSondasComMira = R"("detectorChao": "./DetectorChao", "detectorParede": "./DetectorParede",
                                "whatIsGround": ["Ground"], "raioChao": 0.2, "raioParede": 0.2, "distanciaLaser": "./Mira")";

// The default speed of 0 keeps the thief at the origin, so distances given to the sight tests stay
// exact. A `taxaTiro` of 0.5 means one shot every 30 frames at 60 frames per second. `camadas` is
// inserted raw and must be a JSON array.
std::string ladrao(float velocidade = 0, const std::string& camadas = kCamadasVisao) {
    return R"({"type": "Ladrao", "velocidade": )" + std::to_string(velocidade) + ", " + kSondasComMira +
           R"(, "layersEscolha": )" + camadas + R"(, "spawnBala": "./Cano", "objetoBala": "Bala", "taxaTiro": 0.5})";
}

// No speed is given here, so the 3 and 6 that the pig tests expect come from the behaviour's own
// defaults.
const std::string kPorco = R"({"type": "Porco", )" + kSondasComMira + R"(, "layersEscolha": )" + kCamadasVisao + "}";

// The bullet: a trigger on a body without gravity, slow enough to read where it goes.
const std::string kBala = R"({"name": "Bala", "tag": "bala", "body": {"type": "dynamic", "gravityScale": 0},
    "colliders": [{"circle": 0.1, "trigger": true}], "behaviours": [{"type": "Bala", "velocidade": 6, "tempoDestruicao": 10}]})";

// Shared helpers for the lookers' tests. They find objects by name, so `tiros` and `atirando` work
// only in scenes whose thief is called "Ladrao". `tiros` counts plays of the thief's sound, not
// bullets: with effects switched off it stays at 0 even though he fires.
class Vigias : public CenaDeTeste {
protected:
    /// The player's body (0.8 wide, on "Player") with its wider "Trigger" child, at (x, 0).
    static std::string alvo(float x) {
        // The body's near side lies 0.4 before x and the child's trigger 0.6 before it. For
        // `alvo(6)` that is 5.6 and 5.4, so a ray that includes "PlayerTrigger" meets the child
        // first.
        return jogador(x, 0, R"("layer": "Player", "colliders": [{"box": [0.8, 1.6]}],
            "children": [{"name": "Trigger", "tag": "Jogador", "layer": "PlayerTrigger", "colliders": [{"box": [1.2, 2], "trigger": true}]}])");
    }
    // The bullet template is written before the engine starts, because the thief refers to it by
    // name.
    void iniciarCena(const std::string& objetos) {
        t.content.templ("Bala", kBala);
        iniciar(objetos);
    }
    // An instant jump, not a walk: lookers can react to the new place only in the frames run
    // afterwards.
    void moverJogador(float x) { t.object("jogador").setPosition({x, 0, 0}); }
    vz::Body& corpo(const std::string& nome) { return *t.object(nome).body(); }
    int tiros() { return t.object("Ladrao").audio()->plays(); }
    bool atirando() { return t.object("Ladrao").animator()->getBool("Atirando"); }
};

// --- the sight ray ---

struct CasoVisao {
    const char* nome;
    std::string obstaculo;  // objects between the looker and the player
    std::string camadas;    // the ray's layers
    // Whether the looker should see the player, and therefore whether the thief should fire.
    bool ve;
    const char* primeiro;   // name of what the ray met first
};

// gtest prints the parameter through this operator, so a failing case shows its sentence. The
// names contain spaces and could not serve as test names.
std::ostream& operator<<(std::ostream& os, const CasoVisao& c) { return os << c.nome; }

// `Vigias` already derives from `::testing::Test`, so the parameter comes from
// `WithParamInterface`; `TestWithParam` would bring in a second `Test` base.
class Visao : public Vigias, public ::testing::WithParamInterface<CasoVisao> {};

TEST_P(Visao, OnlyThePlayersOwnObjectFirstOnTheRayCounts) {
    const CasoVisao& c = GetParam();
    iniciarCena(alvo(6) + "," + kChaoLargo + "," + vigia("Ladrao", ladrao(0, c.camadas)) +
                (c.obstaculo.empty() ? "" : "," + c.obstaculo));
    // The first frame wakes the thief and the second lets him look and shoot. The third falls well
    // within the 0.5 s between shots, so the count is still 1.
    t.frames(3);
    // From here on the variable hides the function `ladrao`, so the scene text has to be built
    // before this line.
    auto& ladrao = t.behaviour<game::Ladrao>("Ladrao");
    // Without this check, the rows that expect no sighting would also pass for a thief who never
    // woke.
    ASSERT_TRUE(ladrao.podeMover);
    EXPECT_EQ(ladrao.colidiuJogador, c.ve);
    // `hit` is compared even when the player is seen, which proves what blocked the ray and not
    // merely that something did.
    EXPECT_EQ(ladrao.hit, c.primeiro);
    EXPECT_EQ(tiros(), c.ve ? 1 : 0);
}

// The platform row names no layer and is still met, which is why the usual list includes
// "Default". In the "child of the player" row the trigger carries the tag "Jogador" yet must not
// count, so the tag alone is not enough to be seen.
INSTANTIATE_TEST_SUITE_P(
    Raio, Visao,
    ::testing::Values(
        CasoVisao{"a clear line sees the player's body", "", kCamadasVisao, true, "jogador"},
        CasoVisao{"a wall hides the player",
                  R"({"name": "Parede", "tag": "plataformas", "layer": "Ground", "position": [3, 0.5], "colliders": [{"box": [0.5, 2]}]})",
                  kCamadasVisao, false, "Parede"},
        CasoVisao{"a moving platform hides the player",
                  R"({"name": "Plataforma", "tag": "Movel", "position": [3, 0], "colliders": [{"box": [1.5, 0.4]}]})",
                  kCamadasVisao, false, "Plataforma"},
        CasoVisao{"another enemy hides the player",
                  R"({"name": "Outro", "tag": "Inimigo", "layer": "Enemy", "position": [3, 0], "colliders": [{"box": [1, 1]}]})",
                  kCamadasVisao, false, "Outro"},
        CasoVisao{"a child of the player is not the player", "", R"(["Ground", "PlayerTrigger"])", false, "Trigger"},
        CasoVisao{"an object off the ray's layers is passed through",
                  R"({"name": "Agua", "layer": "Water", "position": [3, 0], "colliders": [{"box": [1, 1], "trigger": true}]})",
                  kCamadasVisao, true, "jogador"}));

struct CasoAlcance {
    const char* nome;
    bool porco;
    float borda;  // distance from the looker's centre to the near side of the player
    bool ve;
};

std::ostream& operator<<(std::ostream& os, const CasoAlcance& c) { return os << c.nome; }

// Covers thief and pig with one test; both are named "Vigia", so the result is read through the
// behaviour's type.
class Alcance : public Vigias, public ::testing::WithParamInterface<CasoAlcance> {};

TEST_P(Alcance, TheRayIsCutAtItsLength) {
    const CasoAlcance& c = GetParam();
    // The 0.4 is half the player's width: a `borda` of 7.5 puts the centre at 7.9 and the near
    // side at exactly 7.5.
    iniciarCena(alvo(c.borda + 0.4f) + "," + kChaoLargo + "," + vigia("Vigia", c.porco ? kPorco : ladrao()));
    t.frames(c.porco ? 1 : 2);  // the thief wakes first; the pig must not walk closer
    bool viu = c.porco ? t.behaviour<game::Porco>("Vigia").colidiuJogador : t.behaviour<game::Ladrao>("Vigia").colidiuJogador;
    EXPECT_EQ(viu, c.ve);
}

// The rows bracket the ray's end: between 7.5 and 8.5 for the thief, between 4.5 and 5.5 for the
// pig. In the thief's miss the player's centre is at 8.9, nearer than the 9 that wakes him in the
// next test, so he misses because of the ray and not because he sleeps.
INSTANTIATE_TEST_SUITE_P(Raio, Alcance,
                         ::testing::Values(CasoAlcance{"thief sees at 7.5", false, 7.5f, true},
                                           CasoAlcance{"thief misses at 8.5", false, 8.5f, false},
                                           CasoAlcance{"pig sees at 4.5", true, 4.5f, true},
                                           CasoAlcance{"pig misses at 5.5", true, 5.5f, false}));

// --- Ladrao ---

TEST_F(Vigias, ThiefFiresAtOnceThenEveryTaxaTiroAndForThreeSecondsAfterLosingSight) {
    // One continuous timeline at 60 frames per second: asleep, patrolling, shooting, remembering,
    // patrolling again. Each stage starts from the state left by the one before, so the frame
    // counts cannot be changed separately.
    iniciarCena(alvo(40) + "," + kChaoLargo + "," + vigia("Ladrao", ladrao(1.5f)));
    auto& ladrao = t.behaviour<game::Ladrao>("Ladrao");
    t.frames(5);
    EXPECT_FALSE(ladrao.podeMover) << "the player is far: it waits";
    EXPECT_FLOAT_EQ(corpo("Ladrao").velocity().x, 0);

    // At 9 the player is near enough to wake the thief but beyond his ray, which separates waking
    // from seeing.
    moverJogador(9);
    t.frames(1);
    ASSERT_TRUE(ladrao.podeMover);
    t.frames(1);
    EXPECT_FLOAT_EQ(corpo("Ladrao").velocity().x, 1.5f) << "awake and out of sight: patrols";
    EXPECT_FALSE(atirando());

    moverJogador(5);
    t.frames(1);
    EXPECT_EQ(tiros(), 1) << "the first shot on the first frame it sees the player";
    EXPECT_TRUE(atirando());
    // 0.5 differs from both standing still and the patrol speed of 1.5, so the check below can
    // tell a kept velocity from one the thief sets himself.
    corpo("Ladrao").setVelocity({0.5f, 0});
    t.frames(28);
    EXPECT_EQ(tiros(), 1) << "0.47 s: not yet";
    EXPECT_NEAR(corpo("Ladrao").velocity().x, 0.5f, 1e-4) << "shooting, it keeps the velocity its body had";
    // 28 + 4 = 32 frames since the first shot, or 0.53 s, just past the 0.5 s rate.
    t.frames(4);
    EXPECT_EQ(tiros(), 2) << "0.53 s";

    moverJogador(60);  // out of sight; it stays awake
    // Taken before any further frame, so the difference below counts only shots fired without
    // seeing the player.
    int aoPerder = tiros();
    t.frames(170);     // 2.83 s
    EXPECT_TRUE(atirando()) << "it still remembers the player";
    EXPECT_GE(tiros() - aoPerder, 5) << "and keeps firing every 0.5 s";
    // 170 + 20 = 190 frames, which passes the 3 s memory.
    t.frames(20);      // 3.17 s
    EXPECT_FALSE(ladrao.colidiuJogador);
    EXPECT_FALSE(atirando());
    int aoEsquecer = tiros();
    // One second is two firing periods, so a thief still shooting would show up here.
    t.frames(60);
    EXPECT_EQ(tiros(), aoEsquecer) << "no more shots";
    EXPECT_FLOAT_EQ(corpo("Ladrao").velocity().x, 1.5f) << "patrolling again";
}

// The frame the player comes near only wakes the thief: he looks and shoots from the next.
TEST_F(Vigias, ThiefWakesOnOneFrameAndLooksAndShootsFromTheNext) {
    // The player is within both waking and sight range from the start, so only the order of the
    // thief's own steps can hold back the first shot.
    iniciarCena(alvo(5) + "," + kChaoLargo + "," + vigia("Ladrao", ladrao(1.5f)));
    auto& ladrao = t.behaviour<game::Ladrao>("Ladrao");
    t.frames(1);
    ASSERT_TRUE(ladrao.podeMover);
    EXPECT_EQ(tiros(), 0) << "a shot on the wake frame";
    EXPECT_FALSE(ladrao.colidiuJogador) << "a look on the wake frame";
    t.frames(1);
    EXPECT_EQ(tiros(), 1);
}

// Shooting, he neither turns nor drives himself: not at a ledge, not at a wall.
TEST_F(Vigias, AShootingThiefDoesNotTurnAtALedgeOrAWall) {
    // At the ledge the ground runs from -10.2 to 0.2. His box, from -0.5 to 0.5, still rests on
    // it, while the ground probe at 0.7 already hangs over the gap.
    const std::pair<const char*, std::string> lugares[] = {
        // His ground ends under his feet; the player stands beyond the gap.
        {"ledge", R"({"name": "Chao", "tag": "plataformas", "layer": "Ground", "position": [-5, -1], "colliders": [{"box": [10.4, 1]}]},
                     {"name": "Alem", "tag": "plataformas", "layer": "Ground", "position": [8, -1], "colliders": [{"box": [6, 1]}]})"},
        // A low wall at his knees, under the sight ray.
        {"wall", kChaoLargo + R"(, {"name": "Mureta", "tag": "plataformas", "layer": "Ground", "position": [0.9, -0.35], "colliders": [{"box": [0.2, 0.3]}]})"},
    };
    for (auto& [lugar, chao] : lugares) {
        SCOPED_TRACE(lugar);
        // Each place gets an engine of its own, so no object or clock carries over. The fixture's
        // `t` is not started here, and the helpers that read it cannot be used.
        vztest::TestEngine local{game::behaviours()};
        local.content.templ("Bala", kBala);
        local.content.buildOrder({"Fase"});
        local.content.scene("Fase", "[" + gameGeral() + "," + alvo(6) + "," + chao + "," + vigia("Ladrao", ladrao(1.5f)) + "]");
        local.start();
        local.frames(3);
        // The check on turning means nothing unless he is shooting, so seeing the player is
        // required first.
        ASSERT_TRUE(local.behaviour<game::Ladrao>("Ladrao").colidiuJogador) << "he sees the player";
        local.frames(60);
        // The sign of the x scale is his facing; a turn would make it -1.
        EXPECT_EQ(local.object("Ladrao").localScale().x, 1) << "he turned while shooting";
        // At least two shots show that he went on firing during the 60 frames.
        EXPECT_GE(local.object("Ladrao").audio()->plays(), 2);
    }
}

// His shots follow the game clock, which runs on across scenes: a thief in a level loaded
// ten seconds into the game still fires every taxaTiro, neither every frame nor never again.
TEST_F(Vigias, ThiefShotsFollowTheGameClockInALaterLevel) {
    iniciarCena(alvo(5) + "," + kChaoLargo + "," + vigia("Ladrao", ladrao(0)));
    // Ten seconds of play set the game clock well ahead of the clock of the level loaded next.
    t.frames(600);
    const vz::Object* antigo = &t.object("Ladrao");
    t.engine->loadScene("Fase");
    // The scene change needs a frame to go through before objects are looked up again.
    t.frames(1);
    ASSERT_NE(&t.object("Ladrao"), antigo) << "a new level";
    // Confirms that the two clocks have parted; if they agreed, the check on `proximoTiro` could
    // not tell which one the thief uses.
    ASSERT_GT(t.engine->time().gameTime() - t.engine->time().levelTime(), 9.9f);
    // Waits for the first shot but gives up after 10 frames, so a thief who never fires fails the
    // test instead of hanging it.
    int quadros = 0;
    while (tiros() == 0 && quadros < 10) t.frames(1), ++quadros;
    ASSERT_EQ(tiros(), 1) << "the new level's thief fires as soon as he sees the player";
    // The tolerance of 0.02 s is slightly more than one frame (1/60 s, about 0.017).
    EXPECT_NEAR(t.behaviour<game::Ladrao>("Ladrao").proximoTiro, t.engine->time().gameTime() + 0.5f, 0.02f)
        << "the next shot is due on the game clock";
    t.frames(29);
    EXPECT_EQ(tiros(), 1) << "not again within 0.5 s";
    // 29 + 33 = 62 frames, or 1.03 s after the first shot: time for two more, three in all.
    t.frames(33);
    EXPECT_EQ(tiros(), 3) << "one every 0.5 s";
}

struct CasoTiro {
    const char* nome;
    float escala;    // the thief's facing
    // In degrees: 30 gives the expected direction (cos 30, sin 30) = (0.866, 0.5).
    float rotacaoCano;
    vz::Vec2 rumo;   // the bullet's flight direction
};

std::ostream& operator<<(std::ostream& os, const CasoTiro& c) { return os << c.nome; }

class Tiro : public Vigias, public ::testing::WithParamInterface<CasoTiro> {};

TEST_P(Tiro, BulletsFlyTheWayTheThiefFaces) {
    const CasoTiro& c = GetParam();
    // Multiplying by the facing keeps the player in front: with -1 he stands at x = -6.
    iniciarCena(alvo(6 * c.escala) + "," + kChaoLargo + "," + vigia("Ladrao", ladrao(), c.escala));
    // Turned before the first frame, since the shot leaves on the second.
    t.object("Cano").setLocalRotation(c.rotacaoCano);
    t.frames(2);
    ASSERT_EQ(tiros(), 1);
    auto balas = todos<game::Bala>();
    ASSERT_EQ(balas.size(), 1u);
    vz::Object& bala = balas.front()->object();
    // The start is measured from the bullet itself, so the muzzle's offset does not enter the
    // result.
    vz::Vec2 saida = bala.position().xy();
    // 6 frames are 0.1 s, and at the template's speed of 6 the bullet covers 0.6 units.
    t.frames(6);
    vz::Vec2 voo = bala.position().xy() - saida;
    EXPECT_NEAR(voo.x, c.rumo.x * 0.6f, 1e-3);
    EXPECT_NEAR(voo.y, c.rumo.y * 0.6f, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Ladrao, Tiro,
                         ::testing::Values(CasoTiro{"facing right: along the muzzle", 1, 0, {1, 0}},
                                           CasoTiro{"facing right with a tilted muzzle", 1, 30, {0.8660254f, 0.5f}},
                                           CasoTiro{"facing left: flies left", -1, 0, {-1, 0}}));

// --- Bala ---

struct CasoBala {
    const char* tag;
    bool para;
};

// This fixture has the same name as the behaviour, so the behaviour must be written `game::Bala`.
class Bala : public Vigias, public ::testing::WithParamInterface<CasoBala> {};

TEST_P(Bala, OnlyThePlayerAndTheGroundStopABullet) {
    const CasoBala& c = GetParam();
    iniciarCena(jogador(-40, 0) + R"(, {"name": "Obstaculo", "tag": ")" + c.tag +
                R"(", "position": [1.5, 0], "colliders": [{"box": [0.5, 2]}]})");
    // Spawned directly, with no thief involved. With rotation 0 it flies along +x towards the
    // obstacle, which spans 1.25 to 1.75.
    vz::Object* bala = t.engine->spawn("Bala", {0, 0, 0}, 0);
    ASSERT_NE(bala, nullptr);
    // The handle is taken while the bullet exists. Its `object` turns null once the bullet is
    // gone, whereas the raw pointer must not be used after that.
    vz::Life vida = bala->life();
    t.frames(30);  // 3 units on: well past the obstacle
    EXPECT_EQ(vida->object == nullptr, c.para) << c.tag;
}

INSTANTIATE_TEST_SUITE_P(Bala, Bala,
                         ::testing::Values(CasoBala{"Jogador", true}, CasoBala{"plataformas", true},
                                           CasoBala{"Inimigo", false}, CasoBala{"bala", false},
                                           CasoBala{"Untagged", false}));

TEST_F(Vigias, BulletRemovesItselfAfterItsLifetime) {
    // Without a body or collider, the bullet can meet nothing, so only its lifetime can remove it.
    t.content.templ("BalaCurta", R"({"name": "BalaCurta", "behaviours": [{"type": "Bala", "velocidade": 1, "tempoDestruicao": 0.5}]})");
    iniciarCena(jogador(-40, 0));
    vz::Life vida = t.engine->spawn("BalaCurta", {0, 0, 0}, 0)->life();
    // 27 frames and then 33 in all bracket the 0.5 s lifetime, with 0.05 s to spare on each side.
    t.frames(27);
    EXPECT_NE(vida->object, nullptr) << "0.45 s";
    t.frames(6);
    EXPECT_EQ(vida->object, nullptr) << "0.55 s";
}

// --- Porco ---

TEST_F(Vigias, PigChargesHalfASecondPastSightAndGruntsOncePerCharge) {
    // The player starts far away so that patrol speed and calm animation are recorded before the
    // first charge.
    iniciarCena(alvo(40) + "," + kChaoLargo + "," + vigia("Porco", kPorco));
    auto& porco = t.behaviour<game::Porco>("Porco");
    vz::Animator& animacao = *t.object("Porco").animator();
    vz::AudioSource& ronco = *t.object("Porco").audio();
    t.frames(2);
    EXPECT_FLOAT_EQ(corpo("Porco").velocity().x, 3) << "it patrols from the start";
    EXPECT_FALSE(animacao.getBool("Puto"));

    // The pig keeps moving, so the player is placed relative to where it is now; a positive
    // distance is ahead of it while it faces right.
    auto verDe = [&](float distancia) { moverJogador(t.object("Porco").position().x + distancia); };
    verDe(3);
    t.frames(1);
    EXPECT_FLOAT_EQ(corpo("Porco").velocity().x, 6);
    EXPECT_TRUE(animacao.getBool("Puto"));
    EXPECT_EQ(ronco.plays(), 1);

    moverJogador(-60);  // behind it: out of sight
    t.frames(18);       // 0.3 s
    EXPECT_FLOAT_EQ(corpo("Porco").velocity().x, 6);
    // This sighting restarts the 0.5 s. The charge is checked 18 + 1 + 28 = 47 frames after the
    // first one, 0.78 s, and would have ended without the renewal.
    verDe(3);           // seen again within the 0.5 s: the same charge
    t.frames(1);
    moverJogador(-60);
    t.frames(28);       // 0.47 s
    EXPECT_TRUE(porco.colidiuJogador);
    EXPECT_EQ(ronco.plays(), 1) << "one grunt per charge";
    // 28 + 4 = 32 frames out of sight, or 0.53 s, ends the charge.
    t.frames(4);        // 0.53 s
    EXPECT_FALSE(porco.colidiuJogador);
    EXPECT_FALSE(animacao.getBool("Puto"));
    EXPECT_FLOAT_EQ(corpo("Porco").velocity().x, 3);

    verDe(3);
    t.frames(1);
    EXPECT_EQ(ronco.plays(), 2) << "a new charge grunts again";
}

TEST_F(Vigias, PigTurnsAtAWallEvenWhileCharging) {
    iniciarCena(alvo(40) + "," + kChaoLargo + "," + vigia("Porco", kPorco) +
                R"(, {"name": "Parede", "tag": "plataformas", "layer": "Ground", "position": [2.5, 1], "colliders": [{"box": [0.5, 3]}]})");
    auto& porco = t.behaviour<game::Porco>("Porco");
    // Set by hand because the player is far away. The charge then lasts on its own for up to half
    // a second, long enough to reach the wall's face at 2.25.
    porco.colidiuJogador = true;  // mid-charge, the player just out of sight
    int quadros = 0;
    while (t.object("Porco").localScale().x > 0 && quadros++ < 30) t.frames(1);
    EXPECT_TRUE(porco.colidiuJogador) << "still charging";
    EXPECT_LT(t.object("Porco").localScale().x, 0) << "turned at the wall";
    // One more frame lets the velocity follow the new facing.
    t.frames(1);
    EXPECT_FLOAT_EQ(corpo("Porco").velocity().x, -6);
}

// --- sound options ---

class SomVigia : public Vigias, public ::testing::WithParamInterface<int> {};

// Sound must not be the proof that something happened: the shot and the charge are confirmed from
// the behaviours' state first, then the plays are compared.
TEST_P(SomVigia, ShotsAndGruntsSoundOnlyWhenEffectsAreAllowed) {
    t.settings.setInt("opcoes", GetParam());
    std::string porco = vigia("Porco", kPorco, -1);
    // Replaces the first "[0, 0]" in the text, which is the pig's own position; the children come
    // later. With scale -1 at x = 8 it faces the player at 4, whose near side is 3.6 away, within
    // its ray.
    porco.replace(porco.find("[0, 0]"), 6, "[8, 0]");  // facing the player from the other side
    iniciarCena(alvo(4) + "," + kChaoLargo + "," + vigia("Ladrao", ladrao()) + "," + porco);
    t.frames(3);
    // `proximoTiro` rises above 0 when he fires, whether or not the shot is heard.
    ASSERT_GT(t.behaviour<game::Ladrao>("Ladrao").proximoTiro, 0) << "the thief fired";
    ASSERT_TRUE(t.behaviour<game::Porco>("Porco").colidiuJogador) << "the pig charges";
    // Options 0 and 1 leave effects on; 2 and 3 silence them.
    int esperado = GetParam() <= 1 ? 1 : 0;
    EXPECT_EQ(tiros(), esperado);
    EXPECT_EQ(t.object("Porco").audio()->plays(), esperado);
}

INSTANTIATE_TEST_SUITE_P(Opcoes, SomVigia, ::testing::Values(0, 1, 2, 3));

}  // namespace
