// Enemies met in a level built from the game's own templates: one punch is one hit on the
// referee, even one turning round inside it, a carding referee stays where he stopped however hard the player pushes, and an
// enemy's sound is heard only near the screen.
#include "Cenas.h"

using namespace vztest;

namespace {
/// A referee 3.5 units ahead of the player, walking toward him.
class ComJuiz : public ::testing::Test {
protected:
    void SetUp() override {
        content.addScene("TesteJuiz", flatGround(-6, 40, levelObjects(R"(,
            {"template": "Juiz", "position": [3.5, -3.25], "scale": [-1, 1]})")));
    }
    RunResult run(int frames, const std::string& script = "") {
        return runGame(folder, {"--content", content.path(), "--scene", "TesteJuiz", "--frames", std::to_string(frames)},
                       script);
    }
    RunFolder folder;
    TestContent content{folder};
};

double x(const RunResult& r, const std::string& name) { return object(r, name)["position"][0].get<double>(); }
}  // namespace

TEST_F(ComJuiz, OnePunchTakesOneOfTheRefereesTwoLivesAndTheSecondBeatsHim) {
    // The first punch meets him on his way in; the second, 0.6 s later or more, while he cards.
    const std::string first = "20 tap F\n", second = first + "100 tap F\n";
    RunResult walking = run(19), once = run(90, first), twice = run(110, second);
    ASSERT_EQ(once.exitCode, 0) << once.stderrText;
    ASSERT_NE(findObject(once.dump["objects"], "Juiz"), nullptr) << "one punch did not beat him";
    EXPECT_EQ(behaviourOf(once, "Juiz", "Inimigo2Dano")["lives"], 1);
    EXPECT_EQ(gameGeral(once)["inimigosMortos"], 0);
    EXPECT_EQ(findObject(twice.dump["objects"], "Juiz"), nullptr);
    EXPECT_EQ(gameGeral(twice)["inimigosMortos"], 1);
    EXPECT_NEAR(3.5 - x(walking, "Juiz"), 2.0 * 18 / 60, 0.1) << "he walks at about 2 units a second";
}

// Between two low walls he finds a wall ahead every frame and turns every frame; each turn
// takes his colliders out of the punch and puts them in it again.
TEST(JuizEncurralado, APunchHeTurnsInsideIsStillOneHit) {
    RunFolder folder;
    TestContent content{folder};
    content.addScene("TesteJuiz", flatGround(-6, 40, levelObjects(R"(,
        {"name": "ParedeA", "tag": "plataformas", "layer": "Ground", "position": [2.8, -3.5], "colliders": [{"box": [0.3, 1]}]},
        {"name": "ParedeB", "tag": "plataformas", "layer": "Ground", "position": [4.2, -3.5], "colliders": [{"box": [0.3, 1]}]},
        {"template": "Juiz", "position": [3.5, -3.25]})")));
    auto run = [&](int frames) {
        return runGame(folder, {"--content", content.path(), "--scene", "TesteJuiz", "--frames", std::to_string(frames)},
                       "0 down Right\n50 up Right\n60 tap F\n");
    };
    RunResult turning = run(58), turned = run(59), punched = run(100);
    ASSERT_EQ(punched.exitCode, 0) << punched.stderrText;
    EXPECT_NE(object(turning, "Juiz")["localScale"][0], object(turned, "Juiz")["localScale"][0]) << "he turns every frame";
    ASSERT_NE(findObject(punched.dump["objects"], "Juiz"), nullptr) << "one punch beat him";
    EXPECT_EQ(behaviourOf(punched, "Juiz", "Inimigo2Dano")["lives"], 1);
    EXPECT_EQ(gameGeral(punched)["inimigosMortos"], 0);
}

TEST_F(ComJuiz, ACardingRefereeStaysPutWhileThePlayerPushesIntoHim) {
    RunResult met = run(60, "0 down Right\n"), pushed = run(240, "0 down Right\n");
    ASSERT_EQ(pushed.exitCode, 0) << pushed.stderrText;
    EXPECT_EQ(behaviourOf(met, "Juiz", "Juiz")["parado"], true);
    EXPECT_EQ(behaviourOf(pushed, "Juiz", "Juiz")["parado"], true) << "still touching the player";
    EXPECT_NEAR(x(pushed, "Juiz"), x(met, "Juiz"), 0.2) << "three seconds of pushing";
    EXPECT_LT(x(pushed, "jogador"), x(pushed, "Juiz")) << "the player is held in front of him";
}

TEST(SonsNaFase, ARunnersHopIsHeardOnScreenAndNotTwoScreensAway) {
    RunFolder folder;
    TestContent content(folder);
    // Runners hop every second frame from the start, asleep or awake; the camera shows about
    // 19.6 units across, so one at 45 is two screens to the right of the player at 0.
    content.addScene("TesteSons", flatGround(-6, 60, levelObjects(R"(,
        {"template": "Cabeludo", "name": "Visto", "position": [4, -3.25]},
        {"template": "Cabeludo", "name": "Distante", "position": [45, -3.25]})")));
    RunResult r = runGame(folder, {"--content", content.path(), "--scene", "TesteSons", "--frames", "30"});
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const auto& visto = object(r, "Visto")["audio"];
    const auto& distante = object(r, "Distante")["audio"];
    std::ifstream templ(content.path() + "/templates/Cabeludo.json");
    double volume = nlohmann::json::parse(templ)["audio"].value("volume", 1.0);
    EXPECT_GE(visto["plays"].get<int>(), 5);
    EXPECT_GE(distante["plays"].get<int>(), 5) << "the far runner still hops and plays his sound";
    EXPECT_NEAR(visto["effectiveVolume"].get<double>(), volume, 1e-6) << "heard at his full volume";
    EXPECT_EQ(distante["effectiveVolume"].get<double>(), 0.0);
    EXPECT_NEAR(object(r, "Musica")["audio"]["effectiveVolume"].get<double>(), 1.0, 1e-6) << "the music is flat";
}

TEST(GalinhaNaFase, AChickenFlyingAtThePlayerHurtsHimButDoesNotShoveHim) {
    RunFolder folder;
    TestContent content(folder);
    // The player stands still; a chicken 3 units to his right flies at him and keeps pressing
    // on through the second and a half in which he cannot be hurt again.
    content.addScene("TesteGalinha", flatGround(-10, 20, levelObjects(R"(,
        {"template": "Galinha", "position": [3, -3.3]})")));
    RunResult r = runGame(folder, {"--content", content.path(), "--scene", "TesteGalinha", "--frames", "180"});
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(jogador(r)["vida"], 2) << "its touch hurt him once";
    EXPECT_NEAR(object(r, "jogador")["position"][0].get<double>(), 0, 0.05) << "he stood where he was";
    EXPECT_LT(std::fabs(object(r, "Galinha")["position"][0].get<double>()), 0.5) << "the chicken reached him";
}
