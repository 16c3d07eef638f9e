#pragma once
// A game over throwaway content for the front-end scenes: the start-up scene with
// "GooglePlay" (services bridge and looping menu music), the title scene, level select,
// the intro and the 21 entry scenes, each as small as the test needs.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/common/Niveis.h"
#include "game/registry.h"
#include "platform/core/AudioSource.h"
#include "tests/support/TestEngine.h"

namespace frente {

/// The front end's build order, with `extra` scenes appended.
inline std::vector<std::string> ordemDeCenas(const std::vector<std::string>& extra = {}) {
    std::vector<std::string> ordem = {"Inicio", "TelaInicial", "Fases", "CutScene"};
    for (const game::Nivel& n : game::kTabelaNiveis) ordem.push_back(n.cenaEntrada);
    ordem.insert(ordem.end(), extra.begin(), extra.end());
    return ordem;
}

/// A scene's object list with one inactive-or-active plain object per name.
inline std::string objetosSimples(const std::map<std::string, bool>& ativos) {
    std::string out;
    for (auto& [nome, ativo] : ativos)
        out += R"(, {"name": ")" + nome + R"(", "active": )" + (ativo ? "true" : "false") + "}";
    return out;
}

class FrenteTest : public ::testing::Test {
protected:
    std::unique_ptr<vztest::TestEngine> jogo;

    /// Starts over with a new game and empty content (for tables of cases).
    void novoJogo() { jogo = std::make_unique<vztest::TestEngine>(game::behaviours()); }

    FrenteTest() { novoJogo(); }

    /// Writes every front-end scene; `telaInicial` and `fases` are object lists ("[...]").
    void escreverCenas(const std::string& telaInicial, const std::string& fases = R"([{"name": "SelecaoVazia"}])",
                       const std::vector<std::string>& extra = {}) {
        vztest::ContentFolder& c = jogo->content;
        c.buildOrder(ordemDeCenas(extra));
        c.scene("Inicio", R"([{"name": "GooglePlay", "audio": {"loop": true, "playOnStart": true},
                              "behaviours": [{"type": "PlayServices"}]}])");
        c.scene("TelaInicial", telaInicial);
        c.scene("Fases", fases);
        c.scene("CutScene", R"([{"name": "Intro"}])");
        for (const game::Nivel& n : game::kTabelaNiveis) c.scene(n.cenaEntrada, R"([{"name": "Entrada"}])");
    }

    /// Stores `guardado`, starts the game and runs the start-up scene's frame, so the title
    /// scene (the next in build order) has just been created.
    void iniciar(const std::map<std::string, int32_t>& guardado = {}) {
        for (auto& [chave, valor] : guardado) jogo->settings.setInt(chave, valor);
        jogo->start();
        jogo->frames(1);
    }

    std::string cenaAtual() const { return jogo->engine->currentSceneName(); }
    bool ativo(const std::string& nome) { return jogo->object(nome).activeSelf(); }
    vz::AudioSource& musica() { return *jogo->object("GooglePlay").audio(); }
    int32_t guardado(const std::string& chave) { return jogo->settings.getInt(chave); }
    /// Calls a public operation by name, as a button would.
    void tocar(const std::string& tipo, const std::string& operacao) {
        std::string erro;
        ASSERT_TRUE(jogo->engine->callOperation(tipo, operacao, &erro)) << erro;
    }
};

}  // namespace frente
