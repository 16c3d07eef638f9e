#pragma once
// A small level around the player: the entry scene "FasePre", then "Fase" with the player
// (no gravity, so it stays where it is put), its triggers, a camera riding on it, the level
// music, the death sound and a level controller. Tests add their own objects to the level.
#include <gtest/gtest.h>

#include <string>

#include "game/level/GameGeral.h"
#include "game/player/Jogador.h"
#include "game/player/JogadorTrigger.h"
#include "game/registry.h"
#include "game/services/PlayServices.h"
#include "tests/support/TestEngine.h"

namespace gametest {

inline std::string cenaJogador(const std::string& outrosObjetos) {
    return R"([
      {"name": "jogador", "tag": "Jogador", "layer": "Player", "position": [0, 0],
       "body": {"type": "dynamic", "mass": 1, "gravityScale": 0, "freezeRotation": true},
       "colliders": [{"box": [0.8, 1.0]}],
       "behaviours": [{"type": "Jogador", "vida": 3, "velocidade": 4, "forcaPulo": 300, "whatIsGround": ["Ground"],
                       "detectorChao": "./Pe", "raioChao": 0.2, "expObjeto": "Explosao",
                       "agua": "./SomAgua", "morteSom": "SomMorte"}],
       "children": [
         {"name": "Pe", "position": [0, -0.5]},
         {"name": "SomAgua", "audio": {}},
         {"name": "Trigger", "tag": "Jogador", "layer": "PlayerTrigger",
          "colliders": [{"box": [0.9, 1.1], "trigger": true}],
          "behaviours": [{"type": "JogadorTrigger", "trofeuSom": "./SomTrofeu", "masterSom": "./SomMaster",
                          "dano": "./SomDano"}],
          "children": [{"name": "SomTrofeu", "audio": {}}, {"name": "SomMaster", "audio": {}},
                       {"name": "SomDano", "audio": {}}]},
         {"name": "TriggerAgua", "tag": "Jogador", "layer": "PlayerTrigger",
          "colliders": [{"box": [1.4, 1.0], "trigger": true, "enabled": false}]},
         {"name": "Camera", "position": [0, 1, -10], "camera": {}}]},
      {"name": "SomMorte", "audio": {}},
      {"name": "Musica", "audio": {"loop": true, "playOnStart": true}},
      {"name": "GameGeral", "behaviours": [{"type": "GameGeral", "proximaFase": 1}]})" +
           outrosObjetos + "]";
}

/// An area the player meets as a trigger; it starts switched off so a test decides when.
inline std::string zona(const std::string& nome, const std::string& tag, const std::string& layer) {
    return R"(, {"name": ")" + nome + R"(", "tag": ")" + tag + R"(", "layer": ")" + layer +
           R"(", "colliders": [{"box": [3, 3], "trigger": true, "enabled": false}]})";
}

class JogadorTeste : public ::testing::Test {
protected:
    vztest::TestEngine te{game::behaviours()};

    void SetUp() override { game::PlayServices::bindClient(&te.services); }
    void TearDown() override { game::PlayServices::bindClient(nullptr); }

    /// Writes the two scenes, starts at the entry scene and opens the level (its creation hooks have run).
    void abrir(const std::string& outrosObjetos = "", int opcoes = 0) {
        te.content.buildOrder({"FasePre", "Fase"});
        te.content.scene("FasePre", "[]");
        te.content.scene("Fase", cenaJogador(outrosObjetos));
        te.content.templ("Explosao", R"({"name": "Explosao"})");
        te.settings.setInt("opcoes", opcoes);
        te.start();
        te.engine->loadScene("Fase");
        te.frames(1);
    }
    void ligar(const std::string& nome, bool ligado = true) { te.object(nome).colliders()[0]->setEnabled(ligado); }
    game::Jogador& jogador() { return te.behaviour<game::Jogador>("jogador"); }
    game::GameGeral& gameGeral() { return te.behaviour<game::GameGeral>("GameGeral"); }
    int tocou(const std::string& som) { return te.object(som).audio()->plays(); }
    /// Walks (or swims) with the touch controls' value, as the on-screen buttons do.
    void mover(float movimento) {
        jogador().andandoMobile = true;
        jogador().movimento = movimento;
    }
};

}  // namespace gametest
