// The player's three attacks: which one the button starts, how often, and how the punch
// impact and the fireball move and end.
#include <cmath>
#include <functional>

#include "game/player/Fogo.h"
#include "game/player/ImpactoSoco.h"
#include "game/player/Jogador.h"
#include "game/player/Soco.h"
#include "game/player/Voadora.h"
#include "tests/game/enemies/CenaDeTeste.h"

using namespace gametest;

namespace {

// The speed of 3 units per second is what the slide distances in the punch test are worked out
// from.
const std::string kImpacto = R"({"name": "Impacto", "tag": "Ataque", "colliders": [{"box": [0.6, 0.6], "trigger": true}],
    "audio": {"clip": "sounds/soco.wav", "playOnStart": true}, "behaviours": [{"type": "ImpactoSoco", "velocidade": 3}]})";
// Without gravity the ball keeps its height, which the flight test checks.
const std::string kBolaFogo = R"({"name": "BolaFogo", "tag": "Ataque", "body": {"type": "dynamic", "gravityScale": 0},
    "colliders": [{"circle": 0.25, "trigger": true}], "audio": {"clip": "sounds/fogo.wav", "playOnStart": true},
    "behaviours": [{"type": "Fogo"}]})";

const float kQuadro = 1.0f / 60;

// Puts the player, the three attacks and some distant targets in one level, and finds attack
// starts by looking at the level after each frame.
class Ataques : public CenaDeTeste {
protected:
    /// A level whose player stands at (2, 1); `extraJogador` adds keys to the player object.
    void iniciarAtaques(int ataque, const std::string& extraJogador = "", int opcoes = 0) {
        // Settings and templates go in before the level is opened, because creation hooks read the
        // attack choice and the launcher names its templates.
        t.settings.setInt("ataque", ataque);
        t.settings.setInt("opcoes", opcoes);
        t.content.templ("Impacto", kImpacto);
        t.content.templ("BolaFogo", kBolaFogo);
        // The targets stand at x = 40 and beyond. A fireball thrown from x = 2 covers about 5
        // units in its half second, so it cannot reach them and change a count.
        iniciar(jogador(2, 1, extraJogador) + "," + R"(
            {"name": "SocoPosicao", "behaviours": [{"type": "Soco", "objetoImpacto": "Impacto", "objetoPunho": "BolaFogo"}]},
            {"name": "Voadora", "tag": "Voadora", "colliders": [{"box": [1, 1], "trigger": true, "enabled": false}],
             "audio": {"clip": "sounds/voadora.wav"}, "behaviours": [{"type": "Voadora"}]},
            {"name": "Inimigo", "tag": "Inimigo", "position": [40, 0], "colliders": [{"box": [1, 1]}]},
            {"name": "Chao", "tag": "plataformas", "position": [44, 0], "colliders": [{"box": [1, 1]}]},
            {"name": "Outro", "position": [48, 0], "colliders": [{"box": [1, 1]}]})");
        t.frames(1);
    }
    game::Jogador& player() { return t.behaviour<game::Jogador>("jogador"); }

    /// Spawned this frame: an impact or fireball whose own frame hook has not run yet.
    int impactosNovos() {
        // An impact's clock is above 0 from its first own frame on, so each one is counted in a
        // single frame. This holds only while time advances: with a time scale of 0 the clock
        // would stay at 0 and it would be counted again.
        int n = 0;
        for (auto* i : todos<game::ImpactoSoco>()) n += i->timeDestruir == 0;
        return n;
    }
    int fogosNovos() {
        int n = 0;
        for (auto* f : todos<game::Fogo>()) n += f->timer == 0;
        return n;
    }
    // A kick spawns nothing, so its sound is counted instead. That works at each sound option,
    // because the kick ignores it.
    int chutes() { return t.object("Voadora").audio()->plays(); }

    /// Frames (1-based) on which each kind of attack started, over `quadros` frames.
    struct Inicios {
        std::vector<int> socos, fogos, chutes;
    };
    // The input callback is handed to every frame, not just the first. A frame is listed once per
    // kind of attack, however many objects appeared in it.
    Inicios registrar(int quadros, const std::function<void(vz::Input&)>& entrada = {}) {
        Inicios r;
        for (int i = 1; i <= quadros; ++i) {
            // The play count only grows, so it has to be read before the frame for a new kick to
            // show.
            int chutesAntes = chutes();
            t.frames(1, entrada);
            if (impactosNovos()) r.socos.push_back(i);
            if (fogosNovos()) r.fogos.push_back(i);
            if (chutes() > chutesAntes) r.chutes.push_back(i);
        }
        return r;
    }
};

// Starts are at least the cooldown apart (its clock counts from the start frame's own
// delta) and come again as soon as it ends.
void esperarIntervalo(const std::vector<int>& inicios, float intervalo) {
    // A list with fewer than two starts passes without a check, so callers must test the number of
    // starts themselves.
    for (size_t i = 1; i < inicios.size(); ++i) {
        float separacao = (inicios[i] - inicios[i - 1]) * kQuadro;
        EXPECT_GE(separacao, intervalo - 1e-4f) << "start " << i;
        // For 0.6 s, which is 36 frames, gaps of 36 to 38 frames pass; the small constant only
        // absorbs float rounding.
        EXPECT_LE(separacao, intervalo + 2 * kQuadro + 1e-4f) << "start " << i;
    }
}

struct CasoSegurar {
    const char* nome;
    int ataque;
    bool naAgua;
    size_t socos, fogos, chutes;  // starts in 3.2 s of a held touch button
};

std::ostream& operator<<(std::ostream& os, const CasoSegurar& c) { return os << c.nome; }

class BotaoSeguro : public Ataques, public ::testing::WithParamInterface<CasoSegurar> {};

TEST_P(BotaoSeguro, RepeatsTheChosenAttackAsSoonAsItsCooldownEnds) {
    const CasoSegurar& c = GetParam();
    iniciarAtaques(c.ataque);
    player().naAgua = c.naAgua;
    player().ataqueMobile = true;
    // 192 frames are 3.2 s. Punches fit at about 0, 0.6, 1.2, 1.8, 2.4 and 3.0 s, which makes 6;
    // fireballs at 0, 1, 2 and 3 s, 4; kicks at 0, 1.5 and 3 s, 3.
    Inicios r = registrar(192);
    EXPECT_EQ(r.socos.size(), c.socos);
    EXPECT_EQ(r.fogos.size(), c.fogos);
    EXPECT_EQ(r.chutes.size(), c.chutes);
    esperarIntervalo(r.socos, 0.6f);
    esperarIntervalo(r.fogos, 1.0f);
    esperarIntervalo(r.chutes, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Ataques, BotaoSeguro,
    ::testing::Values(CasoSegurar{"punch every 0.6 s", 0, false, 6, 0, 0},
                      CasoSegurar{"fireball every 1.0 s", 1, false, 0, 4, 0},
                      CasoSegurar{"kick every 1.5 s", 2, false, 0, 0, 3},
                      CasoSegurar{"punch in deep water with punch chosen", 0, true, 6, 0, 0},
                      CasoSegurar{"punch in deep water with fireball chosen", 1, true, 6, 0, 0},
                      CasoSegurar{"punch in deep water with kick chosen", 2, true, 6, 0, 0}));

TEST_F(Ataques, TheFKeyAttacksOnlyOnTheFrameItGoesDown) {
    iniciarAtaques(0);
    Inicios r = registrar(90, [this](vz::Input& in) {
        // Held from frame 2 to frame 80: one press.
        in.setKey(vz::Key::F, t.engine->time().frame() >= 1 && t.engine->time().frame() < 80);
    });
    // The key is down for 79 frames, about 1.3 s, which leaves room for a second and third punch
    // 0.6 s apart if holding it repeated the attack.
    EXPECT_EQ(r.socos.size(), 1u);
}

TEST_F(Ataques, ADeadOrFrozenPlayerStartsNothingButRunningCooldownsFinish) {
    iniciarAtaques(1);
    player().ataqueMobile = true;
    t.frames(1);
    auto& soco = t.behaviour<game::Soco>("SocoPosicao");
    ASSERT_FALSE(soco.podeFogo);
    player().morreu = true;
    // The button is still held and 2 s is twice the fireball's cooldown, so only the player's
    // state can keep a second one from starting.
    Inicios r = registrar(120);
    EXPECT_TRUE(r.fogos.empty());
    EXPECT_TRUE(soco.podeFogo) << "the cooldown ran out while dead";
}

TEST_F(Ataques, LauncherFollowsThePlayer) {
    iniciarAtaques(0);
    t.object("jogador").setPosition({-7, 3, 0});
    t.frames(1);
    EXPECT_EQ(t.object("SocoPosicao").position(), vz::Vec3(-7, 3, 0));
}

// The player's horizontal scale sets the facing; sinal is the sign expected on speeds, scales and
// distances.
struct CasoLado {
    const char* nome;
    float escalaJogador;
    float sinal;
};

std::ostream& operator<<(std::ostream& os, const CasoLado& c) { return os << c.nome; }

class Lado : public Ataques, public ::testing::WithParamInterface<CasoLado> {};

TEST_P(Lado, FireballFliesTheWayThePlayerFacesAndLivesHalfASecond) {
    const CasoLado& c = GetParam();
    // The scale is spliced in as JSON text, so facing left adds "scale": [-1.000000, 1] to the
    // player.
    iniciarAtaques(1, R"("scale": [)" + std::to_string(c.escalaJogador) + ", 1]");
    player().ataqueMobile = true;
    t.frames(1);
    // Released after one frame, or another fireball would follow when the cooldown ends.
    player().ataqueMobile = false;
    auto fogos = todos<game::Fogo>();
    ASSERT_EQ(fogos.size(), 1u);
    vz::Object& fogo = fogos[0]->object();
    // The life record outlasts the object, and its pointer turns null when the object goes. The
    // reference above must not be used after that.
    vz::Life vida = fogo.life();
    EXPECT_EQ(fogo.position(), vz::Vec3(2, 1, 0)) << "thrown from the player";
    t.frames(6);
    EXPECT_FLOAT_EQ(fogos[0]->velocidade, 10 * c.sinal);
    EXPECT_FLOAT_EQ(fogo.localScale().x, c.sinal) << "mirrored when facing left";
    EXPECT_NEAR(fogo.body()->velocity().x, 10 * c.sinal, 1e-4);
    // Five steps at 10 units per second are 0.833, so x is 2.833 facing right and 1.167 facing
    // left. The tolerance is well under one step of 0.167, so a step too many or too few fails.
    EXPECT_NEAR(fogo.position().x, 2 + c.sinal * 10 * 5 * kQuadro, 0.02) << "flew level for five physics steps";
    EXPECT_NEAR(fogo.position().y, 1, 1e-4);
    float ultimaIdade = 0;
    // The age is read before each frame, since the behaviour may be gone after it. The limit of 60
    // ends the loop even if the ball never does.
    for (int i = 0; i < 60 && vida->object; ++i) {
        ultimaIdade = fogos[0]->timer;
        t.frames(1);
    }
    EXPECT_FALSE(vida->object);
    EXPECT_LE(ultimaIdade, 0.5f);
    EXPECT_GT(ultimaIdade + kQuadro, 0.5f) << "gone on the first frame past half a second";
}

TEST_P(Lado, PunchImpactSlidesForwardWithTheLauncherForAQuarterSecond) {
    const CasoLado& c = GetParam();
    iniciarAtaques(0, R"("scale": [)" + std::to_string(c.escalaJogador) + ", 1]");
    player().ataqueMobile = true;
    t.frames(1);
    player().ataqueMobile = false;
    auto impactos = todos<game::ImpactoSoco>();
    ASSERT_EQ(impactos.size(), 1u);
    vz::Object& impacto = impactos[0]->object();
    vz::Life vida = impacto.life();
    t.frames(1);
    EXPECT_EQ(impacto.parent(), &t.object("SocoPosicao")) << "rides along with the player";
    EXPECT_FLOAT_EQ(impacto.localScale().x, c.sinal);
    EXPECT_FLOAT_EQ(impactos[0]->velocidade, 3 * c.sinal);
    t.frames(5);
    // Six frames at 3 units per second make 0.3, so x is 2.3 or 1.7.
    EXPECT_NEAR(impacto.position().x, 2 + c.sinal * 3 * 6 * kQuadro, 1e-4);
    t.object("jogador").setPosition({10, 1, 0});
    t.frames(1);
    // The offset has grown to 0.35 and now counts from the launcher's new place: 10.35 or 9.65.
    EXPECT_NEAR(impacto.position().x, 10 + c.sinal * 3 * 7 * kQuadro, 1e-4) << "carried by the launcher";
    t.frames(9);  // 16 frames old: 0.267 s
    EXPECT_FALSE(vida->object);
}

INSTANTIATE_TEST_SUITE_P(Ataques, Lado,
                         ::testing::Values(CasoLado{"facing right", 1, 1}, CasoLado{"facing left", -1, -1}));

TEST_F(Ataques, FireballEndsOnEnemiesAndLevelGeometryOnly) {
    const std::pair<const char*, bool> casos[] = {{"Inimigo", true}, {"Chao", true}, {"Outro", false}, {"jogador", false}};
    // The player needs a collider here because the loop passes the first collider of every named
    // object, the player included.
    iniciarAtaques(1, R"("colliders": [{"box": [1, 1]}])");
    for (const auto& [nome, termina] : casos) {
        // Spawned far from everything, so only the direct call below can end it.
        vz::Object* fogo = t.engine->spawn("BolaFogo", {20, 20, 0}, 0);
        ASSERT_NE(fogo, nullptr);
        fogo->behaviour<game::Fogo>()->onTriggerEnter(*t.object(nome).colliders().front());
        EXPECT_EQ(fogo->destroyRequested(), termina) << nome;
        // Removes the balls that the contact did not end, so that none is left for the next case.
        t.engine->destroy(*fogo);
        t.frames(1);
    }
}

class SomAtaque : public Ataques, public ::testing::WithParamInterface<int> {};

TEST_P(SomAtaque, ImpactAndFireballAreSilencedWhenEffectsAreOff) {
    const int opcoes = GetParam();
    iniciarAtaques(0, "", opcoes);
    vz::Object* impacto = t.engine->spawn("Impacto", {0, 0, 0}, 0);
    vz::Object* fogo = t.engine->spawn("BolaFogo", {0, 0, 0}, 0);
    ASSERT_TRUE(impacto && fogo);
    // Checked before any frame has run. The option is applied in the frame that follows, where 0
    // and 1 leave the sound on and 2 and 3 stop it.
    ASSERT_TRUE(impacto->audio()->isPlaying()) << "the sound starts by itself";
    t.frames(1);
    EXPECT_EQ(impacto->audio()->isPlaying(), opcoes <= 1);
    EXPECT_EQ(fogo->audio()->isPlaying(), opcoes <= 1);
}

INSTANTIATE_TEST_SUITE_P(Ataques, SomAtaque, ::testing::Values(0, 1, 2, 3));

TEST_F(Ataques, KickHitsForHalfASecondAndItsSoundIgnoresTheSoundOption) {
    iniciarAtaques(2, "", 3);
    auto& voadora = t.behaviour<game::Voadora>("Voadora");
    vz::Collider& superficie = *t.object("Voadora").colliders().front();
    ASSERT_FALSE(superficie.enabled());
    player().ataqueMobile = true;
    t.frames(1);
    player().ataqueMobile = false;
    EXPECT_TRUE(superficie.enabled());
    EXPECT_TRUE(voadora.chutando);
    EXPECT_EQ(chutes(), 1) << "played with the sound option at 3";
    // The checks sit at 29 and 31 frames because frame 30 is exactly 0.5 s, where rounding could
    // decide either way.
    t.frames(28);  // 29 frames: 0.483 s
    EXPECT_TRUE(superficie.enabled());
    t.frames(2);  // 0.517 s
    EXPECT_FALSE(superficie.enabled());
    EXPECT_FALSE(voadora.chutando);
    EXPECT_FALSE(voadora.podeVoadorar) << "still cooling";
}

TEST_F(Ataques, KickClocksRunOnWhenThePlayerEntersWaterMidKick) {
    iniciarAtaques(2);
    auto& voadora = t.behaviour<game::Voadora>("Voadora");
    player().ataqueMobile = true;
    t.frames(1);
    player().ataqueMobile = false;
    player().naAgua = true;
    // With the starting frame this makes 96 frames, or 1.6 s, just past the 1.5 s cooldown.
    t.frames(95);
    EXPECT_TRUE(voadora.podeVoadorar) << "ready 1.5 s after the start, in water too";
    player().ataqueMobile = true;
    t.frames(1);
    // The one play is the kick made on land; the press in water adds none although the cooldown is
    // over.
    EXPECT_EQ(chutes(), 1) << "no kick in deep water";
}

}  // namespace
