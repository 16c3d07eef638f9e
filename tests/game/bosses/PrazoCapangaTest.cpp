// A boss's minion goes by itself, in a puff of smoke and with no defeat counted, on the first
// frame it is older than its time.
#include "game/bosses/PrazoCapanga.h"
#include "tests/game/bosses/CenaChefe.h"

using namespace gametest;

TEST_F(CenaChefe, AMinionGoesInAPuffOnceOlderThanItsTimeAndAPauseHoldsIt) {
    t.content.templ("Puf", R"({"name": "Puf"})");
    iniciarChefe(R"({"name": "Pinto", "position": [2, 1], "behaviours": [{"type": "PrazoCapanga", "duracao": 0.51, "fumacaObjeto": "Puf"}]})");
    pausar(true);
    t.frames(100);
    EXPECT_EQ(quantos("Pinto"), 1) << "a paused game holds it";
    pausar(false);
    t.frames(30);  // 0.5 s: not yet older than its 0.51
    EXPECT_EQ(quantos("Pinto"), 1);
    EXPECT_EQ(quantos("Puf"), 0);
    t.frames(1);
    EXPECT_EQ(quantos("Pinto"), 0);
    ASSERT_EQ(quantos("Puf"), 1) << "one puff where it was";
    EXPECT_EQ(t.object("Puf").position().x, 2);
    t.frames(60);
    EXPECT_EQ(quantos("Puf"), 1) << "and only one";
}
