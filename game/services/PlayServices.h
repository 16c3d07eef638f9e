#pragma once
// The one bridge to the online game-services client. Its object ("GooglePlay", in the
// start-up scene) starts the client, survives every scene change and opens the title
// scene. Reports are fire-and-forget: completions ignore their result.
#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"

namespace vz {
class Services;
}

namespace game {

class PlayServices : public vz::Behaviour {
    VZ_BEHAVIOUR(PlayServices)
public:
    ~PlayServices() override;
    void onCreate() override;
    void onFirstFrame() override;

    static void UnlockAchievement(const std::string& id);
    static void IncrementAchievement(const std::string& id, int32_t steps);
    static void ShowAchievement();
    static void PostScore(int64_t score, const std::string& leaderBoard);
    static void ShowLeaderboard(const std::string& leaderboard);
    /// Returns 0 unless the client answered before the request returned.
    static int64_t GetPlayerScore(const std::string& leaderboard);

    /// The client the static operations report to (null: they do nothing).
    static void bindClient(vz::Services* client) { client_ = client; }

private:
    static inline vz::Services* client_ = nullptr;
    vz::Services* bound_ = nullptr;  ///< the client this object bound, cleared with it
};

}  // namespace game
