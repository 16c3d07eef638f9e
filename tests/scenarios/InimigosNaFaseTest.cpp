// Enemies met in a level built from the game's own templates: one punch is one hit on the
// referee, and a carding referee stays where he stopped however hard the player pushes.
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

TEST_F(ComJuiz, ACardingRefereeStaysPutWhileThePlayerPushesIntoHim) {
    RunResult met = run(60, "0 down Right\n"), pushed = run(240, "0 down Right\n");
    ASSERT_EQ(pushed.exitCode, 0) << pushed.stderrText;
    EXPECT_EQ(behaviourOf(met, "Juiz", "Juiz")["parado"], true);
    EXPECT_EQ(behaviourOf(pushed, "Juiz", "Juiz")["parado"], true) << "still touching the player";
    EXPECT_NEAR(x(pushed, "Juiz"), x(met, "Juiz"), 0.2) << "three seconds of pushing";
    EXPECT_LT(x(pushed, "jogador"), x(pushed, "Juiz")) << "the player is held in front of him";
}
