// The jump in a level built from the game's own templates: pressed on any frame around a
// landing it is the same jump as one from standing.
#include "Cenas.h"

using namespace vztest;

namespace {
/// The player dropped from 2.2 units above flat ground (its top at -4).
class Pulo : public ::testing::Test {
protected:
    void SetUp() override {
        std::string objects = levelObjects("");
        objects.replace(objects.find("[0, -3]"), 7, "[0, -1]");
        content.addScene("TesteQueda", flatGround(-6, 20, objects));
    }
    RunResult run(int frames, const std::string& script = "") {
        RunResult r = runGame(folder, {"--content", content.path(), "--scene", "TesteQueda", "--frames", std::to_string(frames)},
                              script);
        EXPECT_EQ(r.exitCode, 0) << r.stderrText;
        return r;
    }
    RunFolder folder;
    TestContent content{folder};
};

double vy(const RunResult& r) { return object(r, "jogador")["body"]["velocity"][1].get<double>(); }

struct Salto {
    double subida;  ///< vertical speed one frame into the jump
    double altura;  ///< height gained over the next 20 frames
};
}  // namespace

TEST_F(Pulo, AJumpPressedAroundTheLandingIsTheSameAsOneFromStanding) {
    // The first frame whose ground probe sees the ground: the probe reaches a little below the
    // feet, so on that frame the player is still falling.
    int seen = -1;
    for (int frames = 10; frames < 40 && seen < 0; ++frames)
        if (jogador(run(frames))["noChao"] == true) seen = frames - 1;
    ASSERT_GE(seen, 0) << "the player never landed";
    ASSERT_LT(vy(run(seen + 1)), -5) << "still falling on the frame the probe first sees the ground";

    auto jumpAt = [&](int press) {
        const std::string script = std::to_string(press) + " tap Jump\n";
        RunResult launched = run(press + 2, script), later = run(press + 22, script);
        return Salto{vy(launched), jogadorY(later) - jogadorY(launched)};
    };
    const Salto parado = jumpAt(seen + 30);
    ASSERT_GT(parado.subida, 10) << "a jump from standing";
    for (int press : {seen, seen + 1, seen + 2, seen + 3}) {
        Salto s = jumpAt(press);
        EXPECT_NEAR(s.subida, parado.subida, 0.01) << "pressed " << press - seen << " frames after the probe met the ground";
        EXPECT_NEAR(s.altura, parado.altura, 0.01) << "pressed " << press - seen << " frames after the probe met the ground";
    }
}
