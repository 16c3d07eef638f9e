// Damage receivers: which contacts defeat an enemy, what a defeat counts, and the smoke.
#include "game/enemies/FumacaInimigo.h"
#include "game/enemies/Inimigo2Dano.h"
#include "game/enemies/InimigoDano.h"
#include "game/enemies/VeioMorrendo.h"
#include "game/level/GameGeral.h"
#include "tests/game/enemies/CenaDeTeste.h"

using namespace gametest;

namespace {

// Objects that touch the enemy: three punches (each punch is an object of its own), a kick and
// one of no interest.
const std::string kAtacantes = R"(
    {"name": "Soco", "tag": "Ataque", "position": [40, 0], "body": {"type": "kinematic"}, "colliders": [{"box": [1, 1], "trigger": true}]},
    {"name": "Soco2", "tag": "Ataque", "position": [40, 3], "body": {"type": "kinematic"}, "colliders": [{"box": [1, 1], "trigger": true}]},
    {"name": "Soco3", "tag": "Ataque", "position": [40, 6], "body": {"type": "kinematic"}, "colliders": [{"box": [1, 1], "trigger": true}]},
    {"name": "Chute", "tag": "Voadora", "position": [42, 0], "colliders": [{"box": [1, 1]}]},
    {"name": "Chao", "tag": "plataformas", "position": [44, 0], "colliders": [{"box": [1, 1]}]})";

// The object name has to equal the "fumacaObjeto" value given to the receivers. The clip starts by
// itself, so the silent settings in the last test hold only if something stops or blocks it by the
// end of the first frame.
const std::string kFumaca = R"({"name": "Fumaca", "audio": {"clip": "sounds/fumaca.wav", "playOnStart": true},
                               "behaviours": [{"type": "FumacaInimigo"}]})";

// A punch is a new punch each time it appears in a list of blows; MesmoSoco meets the enemy with
// the last punch again, as when the enemy turns round inside it.
enum class Golpe { TriggerAtaque, SolidoAtaque, MesmoSoco, TriggerVoadora, SolidoVoadora, TriggerOutro, SolidoOutro };

// Base of all the damage tests. It sets up one enemy out of reach of everything else, then calls
// the receiver's contact hooks by hand, so a test decides exactly which contacts happen and how
// many frames lie between them.
class Dano : public CenaDeTeste {
protected:
    /// A level with the enemy "Rival" carrying the receiver JSON `receptor`, run for one frame.
    void iniciarCom(const std::string& receptor, bool comGameGeral = true, const std::string& filhos = "[]") {
        // The template goes into the content before iniciar, because iniciar also starts the
        // engine.
        t.content.templ("Fumaca", kFumaca);
        // Everything is spaced so that no contact arises by itself: the player stands at x = -30,
        // the attackers at x = 40 and beyond, the enemy at (3, 2), and boxes are one unit wide.
        // Zero gravity scale keeps the enemy there, which the smoke position test relies on. An
        // empty `receptor` gives an empty behaviours list, for an enemy whose receiver sits on a
        // child passed in `filhos`.
        iniciar((comGameGeral ? gameGeral() + "," : std::string()) + jogador(-30, 0) + "," + kAtacantes + "," +
                R"({"name": "Rival", "tag": "Inimigo", "position": [3, 2], "rotation": 15, "sprite": {"fill": "#00ff00"},
                    "body": {"type": "dynamic", "gravityScale": 0}, "colliders": [{"box": [1, 1]}], "children": )" +
                filhos + R"(, "behaviours": [)" + receptor + "]}");
        t.frames(1);
    }
    // Takes the first collider, so the named object must exist and have at least one.
    vz::Collider& colisor(const std::string& nome) { return *t.object(nome).colliders().front(); }
    // Delivers one blow by calling the hook directly, without physics. Trigger and solid contacts
    // go to different hooks, and the tables below show that the two do not have the same effect.
    void golpear(vz::Behaviour& receptor, Golpe golpe) {
        static const char* socos[] = {"Soco", "Soco2", "Soco3"};
        switch (golpe) {
            // Each new punch takes the next object in turn and comes back to "Soco" on the fourth.
            // A blow list with more than three punches would therefore reuse an object that
            // already hit.
            case Golpe::TriggerAtaque: receptor.onTriggerEnter(colisor(socos[socosDados++ % 3])); break;
            case Golpe::SolidoAtaque: receptor.onCollisionEnter(colisor(socos[socosDados++ % 3])); break;
            // Adding 2 modulo 3 steps back to the punch given last: after one punch socosDados is
            // 1, and (1 + 2) % 3 = 0 is "Soco" again. With no punch before it, it would pick
            // "Soco3", which is a new punch, so MesmoSoco must follow a punch. The counter stays
            // put, so the next new punch is still a different object.
            case Golpe::MesmoSoco: receptor.onTriggerEnter(colisor(socos[(socosDados + 2) % 3])); break;
            case Golpe::TriggerVoadora: receptor.onTriggerEnter(colisor("Chute")); break;
            case Golpe::SolidoVoadora: receptor.onCollisionEnter(colisor("Chute")); break;
            case Golpe::TriggerOutro: receptor.onTriggerEnter(colisor("Chao")); break;
            case Golpe::SolidoOutro: receptor.onCollisionEnter(colisor("Chao")); break;
        }
    }
    // Starts at 0 for each test, since the test framework builds a new fixture every time.
    int socosDados = 0;
    // Needs the "GameGeral" object, so a test that starts without the controller must not call it.
    int mortos() { return t.behaviour<game::GameGeral>("GameGeral").inimigosMortos; }
    bool existe(const std::string& nome) { return t.engine->find(nome) != nullptr; }
};

// One row of the state table: blows in order, then what must hold before and after the following
// frame. Both moments are needed because a defeat can be requested inside the contact or only by
// the frame hook.
struct CasoDuasVidas {
    const char* nome;
    std::vector<Golpe> golpes;
    bool mesmoPasso;      // every contact in one physics step, else a frame after each but the last
    // Can stay above zero on a defeat: a trigger contact that defeats requests removal without
    // lowering the lives.
    int vidasAposGolpes;  // right after the last contact, before the next frame hook
    bool derrotaNaHora;   // removal already requested by the last contact
    bool derrotado;       // gone after the next frame
    // Kept apart from `derrotado` because the two differ: a defeat made by a trigger contact
    // counts as a kill but gives 0 steps, while one settled in the frame hook gives 1.
    int passos;           // achievement steps
};

// Lets the test framework print the case name on a failure instead of raw bytes. The names contain
// spaces, so they could not serve as test names themselves.
std::ostream& operator<<(std::ostream& os, const CasoDuasVidas& c) { return os << c.nome; }

class DuasVidas : public Dano, public ::testing::WithParamInterface<CasoDuasVidas> {};

// Checks lives and the removal request first, then runs one frame and checks the outcome. For two
// solid punches the lives go 2, 1, 0 with no removal requested, and the frame then removes the
// enemy with one kill, one smoke and one step.
TEST_P(DuasVidas, FollowsTheStateTable) {
    const CasoDuasVidas& c = GetParam();
    iniciarCom(R"({"type": "Inimigo2Dano", "fumacaObjeto": "Fumaca"})");
    vz::Object& rival = t.object("Rival");
    auto& receptor = t.behaviour<game::Inimigo2Dano>("Rival");
    for (size_t i = 0; i < c.golpes.size(); ++i) {
        golpear(receptor, c.golpes[i]);
        // No frame follows the last contact, otherwise the frame hook would already have run and
        // the "right after" values could not be seen.
        if (!c.mesmoPasso && i + 1 < c.golpes.size()) t.frames(1);
    }
    EXPECT_EQ(receptor.lives, c.vidasAposGolpes);
    EXPECT_EQ(rival.destroyRequested(), c.derrotaNaHora);
    // Copied now because the next frame may destroy the enemy; `rival` must not be used after it.
    bool vermelho = rival.sprite()->tint == vz::Color::red();
    t.frames(1);
    EXPECT_EQ(!existe("Rival"), c.derrotado);
    EXPECT_EQ(mortos(), c.derrotado ? 1 : 0);
    EXPECT_EQ(todos<game::FumacaInimigo>().size(), c.derrotado ? 1u : 0u) << "one smoke per defeat";
    EXPECT_EQ(passosCacador(), c.passos);
    // MesmoSoco is left out because it lands only after a punch that already counts here. Kicks
    // are left out because a kick must not tint, even a solid one whose defeat waits for the frame
    // hook.
    bool golpeado = std::any_of(c.golpes.begin(), c.golpes.end(), [](Golpe g) {
        return g == Golpe::TriggerAtaque || g == Golpe::SolidoAtaque;
    });
    if (!c.derrotaNaHora) {
        EXPECT_EQ(vermelho, golpeado) << "a punch that does not defeat tints red";
    }
}

using G = Golpe;
// Full life is 2. The rows with several contacts in one step guard against double counting: three
// solid punches take the lives to -1 yet give one kill, and a solid kick followed by a trigger
// kick gives one kill and no step, since the trigger contact has already requested the removal.
INSTANTIATE_TEST_SUITE_P(
    Inimigo2Dano, DuasVidas,
    ::testing::Values(
        CasoDuasVidas{"trigger punch at full life", {G::TriggerAtaque}, false, 1, false, false, 0},
        CasoDuasVidas{"solid punch at full life", {G::SolidoAtaque}, false, 1, false, false, 0},
        CasoDuasVidas{"second trigger punch defeats at once", {G::TriggerAtaque, G::TriggerAtaque}, false, 1, true,
                      true, 0},
        CasoDuasVidas{"second solid punch defeats in the frame hook", {G::SolidoAtaque, G::SolidoAtaque}, false, 0,
                      false, true, 1},
        CasoDuasVidas{"trigger punch then solid punch", {G::TriggerAtaque, G::SolidoAtaque}, false, 0, false, true, 1},
        CasoDuasVidas{"solid punch then trigger punch", {G::SolidoAtaque, G::TriggerAtaque}, false, 1, true, true, 0},
        CasoDuasVidas{"trigger kick at full life", {G::TriggerVoadora}, false, 2, true, true, 0},
        CasoDuasVidas{"solid kick at full life", {G::SolidoVoadora}, false, 0, false, true, 1},
        CasoDuasVidas{"three solid punches in one step", {G::SolidoAtaque, G::SolidoAtaque, G::SolidoAtaque}, true,
                      -1, false, true, 1},
        CasoDuasVidas{"solid and trigger kick in one step count once", {G::SolidoVoadora, G::TriggerVoadora}, true, 0,
                      true, true, 0},
        CasoDuasVidas{"other tags change nothing", {G::TriggerOutro, G::SolidoOutro}, true, 2, false, false, 0},
        CasoDuasVidas{"a punch met again is the same hit", {G::TriggerAtaque, G::MesmoSoco}, false, 1, false, false, 0},
        CasoDuasVidas{"a punch met again, then a new one", {G::TriggerAtaque, G::MesmoSoco, G::TriggerAtaque}, false,
                      1, true, true, 0}));

// Shows that the second hit does not restart the tint time. If it did, the sprite would still be
// red at the last check, only 0.25 s after that hit.
TEST_F(Dano, RedTintEndsPointThreeSecondsAfterTheFirstOfTwoHits) {
    iniciarCom(R"({"type": "Inimigo2Dano", "fumacaObjeto": "Fumaca"})");
    auto& receptor = t.behaviour<game::Inimigo2Dano>("Rival");
    // With the usual 2 lives the second solid hit would remove the enemy and leave `sprite`
    // dangling.
    receptor.lives = 3;  // room for two hits that do not defeat
    vz::Sprite& sprite = *t.object("Rival").sprite();
    golpear(receptor, Golpe::SolidoAtaque);
    t.frames(6);  // 0.1 s
    golpear(receptor, Golpe::SolidoAtaque);
    t.frames(9);  // 0.25 s after the first hit
    EXPECT_EQ(sprite.tint, vz::Color::red());
    t.frames(6);  // 0.35 s after the first, 0.25 s after the second
    EXPECT_EQ(sprite.tint, vz::Color::white());
    EXPECT_EQ(receptor.lives, 1);
}

// One contact with the one-hit receiver: the tag of the touching object, the kind of contact, and
// whether the enemy must fall.
struct CasoUmaVida {
    const char* tag;
    bool trigger;
    bool derrota;
};

std::ostream& operator<<(std::ostream& os, const CasoUmaVida& c) {
    return os << c.tag << (c.trigger ? " trigger" : " solid");
}

class UmaVida : public Dano, public ::testing::WithParamInterface<CasoUmaVida> {};

// The same object "Chao" is retagged for each row, so only the tag and the hook differ between
// cases.
TEST_P(UmaVida, FallsOnlyToATriggerContactWithAnAttack) {
    const CasoUmaVida& c = GetParam();
    iniciarCom(R"({"type": "InimigoDano", "fumacaObjeto": "Fumaca"})");
    auto& receptor = t.behaviour<game::InimigoDano>("Rival");
    t.object("Chao").setTag(c.tag);
    if (c.trigger)
        receptor.onTriggerEnter(colisor("Chao"));
    else
        receptor.onCollisionEnter(colisor("Chao"));
    t.frames(1);
    EXPECT_EQ(!existe("Rival"), c.derrota);
    EXPECT_EQ(mortos(), c.derrota ? 1 : 0);
    // Unlike the two-life receiver, this one advances the achievement on a defeat by trigger
    // contact.
    EXPECT_EQ(passosCacador(), c.derrota ? 1 : 0);
}

// Both attack tags appear with both kinds of contact, so a change that let solid contacts defeat
// this enemy would fail here.
INSTANTIATE_TEST_SUITE_P(InimigoDano, UmaVida,
                         ::testing::Values(CasoUmaVida{"Ataque", true, true}, CasoUmaVida{"Voadora", true, true},
                                           CasoUmaVida{"Jogador", true, false},
                                           CasoUmaVida{"plataformas", true, false},
                                           CasoUmaVida{"Untagged", true, false}, CasoUmaVida{"Ataque", false, false},
                                           CasoUmaVida{"Voadora", false, false}));

// The expected 3, 2 and 15 are the position and rotation iniciarCom gives "Rival". They are
// written out because the enemy is gone by the time the smoke is checked.
TEST_F(Dano, DefeatSmokeAppearsWhereTheEnemyWas) {
    iniciarCom(R"({"type": "InimigoDano", "fumacaObjeto": "Fumaca"})");
    t.behaviour<game::InimigoDano>("Rival").onTriggerEnter(colisor("Soco"));
    t.frames(1);
    auto fumacas = todos<game::FumacaInimigo>();
    ASSERT_EQ(fumacas.size(), 1u);
    EXPECT_NEAR(fumacas[0]->object().position().x, 3, 1e-3);
    EXPECT_NEAR(fumacas[0]->object().position().y, 2, 1e-3);
    EXPECT_NEAR(fumacas[0]->object().rotation(), 15, 1e-3);
}

// The one test here that leaves the contact to physics: the punch's trigger box is moved onto the
// enemy, and the engine itself has to call the hook within two frames.
TEST_F(Dano, OneHitEnemyIsDefeatedByARealTriggerContact) {
    iniciarCom(R"({"type": "InimigoDano", "fumacaObjeto": "Fumaca"})");
    t.object("Soco").setPosition({3, 2, 0});
    t.frames(2);
    EXPECT_FALSE(existe("Rival"));
    EXPECT_EQ(mortos(), 1);
}

// "Rival" has no receiver of its own; the child "Corpo" takes the hits and removes the object
// named in "veio".
TEST_F(Dano, OldMansHitBoxRemovesHimOnceWithoutTheAchievement) {
    iniciarCom("", true,
               R"([{"name": "Corpo", "colliders": [{"box": [1, 2], "trigger": true}],
                    "behaviours": [{"type": "VeioMorrendo", "fumacaObjeto": "Fumaca", "veio": "Rival"}]}])");
    auto& caixa = t.behaviour<game::VeioMorrendo>("Corpo");
    caixa.onTriggerEnter(colisor("Chao"));
    // Checked before the real hits, since afterwards a removal could no longer be blamed on the
    // wrong contact.
    EXPECT_FALSE(t.object("Rival").destroyRequested()) << "not an attack";
    caixa.onTriggerEnter(colisor("Soco"));
    // No frame runs between the two hits, so the second one arrives when removal is already
    // requested and must not add a kill or a smoke.
    caixa.onTriggerEnter(colisor("Chute"));
    t.frames(1);
    EXPECT_FALSE(existe("Rival"));
    EXPECT_FALSE(existe("Corpo")) << "the hit box goes with him";
    EXPECT_EQ(mortos(), 1) << "two hits in one step count once";
    EXPECT_EQ(todos<game::FumacaInimigo>().size(), 1u);
    EXPECT_EQ(passosCacador(), 0);
}

// Uses the solid kick because with a controller that blow gives one achievement step, so the 0
// here comes from the missing controller.
TEST_F(Dano, WithoutLevelControllerADefeatStillRemovesAndSmokesButCountsNothing) {
    iniciarCom(R"({"type": "Inimigo2Dano", "fumacaObjeto": "Fumaca"})", false);
    auto& receptor = t.behaviour<game::Inimigo2Dano>("Rival");
    golpear(receptor, Golpe::SolidoVoadora);
    t.frames(1);
    EXPECT_FALSE(existe("Rival"));
    EXPECT_EQ(todos<game::FumacaInimigo>().size(), 1u);
    EXPECT_EQ(passosCacador(), 0);
}

TEST_F(Dano, SmokeIsSilentUnlessEffectsAreOnAndGoesOnceOlderThanPointTwoSeconds) {
    for (int opcoes : {0, 1, 2, 3}) {
        SCOPED_TRACE("opcoes " + std::to_string(opcoes));
        // A fresh engine for each value, because the setting has to be in place before the start.
        vztest::TestEngine local{game::behaviours()};
        local.settings.setInt("opcoes", opcoes);
        local.content.templ("Fumaca", kFumaca);
        local.content.buildOrder({"Fase"});
        local.content.scene("Fase", "[" + jogador(0, 0) + "]");
        local.start();
        vz::Object* fumaca = local.engine->spawn("Fumaca", {1, 1, 0}, 0);
        ASSERT_NE(fumaca, nullptr);
        // The life record is what the loop asks whether the smoke still exists. The plain pointer
        // and `comportamento` may be used only while its `object` is set.
        vz::Life vida = fumaca->life();
        auto& comportamento = *fumaca->behaviour<game::FumacaInimigo>();
        local.frames(1);
        EXPECT_EQ(fumaca->audio()->isPlaying(), opcoes <= 1);
        float ultimaIdade = 0;
        int quadros = 0;
        // The age is read before each frame, so the value left at the end is the last one the
        // smoke had while alive. The cap of 60 frames keeps a smoke that never goes from hanging
        // the test.
        while (vida->object && quadros < 60) {
            ultimaIdade = comportamento.timer;
            local.frames(1);
            ++quadros;
        }
        EXPECT_FALSE(vida->object) << "still there after a second";
        EXPECT_LE(ultimaIdade, 0.2f) << "it was kept while not older than 0.2 s";
        // The two bounds pin the removal to a single frame: a last age of 0.1 would pass the first
        // but fail this one, as 0.1 + 0.017 is still below 0.2.
        EXPECT_GT(ultimaIdade + 1.0f / 60, 0.2f) << "and removed on the first frame past it";
    }
}

}  // namespace
