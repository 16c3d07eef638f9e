// The rest of the chicken's raised neck shows exactly while her neck attack runs ("Subindo").
#include "game/bosses/PescocoErguido.h"
#include "platform/animation/Animator.h"
#include "tests/game/bosses/CenaChefe.h"

using namespace gametest;

TEST_F(CenaChefe, TheRaisedNecksColumnShowsOnlyWhileTheNeckAttackRuns) {
    // The scene runs in an engine of its own with the game's behaviours registered, so the
    // fixture's engine `t` takes no part and its templates are not needed.
    vztest::TestEngine local{game::behaviours()};
    local.content.buildOrder({"Fase"});
    // The column's sprite starts visible on purpose: the first check can then pass only if the
    // behaviour itself hid it.
    local.content.scene("Fase", R"([{"name": "Boss Galinha",
        "animator": {"flags": ["Subindo"], "initial": "a", "states": [{"name": "a", "frames": ["art/a.png"]}]},
        "children": [{"name": "PescocoAlto", "sprite": {"fill": "#ffffff", "visible": true},
                      "behaviours": [{"type": "PescocoErguido"}]}]}])");
    local.start();
    vz::Animator& animacao = *local.object("Boss Galinha").animator();
    // Looks the sprite up again at each call, so every check reads the state left by the latest
    // frame.
    auto mostrada = [&] { return local.object("PescocoAlto").sprite()->visible; };
    local.frames(1);
    EXPECT_FALSE(mostrada()) << "hidden before the first neck attack, whatever the content set";
    animacao.setBool("Subindo", true);
    local.frames(1);
    EXPECT_TRUE(mostrada()) << "the neck attack begins";
    local.frames(60);
    EXPECT_TRUE(mostrada()) << "through the whole attack";
    animacao.setBool("Subindo", false);
    local.frames(1);
    EXPECT_FALSE(mostrada()) << "gone with the attack";
}
