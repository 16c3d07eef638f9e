// The windowed tick: how many 1/60 s game frames each drawn frame runs, whatever the display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/FrameClock.h"

namespace vz {
namespace {

// Checks how FrameClock turns the time between drawn frames into a number of game ticks to run.
// Each advance() call returns the ticks now due and keeps the unused remainder for the next call,
// while untilNextTick() tells how long is left to wait. The tests cover steady displays, long
// stalls, a clock that goes backwards and loops that wake late.
struct Display {
    std::string name;
    double frameSeconds;  ///< time between drawn frames
    int drawnFrames;
    int expectedTicks;    ///< over all those drawn frames
    int mostTicksInOneFrame;
};

TEST(FrameClock, RunsSixtyTicksASecondOnAnyDisplay) {
    const std::vector<Display> displays{
        {"60 Hz", 1.0 / 60, 120, 120, 1},
        {"60 Hz with a tenth of a millisecond of wobble", 1.0 / 60, 120, 120, 1},
        {"30 Hz", 1.0 / 30, 60, 120, 2},
        {"20 Hz", 1.0 / 20, 40, 120, 3},
        {"15 Hz, a slow machine", 1.0 / 15, 30, 120, 4},
        {"12 Hz, the slowest kept at full speed", 1.0 / 12, 24, 120, 5},
        {"90 Hz", 1.0 / 90, 180, 120, 1},
        {"120 Hz", 1.0 / 120, 240, 120, 1},
        {"144 Hz", 1.0 / 144, 288, 120, 1},
    };
    for (const Display& d : displays) {
        SCOPED_TRACE(d.name);
        FrameClock clock;
        int ticks = 0, most = 0;
        bool wobble = d.name.find("wobble") != std::string::npos;
        for (int i = 0; i < d.drawnFrames; ++i) {
            // The wobble alternates between 0.1 ms short and 0.1 ms long, so it cancels out over
            // two frames. The expected maximum of 1 rules out running 0 ticks and then 2.
            double seconds = d.frameSeconds + (wobble ? (i % 2 ? 1e-4 : -1e-4) : 0);
            int due = clock.advance(seconds);
            ticks += due;
            most = std::max(most, due);
        }
        EXPECT_NEAR(ticks, d.expectedTicks, 1);
        EXPECT_EQ(most, d.mostTicksInOneFrame);
    }
}

TEST(FrameClock, AStallRunsAFewTicksAndThenTheGameCarriesOn) {
    FrameClock clock;
    EXPECT_EQ(clock.advance(1.0 / 60), 1);
    // Five ticks is also what the 12 Hz row needs, as 5/60 s is 1/12 s.
    EXPECT_EQ(clock.advance(2.0), 5) << "two seconds lost are not replayed as 120 ticks, only five";
    EXPECT_EQ(clock.advance(1.0 / 60), 1) << "the next drawn frame is an ordinary one";
    EXPECT_EQ(clock.advance(1.0 / 60), 1);
}

TEST(FrameClock, WaitsForTheNextTickAndIgnoresAClockThatStepsBack) {
    FrameClock clock;
    EXPECT_EQ(clock.advance(0.004), 0);
    EXPECT_NEAR(clock.untilNextTick(), 1.0 / 60 - 0.004, 0.001);
    EXPECT_EQ(clock.advance(-5), 0);
    // The earlier 0.004 s must have survived the negative step: 0.004 + 0.013 = 0.017 s passes
    // 1/60 s, but 0.013 s alone would not.
    EXPECT_EQ(clock.advance(0.013), 1);
    EXPECT_NEAR(clock.untilNextTick(), 1.0 / 60, 0.001);
    clock.reset();
    EXPECT_NEAR(clock.untilNextTick(), 1.0 / 60, 0.001);
}

TEST(FrameClock, WakingLateLosesNoTime) {
    // A loop that wakes a third of a millisecond past each tick still runs 60 ticks a second.
    FrameClock clock;
    int ticks = 0;
    // 600 steps of 0.017 s make 10.2 s, or 612 ticks; dropping the remainder at each step would
    // give only 600.
    for (int i = 0; i < 600; ++i) ticks += clock.advance(0.017);
    EXPECT_NEAR(ticks, 600 * 0.017 * 60, 1);
}

}  // namespace
}  // namespace vz
