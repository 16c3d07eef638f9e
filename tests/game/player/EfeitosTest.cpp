// The player's effects: bubbles rise only inside deep water, dust puffs fade after 0.3 s.
#include "CenaJogador.h"

using namespace gametest;

// Spawns short-lived effects from templates and checks, at frame counts on either side of the
// expected moment, whether they still exist. A bubble's life depends on its place in the water, a
// puff's only on time.
TEST_F(JogadorTeste, ABubbleRisesWhileInDeepWaterAndIsRemovedOnceOutOfIt) {
    te.content.templ("Bolha", R"({"name": "Bolha", "layer": "Pickup",
        "body": {"type": "dynamic", "gravityScale": 0, "freezeRotation": true},
        "colliders": [{"circle": 0.1, "trigger": true}], "behaviours": [{"type": "Bolha"}]})");
    abrir(R"(, {"name": "Poco", "tag": "Agua", "layer": "Ground", "position": [20, 0],
                "colliders": [{"box": [2, 2], "trigger": true}]})");
    vz::Object* dentro = te.engine->spawn("Bolha", {20, -0.5f, 0}, 0);
    vz::Object* fora = te.engine->spawn("Bolha", {30, 0, 0}, 0);
    ASSERT_TRUE(dentro && fora);
    // The raw pointers may dangle once frames run, so survival is asked of these references, which
    // turn false when the object is removed.
    vz::Ref<vz::Object> bolhaDentro(dentro, dentro->life()), bolhaFora(fora, fora->life());
    te.frames(2);
    EXPECT_FALSE(bolhaFora) << "a bubble born out of the water goes at once";
    ASSERT_TRUE(bolhaDentro);
    EXPECT_FLOAT_EQ(bolhaDentro->body()->velocity().y, 2.0f);
    te.frames(30);
    ASSERT_TRUE(bolhaDentro);
    EXPECT_GT(bolhaDentro->position().y, 0.3f);
    // At 2 units per second, 92 frames carry the bubble about 3 units up from -0.5, well past the
    // water's top at 1.
    te.frames(60);
    EXPECT_FALSE(bolhaDentro) << "gone after rising out of the water";
}

TEST_F(JogadorTeste, ADustPuffLastsAbout0_3Seconds) {
    te.content.templ("Fumaca", R"({"name": "Fumaca", "behaviours": [{"type": "Fumaca"}]})");
    abrir();
    vz::Object* puff = te.engine->spawn("Fumaca", {0, 0, 0}, 0);
    ASSERT_NE(puff, nullptr);
    vz::Ref<vz::Object> fumaca(puff, puff->life());
    te.frames(16);
    EXPECT_TRUE(fumaca);
    te.frames(6);
    EXPECT_FALSE(fumaca);
}
