// The thief, the pig, the drunkard, the ball kicker and the stalactite as the game's own
// templates make them: what they throw reaches and hurts a player standing still, walls
// block their sight, and each can be beaten with each of the three attacks.
#include "Cenas.h"

using namespace vztest;

namespace {

/// A level on ground tagged as the stages' is ("plataformas"), from x = -6 to 40, its top at y = -4.
std::string fase(const std::string& extra) {
    // The 46 tiles from x = -6 end at 40, and the eight rows from y = -12 end at -4, the height at
    // which everything below is placed.
    std::string row(46, '#');
    std::string rows;
    // The comma goes before every row but the first, so the list stays valid JSON.
    for (int i = 0; i < 8; ++i) rows += (i ? ", \"" : "\"") + row + "\"";
    return R"({"tiles": {"origin": [-6, -12], "layer": "Ground", "tag": "plataformas", "legend": {"#": "art/dirt.png"},
              "rows": [)" + rows + R"(]}, "objects": )" + levelObjects(extra) + "}";
}

// The leading comma lets this be appended to the objects a level already has. A box 3 high centred
// on y = -2.5 stands from the ground at -4 up to -1, and at x = 3 it lies between the player at 0
// and rivals at 5 or 6.
const std::string kMuro = R"(, {"name": "Muro", "tag": "plataformas", "layer": "Ground", "position": [3, -2.5],
                                 "colliders": [{"box": [1, 3]}]})";

class RivaisArmados : public ::testing::Test {
protected:
    // Each call writes a scene under a new number, so one test can play several levels from the
    // same content folder. The exit code is left to the caller.
    RunResult run(const std::string& objetos, int frames, const std::string& script = "",
                  std::vector<std::string> extra = {}) {
        content.addScene("Teste" + std::to_string(++cenas), fase(objetos));
        std::vector<std::string> args = {"--content", content.path(), "--scene", "Teste" + std::to_string(cenas),
                                         "--frames", std::to_string(frames)};
        args.insert(args.end(), extra.begin(), extra.end());
        return runGame(folder, args, script);
    }
    RunFolder folder;
    // Built from the folder, so it has to stay declared after it: members are initialised in
    // declaration order.
    TestContent content{folder};
    int cenas = 0;
};

// A fresh player has 3, so one hit leaves 2.
int vidas(const RunResult& r) { return jogador(r)["vida"]; }

TEST_F(RivaisArmados, WhatTheyThrowReachesAPlayerStandingStillAndCostsALife) {
    struct Caso {
        const char* quem;
        std::string objeto;
        // Long enough for the first hit to land and short enough to end before a second, since the
        // test wants exactly one life gone.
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
    // By frame 200 the bottle is gone and its glass is still there; a count of exactly one also
    // catches a bottle that breaks twice.
    RunResult garrafa = run(R"(, {"template": "Pinguco", "position": [5, -3.25]})", 200);
    EXPECT_EQ(countObjects(garrafa.dump["objects"], "Vidro"), 1);
    EXPECT_EQ(countObjects(garrafa.dump["objects"], "Litrao"), 0);
    // The player walks off from frame 60, out from under x = 0, leaving only the ground to break
    // the stone.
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
    // Both stand exactly where they cost a life in the first test, so the wall is the only thing
    // that can explain the 3 lives here.
    for (const std::string& rival : {std::string(R"(, {"template": "Ladrao", "position": [6, -3.25], "scale": [-1, 1]})"),
                                     std::string(R"(, {"template": "Porco", "position": [5, -3.5], "scale": [-1, 1]})")}) {
        RunResult r = run(kMuro + rival, 150);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_EQ(vidas(r), 3) << rival;
        // Lives alone would not reveal a bullet still in the air on the last frame.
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

/// The same ground with a pit from x = -5 to -1 beside the player (at 0), spikes at its bottom.
std::string faseComBuraco(const std::string& extra) {
    std::string row = std::string(5, '#') + std::string(4, ' ') + std::string(37, '#');
    std::string rows;
    for (int i = 0; i < 8; ++i) rows += (i ? ", \"" : "\"") + row + "\"";
    return R"({"tiles": {"origin": [-10, -12], "layer": "Ground", "tag": "plataformas", "legend": {"#": "art/dirt.png"},
              "rows": [)" + rows + R"(]}, "objects": )" +
           levelObjects(R"(, {"template": "Espinho", "position": [-3, -11.75], "scale": [4, 1]},
                           {"template": "Buraco", "position": [-3, -5], "scale": [4, 1]})" + extra) + "}";
}

// Being hit is fair: an idle player at a pit's edge, each kind of enemy coming at him from the
// other side. Their hits cost lives, but their bodies never shove him along or into the pit.
TEST_F(RivaisArmados, AnIdlePlayerByAPitIsHurtButNeverShovedIntoIt) {
    const std::pair<const char*, const char*> rivais[] = {
        {"runner", R"(, {"template": "Cabeludo", "position": [4, -3.3]})"},
        {"chicken", R"(, {"template": "Galinha", "position": [4, -3]})"},
        {"referee", R"(, {"template": "Juiz", "position": [3, -3.25], "scale": [-1, 1]})"},
        {"old man", R"(, {"template": "Veio", "position": [3, -3.3], "scale": [-1, 1]})"},
        {"thief", R"(, {"template": "Ladrao", "position": [4, -3.25], "scale": [-1, 1]})"},
        {"pig", R"(, {"template": "Porco", "position": [4, -3.5], "scale": [-1, 1]})"},
        {"drunkard", R"(, {"template": "Pinguco", "position": [4, -3.25]})"},
        {"ball kicker", R"(, {"template": "Craqueiro", "position": [4, -3.25], "behaviours": [{"type": "Craqueiro", "jogador": "jogador"}]})"},
        {"piglet", R"(, {"template": "Leitao", "position": [4, -3.6]})"},
    };
    for (auto& [quem, rival] : rivais) {
        SCOPED_TRACE(quem);
        content.addScene("Buraco" + std::to_string(++cenas), faseComBuraco(rival));
        RunResult r = runGame(folder, {"--content", content.path(), "--scene", "Buraco" + std::to_string(cenas), "--frames", "180"});
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        const nlohmann::json& p = object(r, "jogador");
        EXPECT_NEAR(p["position"][0].get<double>(), 0, 0.3) << "shoved along";
        EXPECT_GT(p["position"][1].get<double>(), -3.5) << "in the pit";
        EXPECT_FALSE(jogador(r)["morreu"].get<bool>());
        EXPECT_LT(vidas(r), 3) << "it never reached him";
    }
}

TEST_F(RivaisArmados, APunchEndsTheKickedBallWithoutADefeat) {
    RunResult r = run(R"(, {"template": "Craqueiro", "position": [8, -3.25], "behaviours": [{"type": "Craqueiro", "jogador": "jogador"}]})",
                      150, "100 tap F\n");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(vidas(r), 3) << "the ball met the punch first";
    EXPECT_EQ(countObjects(r.dump["objects"], "Couro"), 0);
    // Destroying the ball must not count as beating its kicker, who stands at x = 8.
    EXPECT_EQ(gameGeral(r)["inimigosMortos"], 0);
}

TEST_F(RivaisArmados, EachIsBeatenWithEachOfTheThreeAttacks) {
    const char* rivais[] = {
        R"({"template": "Ladrao", "position": [2.2, -3.25], "scale": [-1, 1]})",
        R"({"template": "Porco", "position": [2.4, -3.5], "scale": [-1, 1]})",
        R"({"template": "Pinguco", "position": [2.2, -3.25]})",
        R"({"template": "Craqueiro", "position": [2.2, -3.25], "behaviours": [{"type": "Craqueiro", "jogador": "jogador"}]})",
    };
    // The attack pressed every 10 frames: each goes off as soon as its cooldown allows. The pig
    // charges through the player, turns at the ground's end and comes back through him.
    std::string golpes;
    for (int f = 20; f < 400; f += 10) golpes += std::to_string(f) + " tap F\n";
    for (const char* rival : rivais) {
        for (int ataque : {0, 1, 2}) {
            RunResult r = run(std::string(", ") + rival, 400, golpes, {"--set", "ataque=" + std::to_string(ataque)});
            ASSERT_EQ(r.exitCode, 0) << r.stderrText;
            EXPECT_EQ(gameGeral(r)["inimigosMortos"], 1) << rival << " with attack " << ataque;
        }
    }
}

}  // namespace
