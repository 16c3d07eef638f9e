// Riding a moving platform in a level built from the game's own templates: wherever the player
// stands on it, in either direction, the ground check sees it and a jump leaves it.
#include "Cenas.h"

using namespace vztest;

namespace {

constexpr double kPlatformY = -1.25;  // its top at -1.0, well above the ground (top at -4)

/// `offset`: where the player stands, from the platform's middle; `velocidade`: its way.
struct Ride {
    const char* name;
    double offset;
    double velocidade;
};

std::string rideScene(const Ride& c) {
    // The player starts at x 0 resting on the platform's top; the platform is placed under him.
    std::string objects = levelObjects(R"(,
        {"template": "Movel", "position": [)" + std::to_string(-c.offset) + ", " + std::to_string(kPlatformY) +
                                       R"(],
         "behaviours": [{"type": "Movel", "velocidade": )" + std::to_string(c.velocidade) +
                                       R"(, "visao": 6}]})");
    objects.replace(objects.find("[0, -3]"), 7, "[0, -0.235]");
    return flatGround(-20, 20, objects);
}

bool ridesPlatform(const RunResult& r) {
    const nlohmann::json* movel = findObject(r.dump["objects"], "Movel");
    return movel && findObject((*movel)["children"], "jogador") != nullptr;
}

class Riding : public ::testing::TestWithParam<Ride> {
protected:
    RunResult run(int frames, const std::string& script = "") {
        return runGame(folder, {"--content", content.path(), "--scene", "TesteMovel", "--frames", std::to_string(frames)},
                       script);
    }
    RunFolder folder;
    TestContent content{folder};
};


}  // namespace

TEST_P(Riding, ThePlayerStandingOnAMovingPlatformIsOnGroundAndAJumpLeavesIt) {
    content.addScene("TesteMovel", rideScene(GetParam()));
    RunResult standing = run(40), jumped = run(55, "40 tap Jump\n");
    ASSERT_EQ(jumped.exitCode, 0) << jumped.stderrText;
    ASSERT_TRUE(ridesPlatform(standing)) << "the platform carries the player";
    EXPECT_NEAR(jogadorY(standing), kPlatformY + 0.25 + 0.75, 0.03) << "standing on its top";
    EXPECT_NEAR(object(standing, "Movel")["position"][0].get<double>(), -GetParam().offset + GetParam().velocidade * 39 / 60,
                0.1)
        << "the platform is sliding";
    EXPECT_EQ(jogador(standing)["noChao"], true);
    EXPECT_GT(jogadorY(jumped), jogadorY(standing) + 1.5) << "the jump took the player up";
    EXPECT_FALSE(ridesPlatform(jumped)) << "and off the platform";
}

// The player's box is 0.7 wide: at 1.83 from the middle of the 3-unit platform only 0.02 of it is
// still over the platform's top.
INSTANTIATE_TEST_SUITE_P(Rides, Riding,
                         ::testing::Values(Ride{"MiddleGoingRight", 0.5, 2.5}, Ride{"MiddleGoingLeft", -0.5, -2.5},
                                           Ride{"FrontEdgeGoingRight", 1.83, 2.5}, Ride{"BackEdgeGoingRight", -1.83, 2.5},
                                           Ride{"FrontEdgeGoingLeft", -1.83, -2.5}, Ride{"BackEdgeGoingLeft", 1.83, -2.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SondaDoChao, AWallBesideThePlayerInTheAirIsNotGround) {
    RunFolder folder;
    TestContent content(folder);
    // A wall of ground from x 1.5: the player runs into it and jumps along its face.
    content.addScene("TesteParede", flatGround(-6, 20, levelObjects(R"(,
        {"name": "Parede", "tag": "plataformas", "layer": "Ground", "position": [2, 0], "colliders": [{"box": [1, 8]}]})")));
    const std::string script = "0 down Right\n60 tap Jump\n";
    RunResult against = runGame(folder, {"--content", content.path(), "--scene", "TesteParede", "--frames", "59"}, script);
    RunResult rising = runGame(folder, {"--content", content.path(), "--scene", "TesteParede", "--frames", "70"}, script);
    ASSERT_EQ(rising.exitCode, 0) << rising.stderrText;
    EXPECT_NEAR(object(against, "jogador")["position"][0].get<double>(), 1.5 - 0.35, 0.05) << "pressed against the wall";
    EXPECT_GT(object(rising, "jogador")["position"][1].get<double>(), -3.25 + 1.0) << "in the air";
    EXPECT_EQ(jogador(rising)["noChao"], false);
}

namespace {
/// A platform floating over flat ground with a walking enemy standing on it; the player waits
/// on the ground below, close enough to wake both.
class Carrying : public ::testing::TestWithParam<const char*> {
protected:
    RunResult run(int frames) {
        content.addScene("TesteCarga", flatGround(-20, 30, levelObjects(R"(,
            {"template": "Movel", "position": [3, -1.25]},
            {"template": ")" + std::string(GetParam()) + R"(", "name": "Passageiro", "position": [3.3, -0.25]})")));
        return runGame(folder, {"--content", content.path(), "--scene", "TesteCarga", "--frames", std::to_string(frames)});
    }
    RunFolder folder;
    TestContent content{folder};
};
}  // namespace

TEST_P(Carrying, AMovingPlatformCarriesTheEnemyStandingOnIt) {
    RunResult r = run(150);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const auto& movel = object(r, "Movel")["position"];
    const auto& passageiro = object(r, "Passageiro")["position"];
    EXPECT_NEAR(movel[0].get<double>(), 3 + 2.5 * 149 / 60, 0.1) << "the platform keeps its own pace";
    EXPECT_GT(passageiro[1].get<double>(), -1.0) << "still above its top, which is at -1";
    EXPECT_LT(passageiro[1].get<double>(), 0.0) << "and standing on it";
    EXPECT_LE(std::fabs(passageiro[0].get<double>() - movel[0].get<double>()), 1.5) << "and over it";
}

INSTANTIATE_TEST_SUITE_P(Enemies, Carrying, ::testing::Values("Juiz", "Pinguco", "Veio", "Porco"),
                         [](const auto& info) { return std::string(info.param); });

namespace {
/// The wall a platform slides into, as boxes from `bottom` to `top` over x -5 to -4.
struct Wall {
    const char* name;
    std::vector<std::pair<double, double>> boxes;
};

std::string wallBoxes(const Wall& w) {
    std::string out;
    int n = 0;
    for (auto [bottom, top] : w.boxes)
        out += R"(, {"name": "Parede)" + std::to_string(n++) + R"(", "tag": "plataformas", "layer": "Ground", "position": [-4.5, )" +
               std::to_string((bottom + top) / 2) + R"(], "colliders": [{"box": [1, )" + std::to_string(top - bottom) + "]}]}";
    return out;
}

/// A platform at x 0.01 (its top at -1) sliding left at 2.5 toward the wall's face at x -4, the
/// player riding about half a unit right of its middle.
class Turning : public ::testing::TestWithParam<Wall> {
protected:
    void SetUp() override {
        std::string objects = levelObjects(R"(,
            {"template": "Movel", "position": [0.01, -1.25], "behaviours": [{"type": "Movel", "velocidade": -2.5, "visao": 6}]})" +
                                           wallBoxes(GetParam()));
        objects.replace(objects.find("[0, -3]"), 7, "[0.5, -0.235]");
        content.addScene("TesteVolta", flatGround(-20, 20, objects));
    }
    RunResult run(int frames) {
        return runGame(folder, {"--content", content.path(), "--scene", "TesteVolta", "--frames", std::to_string(frames)});
    }
    RunFolder folder;
    TestContent content{folder};
};
}  // namespace

TEST_P(Turning, APlatformTurnsWithItsEdgeAgainstTheWallAndItsRiderKeepsHisPlace) {
    // Its left edge starts at -1.49, 2.51 units from the wall: a second of sliding.
    const int first = 54;
    std::vector<double> gaps, riders;  // the edge's distance from the wall's face; the rider's place on it
    for (int frame = first; frame <= 68; ++frame) {
        RunResult r = run(frame);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        double x = object(r, "Movel")["position"][0].get<double>();
        gaps.push_back(x - 1.5 + 4);
        riders.push_back(object(r, "jogador")["position"][0].get<double>() - x);
    }
    const double step = 2.5 / 60;
    size_t closest = std::min_element(gaps.begin(), gaps.end()) - gaps.begin();
    ASSERT_GT(closest, 0u);
    ASSERT_LT(closest + 4, gaps.size()) << "it turned back within the frames looked at";
    EXPECT_NEAR(gaps[closest - 1] - gaps[closest], step, 1e-3) << "it came straight at the wall";
    EXPECT_LT(gaps[closest], step) << "within a frame's slide of it";
    // The next frame it meets the wall, turns with its edge against the face and slides back
    // from there: one frame's slide from the face, then two...
    for (size_t k = 1; k <= 4; ++k)
        EXPECT_NEAR(gaps[closest + k], step * static_cast<double>(k), 2e-3) << "frame " << first + closest + k;
    for (double rider : riders) EXPECT_NEAR(rider, 0.49, 0.005) << "the rider is not shoved";
}

// One box; two boxes meeting at the platform's height, both met at once; a box standing on the
// platform's top line, which only shares an edge with it, over one below it.
INSTANTIATE_TEST_SUITE_P(Walls, Turning,
                         ::testing::Values(Wall{"OneBox", {{-4, 3}}}, Wall{"TwoBoxes", {{-4, -1.25}, {-1.25, 3}}},
                                           Wall{"BoxOnItsTopLine", {{-4, -1}, {-1, 3}}}),
                         [](const auto& info) { return std::string(info.param.name); });
