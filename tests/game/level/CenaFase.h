#pragma once
// A small level around the level controller: its HUD labels, pause and end-of-level panels
// (the tally lines start disabled), the tally sound, the level music, the two character
// visuals and, unless left out, a player that floats where it is. Build order: the entry
// scene "FasePre", the level "Fase", the next scene "Proxima" and the title "TelaInicial".
#include <gtest/gtest.h>

#include <string>

#include "game/level/GameGeral.h"
#include "game/player/Jogador.h"
#include "game/registry.h"
#include "tests/support/TestEngine.h"

namespace gametest {

struct Fase {
    int proximaFase = 2;
    int tempoMax = 160;
    bool comJogador = true;
    std::string outrosObjetos{};
};

inline std::string cenaFase(const Fase& f) {
    std::string jogador = R"({"name": "jogador", "layer": "Player",
        "body": {"type": "dynamic", "gravityScale": 0}, "colliders": [{"box": [0.8, 1]}],
        "behaviours": [{"type": "Jogador", "vida": 3}]},)";
    return "[" + (f.comJogador ? jogador : std::string()) + R"(
      {"name": "Musica", "audio": {"loop": true, "playOnStart": true}},
      {"name": "Visuais", "children": [{"name": "torcedor", "active": false}, {"name": "mito", "active": false}]},
      {"name": "GameGeral",
       "behaviours": [{"type": "GameGeral", "proximaFase": )" +
           std::to_string(f.proximaFase) + R"(, "tempoMax": )" + std::to_string(f.tempoMax) + R"(,
         "trofeuMax": 10, "InimigoMax": 5,
         "vidaTela": "./Vidas", "trofeuTela": "./Trofeus", "tempoTela": "./Tempo",
         "torcedor": "Visuais/torcedor", "mito": "Visuais/mito",
         "telaFinal": "./TelaFinal", "telaPause": "./TelaPause", "telaSair": "./TelaSair", "telaZerar": "./TelaZerar",
         "tempoFinal": "./TelaFinal/TempoFinal", "vidasFinal": "./TelaFinal/VidasFinal",
         "inimigosFinal": "./TelaFinal/InimigosFinal", "trofeusFinal": "./TelaFinal/TrofeusFinal",
         "scoreFinal": "./TelaFinal/ScoreFinal", "maximoFinal": "./TelaFinal/MaximoFinal",
         "scoreSom": "./SomPlacar", "musica": "Musica"}],
       "children": [
         {"name": "Vidas", "text": {}}, {"name": "Trofeus", "text": {}}, {"name": "Tempo", "text": {}},
         {"name": "TelaPause", "active": false}, {"name": "TelaSair", "active": false},
         {"name": "TelaZerar", "active": false},
         {"name": "TelaFinal", "active": false, "children": [
           {"name": "TempoFinal", "text": {"enabled": false}}, {"name": "VidasFinal", "text": {"enabled": false}},
           {"name": "InimigosFinal", "text": {"enabled": false}}, {"name": "TrofeusFinal", "text": {"enabled": false}},
           {"name": "ScoreFinal", "text": {"enabled": false}}, {"name": "MaximoFinal", "text": {"enabled": false}}]},
         {"name": "SomPlacar", "audio": {}}]})" +
           f.outrosObjetos + "]";
}

class FaseTeste : public ::testing::Test {
protected:
    vztest::TestEngine te{game::behaviours()};

    /// Writes the scenes, starts at the entry scene and opens the level (its creation hooks have run).
    void abrir(const Fase& fase = {}) {
        te.content.buildOrder({"FasePre", "Fase", "Proxima", "TelaInicial"});
        for (const char* outra : {"FasePre", "Proxima", "TelaInicial"}) te.content.scene(outra, "[]");
        te.content.scene("Fase", cenaFase(fase));
        te.start();
        te.engine->loadScene("Fase");
        te.frames(1);
    }
    game::GameGeral& gameGeral() { return te.behaviour<game::GameGeral>("GameGeral"); }
    game::Jogador& jogador() { return te.behaviour<game::Jogador>("jogador"); }
    const vz::TextLabel& rotulo(const std::string& nome) { return *te.object(nome).text(); }
    vz::AudioSource& musica() { return *te.object("Musica").audio(); }
    /// Runs frames until the tally has stored its results, at most `limite` frames; returns how many ran.
    int ateOFimDoPlacar(int limite = 600) {
        int n = 0;
        while (gameGeral().finalizar && n < limite) {
            te.frames(1);
            ++n;
        }
        return n;
    }
};

}  // namespace gametest
