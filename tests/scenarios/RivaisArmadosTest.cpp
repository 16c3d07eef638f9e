// The thief, the pig, the drunkard, the ball kicker and the stalactite as the game's own
// templates make them: what they throw reaches and hurts a player standing still, walls
// block their sight, and each can be beaten with each of the three attacks.
#include "Cenas.h"

using namespace vztest;

namespace {

/// A level on ground tagged as the stages' is ("plataformas"), from x = -6 to 40, its top at y = -4.
std::string fase(const std::string& extra) {
    std::string row(46, '#');
    std::string rows;
    for (int i = 0; i < 8; ++i) rows += (i ? ", \"" : "\"") + row + "\"";
    return R"({"tiles": {"origin": [-6, -12], "layer": "Ground", "tag": "plataformas", "legend": {"#": "art/dirt.png"},
              "rows": [)" + rows + R"(]}, "objects": )" + levelObjects(extra) + "}";
}

const std::string kMuro = R"(, {"name": "Muro", "tag": "plataformas", "layer": "Ground", "position": [3, -2.5],
                                 "colliders": [{"box": [1, 3]}]})";

class RivaisArmados : public ::testing::Test {
protected:
    RunResult run(const std::string& objetos, int frames, const std::string& script = "",
                  std::vector<std::string> extra = {}) {
        content.addScene("Teste" + std::to_string(++cenas), fase(objetos));
        std::vector<std::string> args = {"--content", content.path(), "--scene", "Teste" + std::to_string(cenas),
                                         "--frames", std::to_string(frames)};
        args.insert(args.end(), extra.begin(), extra.end());
        return runGame(folder, args, script);
    }
    RunFolder folder;
    TestContent content{folder};
    int cenas = 0;
};

int vidas(const RunResult& r) { return jogador(r)["vida"]; }

TEST_F(RivaisArmados, WhatTheyThrowReachesAPlayerStandingStillAndCostsALife) {
    struct Caso {
        const char* quem;
        std::string objeto;
        int quadros;
    };
    const Caso casos[] = {
        {"the thief's bullet", R"(, {"template": "Ladrao", "position": [6, -3.25], "scale": [-1, 1]})", 150},
        {"the drunkard's bottle", R"(, {"template": "Pinguco", "position": [5, -3.25]})", 240},
        {"the kicker's ball",
         R"(, {"template": "Craqueiro", "position": [6, -3.25], "behaviours": [{"type": "Craqueiro", "jogador": "jogador"}]})", 180},
        {"the pig's charge", R"(, {"template": "Porco", "position": [5, -3.5], "scale": [-1, 1]})", 90},
        {"a stalactite overhead", R"(, {"template": "Estalac", "position": [0, 3]})", 90},
    };
    for (const Caso& c : casos) {
        RunResult r = run(c.objeto, c.quadros);
        ASSERT_EQ(r.exitCode, 0) << c.quem << ": " << r.stderrText;
        EXPECT_EQ(vidas(r), 2) << c.quem;
    }
}

TEST_F(RivaisArmados, TheBottleBreaksIntoOneGlassAndTheStalactiteOnTheGround) {
    RunResult garrafa = run(R"(, {"template": "Pinguco", "position": [5, -3.25]})", 200);
    EXPECT_EQ(countObjects(garrafa.dump["objects"], "Vidro"), 1);
    EXPECT_EQ(countObjects(garrafa.dump["objects"], "Litrao"), 0);
    RunResult pedra = run(R"(, {"template": "Estalac", "position": [0, 3]})", 240, "60 down Right\n");
    EXPECT_EQ(countObjects(pedra.dump["objects"], "Estalac"), 0) << "fell past the player and broke on the ground";
}

// The glass of a bottle that broke on the player drops to the ground and lies the right way
// up, whichever way the drunkard threw (a bottle thrown left flies turned half round).
TEST_F(RivaisArmados, BrokenGlassFallsToTheGroundTheRightWayUp) {
    const std::pair<const char*, const char*> lados[] = {{"thrown right", R"(, {"template": "Pinguco", "position": [-5, -3.25]})"},
                                                         {"thrown left", R"(, {"template": "Pinguco", "position": [5, -3.25]})"}};
    for (auto& [lado, pinguco] : lados) {
        SCOPED_TRACE(lado);
        RunResult r = run(pinguco, 200);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        ASSERT_EQ(countObjects(r.dump["objects"], "Vidro"), 1);
        const nlohmann::json& vidro = object(r, "Vidro");
        EXPECT_NEAR(vidro["position"][1].get<double>(), -3.75, 0.05) << "it lies on the ground (its top at y = -4)" << vidro["position"];
        EXPECT_NEAR(vidro["rotation"].get<double>(), 0, 0.5) << "upside down";
    }
}

TEST_F(RivaisArmados, AWallBlocksTheSightOfTheThiefAndThePig) {
    for (const std::string& rival : {std::string(R"(, {"template": "Ladrao", "position": [6, -3.25], "scale": [-1, 1]})"),
                                     std::string(R"(, {"template": "Porco", "position": [5, -3.5], "scale": [-1, 1]})")}) {
        RunResult r = run(kMuro + rival, 150);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_EQ(vidas(r), 3) << rival;
        EXPECT_EQ(countObjects(r.dump["objects"], "Bala"), 0);
    }
}

// A thief who sees the player stops driving himself; the ground's friction must then stop
// him, or he glides on at walking speed while he shoots, into the player and off ledges.
TEST_F(RivaisArmados, TheThiefStandsStillWhileHeShoots) {
    const std::string ladrao = R"(, {"template": "Ladrao", "position": [9, -3.25], "scale": [-1, 1]})";
    RunResult cedo = run(ladrao, 40), tarde = run(ladrao, 100);
    ASSERT_EQ(cedo.exitCode, 0) << cedo.stderrText;
    ASSERT_TRUE(behaviourOf(cedo, "Ladrao", "Ladrao")["colidiuJogador"].get<bool>()) << "he sees the player by then";
    double x0 = object(cedo, "Ladrao")["position"][0], x1 = object(tarde, "Ladrao")["position"][0];
    EXPECT_NEAR(x1, x0, 0.05) << "he slid while shooting";
    EXPECT_GT(x1, 7.5) << "he stopped near where he saw the player, not beside him";
}

TEST_F(RivaisArmados, APunchEndsTheKickedBallWithoutADefeat) {
    RunResult r = run(R"(, {"template": "Craqueiro", "position": [8, -3.25], "behaviours": [{"type": "Craqueiro", "jogador": "jogador"}]})",
                      150, "100 tap F\n");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(vidas(r), 3) << "the ball met the punch first";
    EXPECT_EQ(countObjects(r.dump["objects"], "Couro"), 0);
    EXPECT_EQ(gameGeral(r)["inimigosMortos"], 0);
}

TEST_F(RivaisArmados, EachIsBeatenWithEachOfTheThreeAttacks) {
    const char* rivais[] = {
        R"({"template": "Ladrao", "position": [2.2, -3.25], "scale": [-1, 1]})",
        R"({"template": "Porco", "position": [2.4, -3.5], "scale": [-1, 1]})",
        R"({"template": "Pinguco", "position": [2.2, -3.25]})",
        R"({"template": "Craqueiro", "position": [2.2, -3.25], "behaviours": [{"type": "Craqueiro", "jogador": "jogador"}]})",
    };
    std::string golpes;  // an attack every 1.6 s, past every cooldown
    for (int f = 20; f < 400; f += 96) golpes += std::to_string(f) + " tap F\n";
    for (const char* rival : rivais) {
        for (int ataque : {0, 1, 2}) {
            RunResult r = run(std::string(", ") + rival, 400, golpes, {"--set", "ataque=" + std::to_string(ataque)});
            ASSERT_EQ(r.exitCode, 0) << r.stderrText;
            EXPECT_EQ(gameGeral(r)["inimigosMortos"], 1) << rival << " with attack " << ataque;
        }
    }
}

}  // namespace
