#pragma once
// The client for builds without online services: requests vanish, nothing ever completes.
#include "platform/services/Services.h"

namespace vz {

class NullServices final : public Services {
public:
    /// Does nothing.
    void initialise() override {}
    /// Does nothing.
    void activate() override {}
    /// Never completes.
    void signIn(Done) override {}
    /// Never completes.
    void reportAchievementProgress(const std::string&, double, Done) override {}
    /// Never completes.
    void incrementAchievement(const std::string&, int32_t, Done) override {}
    /// Never completes.
    void reportScore(int64_t, const std::string&, Done) override {}
    /// Does nothing.
    void showAchievements() override {}
    /// Does nothing.
    void showLeaderboard(const std::string&) override {}
    /// Never completes.
    void loadPlayerScore(const std::string&, ScoreDone) override {}
    /// Does nothing.
    void update() override {}
    /// Always empty.
    const std::vector<ServiceRequest>& requests() const override { return noRequests_; }
    /// Always none.
    std::optional<ServicesScreen> screen() const override { return std::nullopt; }
    /// Does nothing.
    void closeScreen() override {}

private:
    const std::vector<ServiceRequest> noRequests_{};
};

}  // namespace vz
