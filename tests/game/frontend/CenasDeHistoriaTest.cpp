// The story scenes' timers, the celebration, the sound switch of story objects and the
// scrolling scenery.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "FrenteFixture.h"
#include "game/common/Chaves.h"
#include "platform/core/Object.h"

using namespace frente;

namespace {

// Plays story scenes in a full game and checks what the player would find: the current scene,
// active objects, sounds and positions. Each test hands its objects to `abrirCena`, which writes
// them as "Historia" and enters it, then advances time with `esperar`. Tests that loop over
// several cases call `novoJogo` first in each round, so scenes, clocks and saved options start
// afresh. `abrirCena` has already run one frame of the scene when it returns, so time checks leave
// a margin of about 0.1 s around the moment they look for.
class CenasDeHistoriaTest : public FrenteTest {
protected:
    /// Runs the game from start-up straight into the story scene `cena` (object list given),
    /// which follows the entry scenes in build order and is followed by "Depois".
    void abrirCena(const std::string& objetos, const std::map<std::string, int32_t>& guardadoAntes = {}) {
        escreverCenas(R"([{"name": "Titulo"}])", R"([{"name": "SelecaoVazia"}])", {"Historia", "Depois"});
        jogo->content.scene("Historia", objetos);
        jogo->content.scene("Depois", R"([{"name": "Fim"}])");
        iniciar(guardadoAntes);
        jogo->engine->loadScene("Historia");
        jogo->frames(1);
        ASSERT_EQ(cenaAtual(), "Historia");
    }
    /// Runs frames for `segundos` of game time at 60 frames per second.
    void esperar(double segundos) { jogo->frames(static_cast<int>(segundos * 60 + 0.5)); }
};

// Each case stops 0.1 s short of its time, pauses for a second, then runs 0.2 s more. Had the
// paused second counted, the scene would already have changed during the pause.
TEST_F(CenasDeHistoriaTest, StoryTimersLeaveForTheirSceneOnceTheirTimeIsExceeded) {
    struct Caso {
        std::string behaviour;
        double segundos;
        std::string destino;
    };
    // The second row starts its timer at 50 and leaves after 7 s, which shows that the timer
    // counts up to 57 and not down.
    const std::vector<Caso> casos = {
        {R"({"type": "cutscene"})", 57, "Est1Fase1Pre"},
        {R"({"type": "cutscene", "timer": 50})", 7, "Est1Fase1Pre"},
        {R"({"type": "CutFinal"})", 22, "TelaInicial"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.behaviour);
        novoJogo();
        abrirCena(R"([{"name": "Relogio", "behaviours": [)" + caso.behaviour + "]}]");
        esperar(caso.segundos - 0.1);
        EXPECT_EQ(cenaAtual(), "Historia");
        jogo->engine->time().setTimeScale(0);
        esperar(1);
        EXPECT_EQ(cenaAtual(), "Historia") << "the timer stands still while the time scale is 0";
        jogo->engine->time().setTimeScale(1);
        esperar(0.2);
        EXPECT_EQ(cenaAtual(), caso.destino);
    }
}

TEST_F(CenasDeHistoriaTest, TheCelebrationShowsItsTitleAtOneSecondWithSoundOnlyWhenEffectsAreOn) {
    for (int32_t opcoes : {0, 1, 2, 3}) {
        SCOPED_TRACE("opcoes " + std::to_string(opcoes));
        novoJogo();
        // "Titulo" starts inactive so that its appearance can be seen, and "Grito" is a separate
        // object that the behaviour finds by name.
        abrirCena(R"([{"name": "Festa", "behaviours": [{"type": "mundial", "mundialObjeto": "Titulo", "som": "Grito"}]},
                      {"name": "Titulo", "active": false},
                      {"name": "Grito", "audio": {}}])",
                  {{game::chave::opcoes, opcoes}});
        vz::AudioSource& grito = *jogo->object("Grito").audio();
        esperar(0.9);
        EXPECT_FALSE(ativo("Titulo"));
        EXPECT_EQ(grito.plays(), 0);
        // 0.9 + 0.2 = 1.1 s in all, just past the one-second mark.
        esperar(0.2);
        EXPECT_TRUE(ativo("Titulo"));
        EXPECT_EQ(grito.plays(), opcoes <= 1 ? 1 : 0);
        // Now at 3.9 s. `grito` belongs to "Historia", so its last reading must come before the
        // scene changes in the next wait.
        esperar(2.8);
        EXPECT_EQ(cenaAtual(), "Historia");
        EXPECT_EQ(grito.plays(), opcoes <= 1 ? 1 : 0) << "once only";
        // 4.1 s in all: the celebration ends at about four seconds.
        esperar(0.2);
        EXPECT_EQ(cenaAtual(), "Depois") << "the next scene in build order";
    }
}

TEST_F(CenasDeHistoriaTest, AStoryObjectLosesItsSoundOnlyWhenTheOptionTurnsOffWhatItIsMarkedAs) {
    // Enabled after the scene starts, for opa 0 (neither), 1 (music), 2 (effect).
    struct Caso {
        int32_t opcoes;
        // Whether the sound should still be enabled on the object with `opa` 0, 1 and 2, in that
        // order.
        bool neither, music, effect;
    };
    // Option 1 turns off music, 2 turns off effects and 3 both; an object marked 0 keeps its sound
    // in every row.
    const std::vector<Caso> casos = {
        {0, true, true, true}, {1, true, false, true}, {2, true, true, false}, {3, true, false, false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE("opcoes " + std::to_string(caso.opcoes));
        novoJogo();
        // All three objects share one scene, so each option is tested on them under the same
        // conditions.
        abrirCena(R"([{"name": "Nenhum", "audio": {}, "behaviours": [{"type": "FinalScene", "opa": 0}]},
                      {"name": "Musica", "audio": {}, "behaviours": [{"type": "FinalScene", "opa": 1}]},
                      {"name": "Efeito", "audio": {}, "behaviours": [{"type": "FinalScene", "opa": 2}]}])",
                  {{game::chave::opcoes, caso.opcoes}});
        EXPECT_EQ(jogo->object("Nenhum").audio()->enabled(), caso.neither);
        EXPECT_EQ(jogo->object("Musica").audio()->enabled(), caso.music);
        EXPECT_EQ(jogo->object("Efeito").audio()->enabled(), caso.effect);
    }
}

// A scenery piece is a weightless dynamic body, so that it meets the static triggers.
constexpr const char* kPeca = R"("body": {"type": "dynamic", "gravityScale": 0}, "colliders": [{"box": [1, 1]}])";

// The two behaviours drift in opposite directions: "Cenario" goes left at its `velocidade`, from
// about 5 to 3 in a second, and "chao" goes right by 0.2 with no speed given.
TEST_F(CenasDeHistoriaTest, SceneryDriftsAlongXKeepingYWithZFlattened) {
    abrirCena(std::string(R"([{"name": "Nuvem", "position": [5, 3, 2], )") + kPeca +
              R"(, "behaviours": [{"type": "Cenario", "velocidade": 2}]},
                  {"name": "Grama", "position": [-5, -4, 1], )" + kPeca + R"(, "behaviours": [{"type": "chao"}]}])");
    // Read after the scene has opened, because the pieces may have moved in the frame that
    // `abrirCena` ran.
    vz::Vec3 nuvem0 = jogo->object("Nuvem").position(), grama0 = jogo->object("Grama").position();
    esperar(1);
    vz::Vec3 nuvem = jogo->object("Nuvem").position(), grama = jogo->object("Grama").position();
    EXPECT_NEAR(nuvem.x, nuvem0.x - 2.0f, 0.05f);
    EXPECT_NEAR(nuvem.y, 3.0f, 1e-4f);
    EXPECT_EQ(nuvem.z, 0.0f);
    EXPECT_NEAR(grama.x, grama0.x + 0.2f, 0.01f);
    EXPECT_NEAR(grama.y, -4.0f, 1e-4f);
    EXPECT_EQ(grama.z, 0.0f);
}

TEST_F(CenasDeHistoriaTest, ScenerySkipsBackOnlyOnItsTrigger) {
    struct Caso {
        const char* nome;
        const char* peca;  ///< behaviour of the moving piece
        float inicio;      ///< its start x, clear of the trigger at 0
        const char* tag;   ///< the trigger's tag, or null for none
        bool volta;    ///< whether it should skip back
        float voltaX;  ///< where it would skip back to
    };
    // The starting sides follow the drift. "Cenario" comes from the right, and its box touches the
    // trigger's at x = 0.75. "chao" comes from the left and touches at -0.75, which takes 0.25 /
    // 0.2 = 1.25 s, well within the 240 frames.
    const std::vector<Caso> casos = {
        {"Cenario on an untagged trigger", R"({"type": "Cenario", "velocidade": 3})", 2, nullptr, true, 24.298f},
        {"Cenario on a tagged trigger", R"({"type": "Cenario", "velocidade": 3})", 2, "plataformas", false, 24.298f},
        {"chao on a tagged trigger", R"({"type": "chao"})", -1.0f, "plataformas", true, -24.503f},
        {"chao on an untagged trigger", R"({"type": "chao"})", -1.0f, nullptr, true, -24.503f},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        novoJogo();
        // The comma is part of the text, so a null tag leaves out the whole key and the JSON stays
        // valid.
        std::string tag = caso.tag ? std::string(R"("tag": ")") + caso.tag + R"(", )" : "";
        abrirCena(std::string(R"([{"name": "Peca", "position": [)") + std::to_string(caso.inicio) + R"(, 1], )" +
                  kPeca + R"(, "behaviours": [)" + caso.peca + R"(]},
                      {"name": "Borda", )" + tag + R"("colliders": [{"box": [0.5, 4], "trigger": true}]}])");
        bool voltou = false;
        float menorX = 1e9f;
        // Checked on every frame, because a piece goes on drifting after it skips back; the 1.0
        // tolerance covers movement around the jump.
        for (int i = 0; i < 240 && !voltou; ++i) {
            jogo->frames(1);
            vz::Vec3 p = jogo->object("Peca").position();
            voltou = std::abs(p.x - caso.voltaX) < 1.0f;
            menorX = std::min(menorX, p.x);
        }
        EXPECT_EQ(voltou, caso.volta);
        // Not skipping back is not enough: a piece stuck at the trigger would pass too. In 4 s at
        // speed 3 it should travel 12 units, from 2 to about -10, far beyond -5.
        if (!caso.volta) {
            EXPECT_LT(menorX, -5.0f) << "kept drifting through the tagged trigger";
        }
        // The skip may change x only; the height of 1 must survive it.
        EXPECT_NEAR(jogo->object("Peca").position().y, 1.0f, 1e-4f);
    }
}

}  // namespace
