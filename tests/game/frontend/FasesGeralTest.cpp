// Level select: which markers and blockers the stored progress shows, which level buttons
// start their entry scene, and the stadium panels.
#include <string>
#include <vector>

#include "FrenteFixture.h"
#include "game/common/Chaves.h"
#include "game/common/Niveis.h"
#include "game/frontend/FasesGeral.h"

using namespace frente;

namespace {

/// The level-select scene as the content starts it: overview shown, panels and markers
/// hidden, both blockers shown.
std::string cenaFases() {
    std::string fields;
    std::map<std::string, bool> objetos = {{"estadios", true}, {"estadio1", false}, {"estadio2", false},
                                           {"estadio3", false}, {"block1", true},    {"block2", true}};
    // Markers start hidden, so one that a test finds shown was switched on by the scene's
    // behaviour.
    for (const game::Nivel& n : game::kTabelaNiveis) objetos[n.marcador] = false;
    // Each object's name is also the name of the FasesGeral field that refers to it, so the one
    // map both wires the behaviour and creates the objects.
    for (auto& [nome, ativo] : objetos) fields += ", \"" + nome + "\": \"" + nome + "\"";
    return R"([{"name": "Selecao", "behaviours": [{"type": "FasesGeral")" + fields + "}]}" +
           objetosSimples(objetos) + "]";
}

class FasesGeralTest : public FrenteTest {
protected:
    /// Opens level select with the stored progress (through the title scene, as the game does).
    void abrirSelecao(int32_t fases) {
        // The title scene is one plain object here, so no menu code touches the music or the
        // stored values before level select opens.
        escreverCenas(R"([{"name": "Titulo"}])", cenaFases());
        iniciar({{game::chave::fases, fases}});
        jogo->engine->loadScene("Fases");
        jogo->frames(1);
        ASSERT_EQ(cenaAtual(), "Fases");
    }
};

TEST_F(FasesGeralTest, TheStoredProgressShowsTheMarkersOfOpenLevelsAndLiftsTheBlockersOfBeatenBosses) {
    // Values on both sides of each boundary: 6 and 7 around the first blocker, 13 and 14 around
    // the second, plus -1 below the first level.
    for (int32_t fases : {-1, 0, 6, 7, 13, 14, 20, 21}) {
        SCOPED_TRACE("fases " + std::to_string(fases));
        novoJogo();
        abrirSelecao(fases);
        // Progress n shows markers 1 to n + 1: with 6 stored, markers 1 to 7 are shown and 8 is
        // not; with -1 none is.
        for (const game::Nivel& n : game::kTabelaNiveis)
            EXPECT_EQ(ativo(n.marcador), fases >= 0 && fases >= n.numero - 1) << n.marcador;
        EXPECT_EQ(ativo("block1"), fases < 7);
        EXPECT_EQ(ativo("block2"), fases < 14);
        EXPECT_EQ(jogo->behaviour<game::FasesGeral>("Selecao").fasesDesb, fases);
    }
}

TEST_F(FasesGeralTest, OnlyOpenLevelsStartTheirEntrySceneAndPauseTheMenuMusic) {
    for (int32_t fases : {-1, 0, 6, 7, 14, 20}) {
        SCOPED_TRACE("fases " + std::to_string(fases));
        novoJogo();
        abrirSelecao(fases);
        for (const game::Nivel& n : game::kTabelaNiveis) {
            SCOPED_TRACE(n.operacao);
            // Level 1 starts even at -1, where its marker is hidden; the others need the level
            // before them beaten.
            bool aberto = n.numero == 1 || fases >= n.numero - 1;
            tocar("FasesGeral", n.operacao);
            jogo->frames(1);
            EXPECT_EQ(cenaAtual(), aberto ? n.cenaEntrada : "Fases");
            EXPECT_EQ(musica().paused(), aberto) << "a closed level leaves the music playing";
            if (aberto) {
                // An open level left the scene and paused the music. Both are put back so that the
                // next row starts from level select with the music playing.
                musica().resume();
                jogo->engine->loadScene("Fases");
                jogo->frames(1);
            }
        }
    }
}

TEST_F(FasesGeralTest, StadiumButtonsSwitchPanelsAndMenuReturnsToTheOverviewOrTheTitle) {
    abrirSelecao(0);
    struct Caso {
        const char* operacao;
        std::vector<bool> visiveis;  ///< estadios, estadio1, estadio2, estadio3
    };
    // The rows share one game, so each starts from the panel the row before it opened and also
    // checks that this panel gets hidden.
    const std::vector<Caso> casos = {{"Est2", {false, false, true, false}},
                                     {"Est1", {false, true, false, false}},
                                     {"Est3", {false, false, false, true}},
                                     {"Menu", {true, false, false, false}}};
    for (const Caso& caso : casos) {
        tocar("FasesGeral", caso.operacao);
        std::vector<bool> agora = {ativo("estadios"), ativo("estadio1"), ativo("estadio2"), ativo("estadio3")};
        EXPECT_EQ(agora, caso.visiveis) << caso.operacao;
    }
    EXPECT_TRUE(ativo("block1")) << "stadium buttons do not test progress; the blockers stay";
    tocar("FasesGeral", "Menu2");
    jogo->frames(1);
    EXPECT_EQ(cenaAtual(), "TelaInicial");
}

}  // namespace
