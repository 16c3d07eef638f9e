// The bridge reports through whichever client it is bound to, answers a score lookup only
// when the client has answered by then, and takes its identifiers from the deployment file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/services/PlayServices.h"
#include "game/services/VarzeonServices.h"
#include "platform/services/LocalServices.h"
#include "platform/services/NullServices.h"

using game::PlayServices;
using game::VarzeonServices;

namespace {
/// A client that answers every score lookup before the request returns.
class EagerClient : public vz::Services {
public:
    void initialise() override {}
    void activate() override {}
    void signIn(Done) override {}
    void reportAchievementProgress(const std::string&, double, Done) override {}
    void incrementAchievement(const std::string&, int32_t, Done) override {}
    void reportScore(int64_t, const std::string&, Done) override {}
    void showAchievements() override {}
    void showLeaderboard(const std::string&) override {}
    void loadPlayerScore(const std::string&, ScoreDone done) override { done(4321); }
    void update() override {}
    const std::vector<vz::ServiceRequest>& requests() const override { return none_; }
    std::optional<vz::ServicesScreen> screen() const override { return std::nullopt; }
    void closeScreen() override {}

private:
    std::vector<vz::ServiceRequest> none_;
};

struct Bound {
    explicit Bound(vz::Services* client) { PlayServices::bindClient(client); }
    ~Bound() { PlayServices::bindClient(nullptr); }
};
}  // namespace

TEST(PlayServices, ReportsGoToTheBoundClientInOrder) {
    vz::LocalServices local("", "");
    Bound bound(&local);
    PlayServices::UnlockAchievement(VarzeonServices::achievement_primeiro_trofu);
    PlayServices::IncrementAchievement(VarzeonServices::achievement_mil_trofus, 10);
    PlayServices::PostScore(1234, VarzeonServices::leaderboard_ranking_varzeon);
    PlayServices::ShowLeaderboard(VarzeonServices::leaderboard_ranking_varzeon);
    ASSERT_EQ(local.requests().size(), 4u);
    EXPECT_EQ(local.requests()[0].op, "UnlockAchievement");
    EXPECT_EQ(local.requests()[0].id, "CgkI0000000000AQBA");
    EXPECT_EQ(local.requests()[1].steps, 10);
    EXPECT_EQ(local.requests()[2].score, 1234);
    EXPECT_EQ(local.requests()[3].op, "ShowLeaderboard");
}

TEST(PlayServices, AScoreLookupReturnsZeroUnlessTheClientAnsweredAtOnce) {
    vz::LocalServices late("", "");
    {
        Bound bound(&late);
        PlayServices::PostScore(50, "board");
        late.update();
        EXPECT_EQ(PlayServices::GetPlayerScore("board"), 0) << "the local client answers on the next frame";
    }
    EagerClient eager;
    Bound bound(&eager);
    EXPECT_EQ(PlayServices::GetPlayerScore("board"), 4321);
    PlayServices::bindClient(nullptr);
    EXPECT_EQ(PlayServices::GetPlayerScore("board"), 0) << "no client: nothing to ask";
    PlayServices::UnlockAchievement("x");  // and reports do nothing
}

TEST(VarzeonServices, IdentifiersComeFromTheDeploymentAndKeepTheirShape) {
    const std::string before = VarzeonServices::achievement_campeo;
    EXPECT_EQ(before.size(), 18u);
    EXPECT_EQ(before.substr(0, 16), VarzeonServices::leaderboard_ranking_varzeon.substr(0, 16));
    EXPECT_EQ(VarzeonServices::configure(nlohmann::json::parse(R"({"services": {"achievement_campeo": "CgkIabcdefghijklXY"}})")), "");
    EXPECT_EQ(VarzeonServices::achievement_campeo, "CgkIabcdefghijklXY");
    EXPECT_NE(VarzeonServices::configure(nlohmann::json::parse(R"({"services": {"achievement_nope": "x"}})")).find("achievement_nope"),
              std::string::npos);
    EXPECT_NE(VarzeonServices::configure(nlohmann::json::parse(R"({"services": {"achievement_campeo": 5}})")), "");
    VarzeonServices::achievement_campeo = before;
}
