// The goal: the ball ends the level and the goal sounds when effects are allowed.
#include "CenaFase.h"

#include "platform/settings/SettingsStore.h"

using namespace gametest;

// Drops one object on a goal and checks after 60 frames whether the level ended, which level was
// stored as unlocked and how often the goal sounded. Each row varies the tag and the sound option,
// so the ending is tested apart from its sound.
struct Chute {
    const char* nome;
    const char* tag;  // of the object that falls on the goal
    int opcoes;
    bool fim;
    int sons;
};

class TraveTeste : public FaseTeste, public ::testing::WithParamInterface<Chute> {};

TEST_P(TraveTeste, OnlyTheBallEndsTheLevel) {
    const Chute& c = GetParam();
    te.settings.setInt("opcoes", c.opcoes);
    abrir({.proximaFase = 3, .outrosObjetos = R"(,
        {"name": "Gol", "position": [5, -3], "colliders": [{"box": [4, 1]}], "audio": {},
         "behaviours": [{"type": "Trave"}]},
        {"name": "Bola", "tag": ")" + std::string(c.tag) + R"(", "position": [5, -1.5],
         "body": {"type": "dynamic"}, "colliders": [{"circle": 0.3}]})"});
    te.frames(60);
    EXPECT_EQ(gameGeral().finalizar, c.fim);
    // The unlocked level is the scene's proximaFase, 3; without a goal the setting was not written
    // and reads as its default 0.
    EXPECT_EQ(te.settings.getInt("fases"), c.fim ? 3 : 0);
    EXPECT_EQ(te.object("Gol").audio()->plays(), c.sons);
}

INSTANTIATE_TEST_SUITE_P(Objetos, TraveTeste,
                         ::testing::Values(Chute{"bola", "Bola", 0, true, 1}, Chute{"bolaSemEfeitos", "Bola", 3, true, 0},
                                           Chute{"outraCoisa", "Untagged", 0, false, 0}),
                         [](const auto& info) { return std::string(info.param.nome); });
