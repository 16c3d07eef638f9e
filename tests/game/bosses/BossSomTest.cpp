// The one-shot delayed sound: once, just after 0.03 s of game time, whatever the sound option.
#include "game/bosses/BossSom.h"
#include "tests/game/bosses/CenaChefe.h"

using namespace gametest;

// Each option gets its own engine, so the play count begins at zero and the setting is in place
// before the scene starts.
TEST_F(CenaChefe, TheDelayedSoundPlaysOnceAfterThreeHundredthsOfASecondEvenWithSoundOff) {
    for (int opcoes : {0, 3}) {
        SCOPED_TRACE(opcoes);
        vztest::TestEngine local{game::behaviours()};
        local.settings.setInt("opcoes", opcoes);
        local.content.buildOrder({"Fase"});
        local.content.scene("Fase", R"([{"name": "Boom", "audio": {"clip": "sounds/boom.wav"},
                                        "behaviours": [{"type": "BossSom"}]}])");
        local.start();
        vz::AudioSource& som = *local.object("Boom").audio();
        // At scale 0 the 30 frames add no game time, so the delay is counted from zero afterwards:
        // one frame gives 0.0167 s, short of 0.03 s, and the second gives 0.0333 s, past it.
        local.engine->time().setTimeScale(0);
        local.frames(30);
        EXPECT_EQ(som.plays(), 0) << "a paused game holds it";
        local.engine->time().setTimeScale(1);
        local.frames(1);
        EXPECT_EQ(som.plays(), 0) << "1/60 s is not yet 0.03 s";
        local.frames(1);
        EXPECT_EQ(som.plays(), 1) << "2/60 s is past 0.03 s";
        local.frames(60);
        EXPECT_EQ(som.plays(), 1) << "and only once";
        EXPECT_FALSE(local.behaviour<game::BossSom>("Boom").boolSom);
    }
}
