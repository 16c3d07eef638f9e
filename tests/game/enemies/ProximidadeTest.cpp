// The wake-up test shared by every walking enemy: strictly nearer than 10.2 on each axis,
// single-precision differences, and a level player keeping the last answer.
#include <gtest/gtest.h>

#include <cmath>

#include "game/enemies/Proximidade.h"

namespace {

// Positions of player and enemy on one axis, the answer held before the call and the one expected.
// Outside the level rows `anterior` is the opposite of `esperado`, so code that merely kept the
// old answer would fail.
struct CasoEixo {
    const char* nome;
    float jogador, inimigo;
    bool anterior, esperado;
};

// The nearest float to 10.2 is about 10.1999998, slightly below it, which is why a distance of
// exactly this value still passes a strict comparison. The next float up is about 10.2000008 and
// fails.
const float kLimite = 10.2f;
const float kAcimaDoLimite = std::nextafter(10.2f, 20.0f);

TEST(Proximidade, OneAxisIsStrictlyNearerThanTheRangeAndEqualKeepsTheLastAnswer) {
    const CasoEixo casos[] = {
        {"player ahead, well inside", 5, 0, false, true},
        {"player behind, well inside", -5, 0, false, true},
        {"exactly 10.2 in single precision counts as near", kLimite, 0, false, true},
        {"exactly 10.2 behind counts as near", 0, kLimite, false, true},
        {"the next float past 10.2 is far", kAcimaDoLimite, 0, true, false},
        {"the next float past 10.2 behind is far", 0, kAcimaDoLimite, true, false},
        {"far ahead", 30, 0, true, false},
        {"level keeps near", 3, 3, true, true},
        {"level keeps far", 3, 3, false, false},
        // 10.2000002 apart exactly, but the single-precision difference rounds to 10.2.
        {"difference taken in single precision", kLimite, -4e-7f, false, true},
    };
    for (const CasoEixo& c : casos)
        EXPECT_EQ(game::pertoNoEixo(c.jogador, c.inimigo, game::kAlcanceInimigo, c.anterior), c.esperado) << c.nome;
}

// The calls share `perto` and `baixo`, so their order matters: the second relies on the first
// having left `perto` true.
TEST(Proximidade, BothAxesAreTestedOnTheirOwn) {
    bool perto = false, baixo = true;
    game::testarProximidade({4, 50}, {0, 0}, perto, baixo);
    EXPECT_TRUE(perto);
    EXPECT_FALSE(baixo);

    game::testarProximidade({40, 0}, {40, 3}, perto, baixo);
    EXPECT_TRUE(perto) << "level horizontally: the last horizontal answer stays";
    EXPECT_TRUE(baixo);

    // Both distances are 2, inside the usual range but beyond 1.5.
    game::testarProximidade({0, 0}, {2, 2}, perto, baixo, 1.5);
    EXPECT_FALSE(perto) << "a shorter range of its own";
    EXPECT_FALSE(baixo);
}

}  // namespace
