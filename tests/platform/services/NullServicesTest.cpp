/*
 * Drives NullServices through the Services interface, passing callbacks that count their calls,
 * then checks that no callback ran, no request was recorded and no screen was opened.
 */
#include "platform/services/NullServices.h"

#include <gtest/gtest.h>

namespace vz {
namespace {

TEST(NullServices, LogsNothingCompletesNothingShowsNothing) {
    NullServices services;
    Services& client = services;
    int completions = 0;
    auto done = [&](bool) { ++completions; };

    client.initialise();
    client.activate();
    client.signIn(done);
    client.reportAchievementProgress("a", 100.0, done);
    client.incrementAchievement("a", 1, done);
    client.reportScore(10, "board", done);
    client.loadPlayerScore("board", [&](int64_t) { ++completions; });
    client.showAchievements();
    client.showLeaderboard("board");
    // Three updates give a callback that was merely postponed a chance to run.
    for (int frame = 0; frame < 3; ++frame) client.update();

    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(client.requests().empty());
    EXPECT_EQ(client.screen(), std::nullopt);
}

}  // namespace
}  // namespace vz
