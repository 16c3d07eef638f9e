// The bridge reports through whichever client it is bound to, answers a score lookup only
// when the client has answered by then, and takes its identifiers from the deployment file.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <tuple>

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
    // The callback runs inside this call, so the score has arrived by the time the request
    // returns. That is the one situation in which GetPlayerScore can hand back a real value.
    void loadPlayerScore(const std::string&, ScoreDone done) override { done(4321); }
    void update() override {}
    const std::vector<vz::ServiceRequest>& requests() const override { return none_; }
    std::optional<vz::ServicesScreen> screen() const override { return std::nullopt; }
    void closeScreen() override {}

private:
    // requests() returns a reference, so it needs a vector that lives as long as the client;
    // nothing is ever added to it.
    std::vector<vz::ServiceRequest> none_;
};

// Binds a client for the length of a scope. The binding is shared by the whole process and does
// not own the client, so a Bound must be declared after its client: it is then destroyed first and
// the bridge is not left pointing at a dead object. The destructor also runs when an assertion
// returns early.
struct Bound {
    explicit Bound(vz::Services* client) { PlayServices::bindClient(client); }
    ~Bound() { PlayServices::bindClient(nullptr); }
};
}  // namespace

// The local client keeps the requests it receives, which makes the bridge's forwarding visible.
// Each entry is checked by a field that matters to its operation: the identifier, the steps or the
// score.
TEST(PlayServices, ReportsGoToTheBoundClientInOrder) {
    vz::LocalServices local("", "");
    Bound bound(&local);
    PlayServices::UnlockAchievement(VarzeonServices::achievement_primeiro_trofu);
    PlayServices::IncrementAchievement(VarzeonServices::achievement_mil_trofus, 10);
    PlayServices::PostScore(1234, VarzeonServices::leaderboard_ranking_varzeon);
    PlayServices::ShowLeaderboard(VarzeonServices::leaderboard_ranking_varzeon);
    // Fatal on purpose, because the lines below index up to the fourth entry.
    ASSERT_EQ(local.requests().size(), 4u);
    EXPECT_EQ(local.requests()[0].op, "UnlockAchievement");
    EXPECT_EQ(local.requests()[0].id, "CgkI0000000000AQBA");
    EXPECT_EQ(local.requests()[1].steps, 10);
    EXPECT_EQ(local.requests()[2].score, 1234);
    EXPECT_EQ(local.requests()[3].op, "ShowLeaderboard");
}

// Three situations in turn: a client that answers later, one that answers at once, and none at
// all. Only the second gives a score; the others give 0, so a caller cannot tell a missing answer
// from a true score of 0.
TEST(PlayServices, AScoreLookupReturnsZeroUnlessTheClientAnsweredAtOnce) {
    vz::LocalServices late("", "");
    {
        // The inner scope ends this binding before the next client is bound.
        Bound bound(&late);
        PlayServices::PostScore(50, "board");
        // The posted score gets an update before the lookup, so the 0 below comes from the late
        // answer and not from a post still waiting.
        late.update();
        EXPECT_EQ(PlayServices::GetPlayerScore("board"), 0) << "the local client answers on the next frame";
    }
    EagerClient eager;
    Bound bound(&eager);
    EXPECT_EQ(PlayServices::GetPlayerScore("board"), 4321);
    PlayServices::bindClient(nullptr);
    EXPECT_EQ(PlayServices::GetPlayerScore("board"), 0) << "no client: nothing to ask";
    // Nothing is checked afterwards; the test passes if the call returns normally with no client
    // bound.
    PlayServices::UnlockAchievement("x");  // and reports do nothing
}

// The two identifiers compared share their first 16 of 18 characters. An empty string from
// configure means the list was accepted, and the new value must then be readable from the
// constant.
TEST(VarzeonServices, IdentifiersComeFromTheDeploymentAndKeepTheirShape) {
    const std::string before = VarzeonServices::achievement_campeo;
    EXPECT_EQ(before.size(), 18u);
    EXPECT_EQ(before.substr(0, 16), VarzeonServices::leaderboard_ranking_varzeon.substr(0, 16));
    EXPECT_EQ(VarzeonServices::configure(nlohmann::json::parse(R"({"services": {"achievement_campeo": "CgkIabcdefghijklXY"}})")), "");
    EXPECT_EQ(VarzeonServices::achievement_campeo, "CgkIabcdefghijklXY");
    // The identifiers are static and shared with the other tests. The checks above do not stop the
    // test when they fail, so this line is still reached.
    VarzeonServices::achievement_campeo = before;
}

// The four lists fail for different reasons: an unknown name, a value that is not text, an empty
// identifier, and one already used by another entry. Each also holds a valid new value for
// achievement_campeo, which would show up in the constant if entries were applied one by one.
TEST(VarzeonServices, ABadIdentifierListIsRefusedWholeNamingItsEntry) {
    struct Case {
        const char* list;
        const char* entry;
    } cases[] = {
        {R"({"achievement_campeo": "CgkIabcdefghijklXY", "achievement_nope": "x"})", "/services/achievement_nope"},
        {R"({"achievement_campeo": "CgkIabcdefghijklXY", "achievement_tricampeo": 5})", "/services/achievement_tricampeo"},
        {R"({"achievement_campeo": "CgkIabcdefghijklXY", "achievement_tricampeo": ""})", "/services/achievement_tricampeo"},
        {R"({"achievement_campeo": "CgkIabcdefghijklXY", "achievement_tricampeo": "CgkIabcdefghijklXY"})",
         "/services/achievement_tricampeo"},
    };
    // Copies taken before the loop, as the expected values must not change along with the
    // constants.
    const std::string campeo = VarzeonServices::achievement_campeo, tricampeo = VarzeonServices::achievement_tricampeo;
    for (auto& c : cases) {
        nlohmann::json deployment = nlohmann::json::parse(std::string(R"({"services": )") + c.list + "}");
        EXPECT_EQ(VarzeonServices::check(deployment), VarzeonServices::configure(deployment)) << "the same verdict";
        std::string fault = VarzeonServices::check(deployment);
        EXPECT_NE(fault.find(c.entry), std::string::npos) << c.list << ": " << fault;
        // The message has to fit on one line.
        EXPECT_EQ(fault.find('\n'), std::string::npos);
        EXPECT_EQ(VarzeonServices::achievement_campeo, campeo) << c.list << ": a good entry before the bad one is not taken";
        EXPECT_EQ(VarzeonServices::achievement_tricampeo, tricampeo) << c.list;
    }
}

TEST(VarzeonServices, TheShippedIdentifiersNameTheirOwnAchievements) {
    // Each constant, as the deployment file sets it, must be the achievement the services
    // project knows by that purpose; two identifiers crossed in the file would report the
    // thousand trophies to the two thousand, or a boss to the wrong title.
    std::ifstream deployment(std::string(VZ_SOURCE_DIR) + "/content/deployment.json");
    std::ifstream project(std::string(VZ_SOURCE_DIR) + "/content/services/achievements.json");
    // make_tuple copies the nine values, so configure can overwrite the constants without touching
    // the saved ones.
    auto saved = std::make_tuple(VarzeonServices::achievement_dois_mil_trofus, VarzeonServices::achievement_mil_trofus,
                                 VarzeonServices::achievement_primeiro_trofu, VarzeonServices::achievement_campeo,
                                 VarzeonServices::achievement_bicampeo, VarzeonServices::achievement_caador_de_rivais,
                                 VarzeonServices::leaderboard_ranking_varzeon, VarzeonServices::achievement_desvendador,
                                 VarzeonServices::achievement_tricampeo);
    // Returning here without restoring is harmless, because a refused list changes none of the
    // constants.
    ASSERT_EQ(VarzeonServices::configure(nlohmann::json::parse(deployment)), "");
    nlohmann::json known = nlohmann::json::parse(project);
    // Looks an identifier up in both lists and returns its name followed by its steps, with 0
    // where none are given, as for the leaderboard. Including the steps ties "Mil troféus" to 1000
    // and "Dois mil troféus" to 2000. An identifier found in neither list gives "unknown", which
    // matches no expectation.
    auto nameOf = [&](const std::string& id) {
        for (auto* list : {&known["achievements"], &known["leaderboards"]})
            for (auto& entry : *list)
                if (entry["id"] == id) return entry["name"].get<std::string>() + " " + std::to_string(entry.value("steps", 0));
        return std::string("unknown");
    };
    EXPECT_EQ(nameOf(VarzeonServices::achievement_dois_mil_trofus), "Dois mil troféus 2000");
    EXPECT_EQ(nameOf(VarzeonServices::achievement_mil_trofus), "Mil troféus 1000");
    EXPECT_EQ(nameOf(VarzeonServices::achievement_primeiro_trofu), "Primeiro troféu 0");
    EXPECT_EQ(nameOf(VarzeonServices::achievement_campeo), "Campeão 0");
    EXPECT_EQ(nameOf(VarzeonServices::achievement_bicampeo), "Bicampeão 0");
    EXPECT_EQ(nameOf(VarzeonServices::achievement_caador_de_rivais), "Caçador de rivais 100");
    EXPECT_EQ(nameOf(VarzeonServices::leaderboard_ranking_varzeon), "Ranking Varzeon 0");
    EXPECT_EQ(nameOf(VarzeonServices::achievement_desvendador), "Desvendador 0");
    EXPECT_EQ(nameOf(VarzeonServices::achievement_tricampeo), "Tricampeão 0");
    // Restores through references in the same order as the tuple was built. All nine are strings,
    // so a changed order would compile and silently swap identifiers for later tests.
    std::tie(VarzeonServices::achievement_dois_mil_trofus, VarzeonServices::achievement_mil_trofus,
             VarzeonServices::achievement_primeiro_trofu, VarzeonServices::achievement_campeo,
             VarzeonServices::achievement_bicampeo, VarzeonServices::achievement_caador_de_rivais,
             VarzeonServices::leaderboard_ranking_varzeon, VarzeonServices::achievement_desvendador,
             VarzeonServices::achievement_tricampeo) = saved;
}
