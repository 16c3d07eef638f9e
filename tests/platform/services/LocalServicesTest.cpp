/*
 * Runs LocalServices against real files in a temporary folder: a content list supplies names and
 * step counts, and a save file carries progress from one instance to the next. The fixture writes
 * the list, and open() builds a service over both paths while catching what construction prints,
 * so tests can count warnings as well as inspect progress, the request log and the screen.
 * Requests change progress at once, but their callbacks wait for update(). Progress reaches the
 * disk through saveChanges(), finishSaving() or destruction, so tests reopen the same paths to see
 * what was stored. Two parameterized suites put damaged saves and damaged lists through the same
 * fixture.
 */
#include "platform/services/LocalServices.h"

#include <gtest/gtest.h>

#include "tests/platform/settings/TempFolder.h"

namespace vz {
namespace {

using test::readRaw;
using test::writeRaw;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

constexpr const char* kContent = R"({
  "achievements": [
    {"id": "hat-trick", "name": "Três gols", "steps": 3},
    {"id": "first", "name": "Primeiro troféu"}
  ],
  "leaderboards": [{"id": "board", "name": "Placar"}],
  "screen": {"achievements": "Conquistas", "unlocked": "desbloqueada", "locked": "bloqueada",
             "noScore": "Nenhuma pontuação ainda", "bestScore": "Sua melhor pontuação"}
})";

class LocalServicesTest : public testing::Test {
protected:
    // Member initialisers run before this body, so contentPath is ready although it is declared
    // further down. No save file is written, so a test starts without progress unless it writes
    // one itself.
    LocalServicesTest() { writeRaw(contentPath, kContent); }

    // Replaces warnings on each call, so check them before opening again. GoogleTest allows one
    // stderr capture at a time, so this must not be called between a test's own CaptureStderr()
    // and GetCapturedStderr().
    std::unique_ptr<LocalServices> open() {
        CaptureStderr();
        auto services = std::make_unique<LocalServices>(savePath, contentPath);
        warnings = GetCapturedStderr();
        return services;
    }

    // Must stay above the two paths: members are initialised in declaration order and both paths
    // are built from it.
    test::TempFolder folder;
    const std::string savePath = folder.file("services.json");
    const std::string contentPath = folder.file("achievements.json");
    std::string warnings;
};

TEST_F(LocalServicesTest, LogsEveryRequestInOrderWithItsFields) {
    auto services = open();
    services->initialise();
    services->activate();
    services->signIn(nullptr);
    services->reportAchievementProgress("first", 100.0, nullptr);
    services->reportAchievementProgress("first", 40.0, nullptr);  // below 100 is not an unlock
    services->incrementAchievement("hat-trick", 2, nullptr);
    services->reportScore(1234, "board", nullptr);
    services->showAchievements();
    services->showLeaderboard("board");
    services->loadPlayerScore("board", nullptr);

    // Ten calls give nine entries, because the 40.0 report leaves none. Fields not named here keep
    // their defaults, so the comparison also catches a value put in a field the operation does not
    // use.
    const std::vector<ServiceRequest> expected = {
        {.op = "Initialise"},
        {.op = "Activate"},
        {.op = "SignIn"},
        {.op = "UnlockAchievement", .id = "first"},
        {.op = "IncrementAchievement", .id = "hat-trick", .steps = 2},
        {.op = "PostScore", .score = 1234, .leaderboard = "board"},
        {.op = "ShowAchievement"},
        {.op = "ShowLeaderboard", .leaderboard = "board"},
        {.op = "GetPlayerScore", .leaderboard = "board"},
    };
    EXPECT_EQ(services->requests(), expected);
    // Covers construction only: open() stopped capturing before the requests were made.
    EXPECT_EQ(warnings, "");
}

TEST_F(LocalServicesTest, IncrementsUnlockAtTheStepCountAndStopThere) {
    auto services = open();
    struct Step {
        int32_t steps;
        AchievementProgress after;
        const char* line;
    };
    // "hat-trick" needs 3 steps, so the third +1 unlocks it and the line changes from a count to
    // the unlocked word. The last row would reach 8 if added plainly, but the count stays at 3.
    const std::vector<Step> steps = {
        {1, {false, 1}, "Três gols — 1/3"},
        {1, {false, 2}, "Três gols — 2/3"},
        {1, {true, 3}, "Três gols — desbloqueada"},
        {5, {true, 3}, "Três gols — desbloqueada"},
    };
    for (const Step& step : steps) {
        services->incrementAchievement("hat-trick", step.steps, nullptr);
        EXPECT_EQ(services->progress().achievements.at("hat-trick"), step.after) << "after +" << step.steps;
        services->showAchievements();
        // An assertion, not an expectation, because the lines below dereference the optional.
        ASSERT_TRUE(services->screen());
        EXPECT_EQ(services->screen()->title, "Conquistas");
        // "first" has a line although nothing was reported for it: lines come from the content
        // list. Having no step count, it shows the locked word where "hat-trick" shows 1/3.
        EXPECT_EQ(services->screen()->lines,
                  (std::vector<std::string>{step.line, "Primeiro troféu — bloqueada"}));
    }
    services->closeScreen();
    EXPECT_EQ(services->screen(), std::nullopt);
}

// A full report on an achievement with steps raises its count from 1 to the listed 3 as well as
// setting the flag, so the result equals one reached by increments. The second report must not
// move either value.
TEST_F(LocalServicesTest, UnlockingAnIncrementalAchievementFillsItsSteps) {
    auto services = open();
    services->incrementAchievement("hat-trick", 1, nullptr);
    services->reportAchievementProgress("hat-trick", 100.0, nullptr);
    services->reportAchievementProgress("hat-trick", 100.0, nullptr);  // repeats are harmless
    EXPECT_EQ(services->progress().achievements.at("hat-trick"), (AchievementProgress{true, 3}));
}

TEST_F(LocalServicesTest, LeaderboardKeepsTheBestScore) {
    auto services = open();
    // The best goes 50, 50, 80, 80. The highest score is neither first nor last, so keeping the
    // first or the latest one would fail here.
    for (int64_t score : {50, 30, 80, 10}) services->reportScore(score, "board", nullptr);
    EXPECT_EQ(services->progress().bestScores.at("board"), 80);

    services->showLeaderboard("board");
    EXPECT_EQ(services->screen(), (ServicesScreen{"Placar", {"Sua melhor pontuação: 80"}}));
}

TEST_F(LocalServicesTest, ProgressIsSavedWhenAskedAndWhenTheClientCloses) {
    auto services = open();
    services->incrementAchievement("hat-trick", 2, nullptr);
    services->reportAchievementProgress("first", 100.0, nullptr);
    // 2^40 does not fit in 32 bits, so narrowing it anywhere between the report, the file and the
    // reload would change the value.
    services->reportScore(int64_t{1} << 40, "board", nullptr);
    EXPECT_FALSE(test::exists(savePath)) << "a report does not write on the game thread";
    services->saveChanges();  // returns at once; the save thread writes
    // Waits for the save thread. Without it the read below could come before the file is written.
    services->finishSaving();
    // "first" is unlocked with 0 steps because its list entry gives no step count to fill.
    const ServicesProgress expected = {
        .achievements = {{"hat-trick", {false, 2}}, {"first", {true, 0}}},
        .bestScores = {{"board", int64_t{1} << 40}},
    };
    // The first instance is still open, so what this second one loads must come from the save just
    // finished and not from a save on closing.
    EXPECT_EQ(LocalServices(savePath, contentPath).progress(), expected);

    // 5 is below the stored best and must not replace it, while the increment takes "hat-trick"
    // from 2 to 3 and unlocks it. Neither is saved explicitly, which leaves the work to the
    // destructor.
    services->reportScore(5, "board", nullptr);
    services->incrementAchievement("hat-trick", 1, nullptr);
    services.reset();  // closing saves what changed
    EXPECT_EQ(open()->progress().achievements.at("hat-trick"), (AchievementProgress{true, 3}));
    EXPECT_EQ(open()->progress().bestScores.at("board"), int64_t{1} << 40);
    EXPECT_EQ(warnings, "");
}

// Callbacks are queued by the request and run by update(), so game code is not re-entered from
// inside its own call.
TEST_F(LocalServicesTest, CompletionsArriveOnlyOnTheNextUpdate) {
    auto services = open();
    services->reportScore(700, "board", nullptr);
    std::vector<std::string> arrived;
    int64_t score = -1;
    services->signIn([&](bool ok) { arrived.push_back(ok ? "signed in" : "sign-in failed"); });
    services->loadPlayerScore("board", [&](int64_t s) {
        score = s;
        // Queued while update() is running, so it has to wait for the following update(). If it
        // ran in the same pass, a completion that posts another request each time could keep
        // update() from returning.
        services->reportScore(900, "board", [&](bool ok) { arrived.push_back("posted from a completion"); });
    });
    services->incrementAchievement("hat-trick", 1, [&](bool ok) { arrived.push_back(ok ? "step" : "step failed"); });
    EXPECT_TRUE(arrived.empty());
    EXPECT_EQ(score, -1);

    services->update();
    EXPECT_EQ(arrived, (std::vector<std::string>{"signed in", "step"}));
    // The callback gets 700, since the 900 is reported only inside that same callback, after the
    // value has been handed over.
    EXPECT_EQ(score, 700);

    services->update();
    EXPECT_EQ(arrived, (std::vector<std::string>{"signed in", "step", "posted from a completion"}));
    // A third update finds nothing left: a completion is delivered once and then dropped.
    services->update();
    EXPECT_EQ(arrived.size(), 3u);
}

// Without a list entry there is no step count to reach, so 4 + 6 adds up to 10 and stays locked,
// while a full report still unlocks with 0 steps. These ids are saved and reloaded like listed
// ones.
TEST_F(LocalServicesTest, UnknownIdsAreLoggedAndRecorded) {
    auto services = open();
    services->incrementAchievement("secret", 4, nullptr);
    services->incrementAchievement("secret", 6, nullptr);
    services->reportAchievementProgress("mystery", 100.0, nullptr);
    services->reportScore(12, "other board", nullptr);
    EXPECT_EQ(services->requests().size(), 4u);

    services->finishSaving();
    const auto progress = open()->progress();
    EXPECT_EQ(progress.achievements.at("secret"), (AchievementProgress{false, 10}));
    EXPECT_EQ(progress.achievements.at("mystery"), (AchievementProgress{true, 0}));
    EXPECT_EQ(progress.bestScores.at("other board"), 12);

    // A board missing from the list has no name to show, so its id becomes the title. The same
    // holds for one without a score, which gets the "no score" text.
    services->showLeaderboard("other board");
    EXPECT_EQ(services->screen(), (ServicesScreen{"other board", {"Sua melhor pontuação: 12"}}));
    services->showLeaderboard("never posted");
    EXPECT_EQ(services->screen(), (ServicesScreen{"never posted", {"Nenhuma pontuação ainda"}}));
}

// Ids that are not in the list are kept up to a limit, so a file full of them (written by
// hand, or by a game that kept everything) stays small and each step stays quick.
TEST_F(LocalServicesTest, AchievementsNotInTheListAreKeptUpToALimit) {
    const size_t limit = LocalServices::kMaxUnlistedAchievements;
    ServicesProgress many;
    // Writes 50 more unlisted ids than may be kept. Starting at 1000 keeps the numbers at four
    // digits up to i = 8999, so sorted order is also numeric order and "unlisted1000", used below,
    // sorts first.
    for (size_t i = 0; i < limit + 50; ++i) many.achievements["unlisted" + std::to_string(1000 + i)] = {true, 0};
    many.achievements["hat-trick"] = {false, 2};
    writeRaw(savePath, formatServicesProgress(many));
    auto services = open();
    EXPECT_EQ(test::countLines(warnings), 1) << warnings;
    EXPECT_NE(warnings.find("dropped"), std::string::npos) << warnings;
    // The limit counts unlisted ids only; the extra one is "hat-trick", which is in the content
    // list.
    EXPECT_EQ(services->progress().achievements.size(), limit + 1);
    EXPECT_EQ(services->progress().achievements.at("hat-trick"), (AchievementProgress{false, 2}));

    CaptureStderr();
    services->incrementAchievement("one more", 1, nullptr);
    services->reportAchievementProgress("and another", 100.0, nullptr);
    services->incrementAchievement("hat-trick", 1, nullptr);  // listed ones always count
    services->incrementAchievement("unlisted1000", 1, nullptr);  // kept ones go on counting
    const std::string warning = GetCapturedStderr();
    // Two new ids were refused but only one line is printed, so a game reporting unlisted ids
    // again and again does not flood the log.
    EXPECT_EQ(test::countLines(warning), 1) << warning;
    EXPECT_EQ(services->progress().achievements.count("one more"), 0u);
    EXPECT_EQ(services->progress().achievements.at("hat-trick"), (AchievementProgress{true, 3}));
    // It was loaded as unlocked with 0 steps. With no listed count to stop at, the step is added
    // and the flag stays set.
    EXPECT_EQ(services->progress().achievements.at("unlisted1000"), (AchievementProgress{true, 1}));
    services->finishSaving();
    // The trimmed set is what gets saved, so this start has nothing to drop and prints no warning.
    EXPECT_EQ(open()->progress().achievements.size(), limit + 1);
    EXPECT_EQ(warnings, "");
}

TEST_F(LocalServicesTest, NonPositiveIncrementIsLoggedButChangesNothing) {
    auto services = open();
    // Starts as true so that the false expected below can only come from the callback having run.
    bool result = true;
    CaptureStderr();
    services->incrementAchievement("hat-trick", 0, [&](bool ok) { result = ok; });
    services->incrementAchievement("hat-trick", -3, nullptr);
    const std::string warning = GetCapturedStderr();
    services->update();
    EXPECT_FALSE(result);
    EXPECT_EQ(test::countLines(warning), 2) << warning;
    EXPECT_EQ(services->requests().size(), 2u);
    // Not even an empty entry for "hat-trick" may appear, since an entry with 0 steps would be
    // saved as progress.
    EXPECT_TRUE(services->progress().achievements.empty());
    EXPECT_FALSE(test::exists(savePath));
}

struct DamagedSave {
    const char* name;
    std::string text;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be shown as a dump of raw bytes.
void PrintTo(const DamagedSave& c, std::ostream* out) { *out << c.name; }

class LocalServicesDamagedSave : public LocalServicesTest, public testing::WithParamInterface<DamagedSave> {};

TEST_P(LocalServicesDamagedSave, IsMovedAsideWithOneWarningAndPlayStartsFresh) {
    writeRaw(savePath, GetParam().text);
    auto services = open();

    EXPECT_EQ(test::countLines(warnings), 1) << warnings;
    // The trailing space tells the plain path from the same text at the start of the ".damaged"
    // name, so the warning has to give both.
    EXPECT_NE(warnings.find(savePath + " "), std::string::npos) << warnings;
    EXPECT_NE(warnings.find(savePath + ".damaged"), std::string::npos) << warnings;
    EXPECT_EQ(readRaw(savePath + ".damaged"), GetParam().text);
    EXPECT_EQ(services->progress(), ServicesProgress{});

    // Saving must work again at the original path, and the reopened file must load without a
    // warning.
    services->reportScore(3, "board", nullptr);
    services->finishSaving();
    EXPECT_EQ(open()->progress().bestScores.at("board"), 3);
    EXPECT_EQ(warnings, "");
}

// An empty file counts as damage, whereas a missing one is a quiet first start. 4294967296 is
// 2^32, which would wrap to 0 if cut to 32 bits. "NulByte" passes its length of 21 because a plain
// literal would end at the NUL. In "TooLarge" the padding alone equals the limit, so the
// surrounding JSON takes the file over it. The names become part of the test names, so they may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EachKindOfDamage, LocalServicesDamagedSave,
    testing::Values(DamagedSave{"NotJson", "this is not json"},
                    DamagedSave{"CutOff", R"({"achievements": {"first": {"unlocked": tr)"},
                    DamagedSave{"Empty", ""},
                    DamagedSave{"TopLevelArray", "[1, 2]"},
                    DamagedSave{"UnlockedNotBool", R"({"achievements": {"first": {"unlocked": 1, "steps": 0}}})"},
                    DamagedSave{"MissingSteps", R"({"achievements": {"first": {"unlocked": true}}})"},
                    DamagedSave{"NegativeSteps", R"({"achievements": {"first": {"unlocked": false, "steps": -1}}})"},
                    DamagedSave{"StepsTooBig", R"({"achievements": {"x": {"unlocked": false, "steps": 4294967296}}})"},
                    DamagedSave{"ScoreIsText", R"({"leaderboards": {"board": {"best": "lots"}}})"},
                    DamagedSave{"ScoreIsFraction", R"({"leaderboards": {"board": {"best": 1.5}}})"},
                    DamagedSave{"NulByte", std::string("{\"achievements\": {}\0}", 21)},
                    // Valid JSON, but far larger than the game ever writes (readers ignore "pad").
                    DamagedSave{"TooLarge", R"({"achievements": {}, "pad": ")" + std::string(kMaxSaveFileBytes, 'x') + "\"}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalServicesTest, ADamagedSaveFallsBackToTheBackupOfThePreviousVersion) {
    {
        // The block ends the first service before the file is read again. Two saves are needed:
        // the one with 1 step becomes the backup when the one with 2 steps replaces it.
        auto services = open();
        services->incrementAchievement("hat-trick", 1, nullptr);
        services->finishSaving();
        services->incrementAchievement("hat-trick", 1, nullptr);
    }  // closing saves the second version; the first is now the backup
    // This reader changes nothing, so closing it leaves the backup at 1 step for the recovery
    // below.
    EXPECT_EQ(open()->progress().achievements.at("hat-trick").steps, 2);
    writeRaw(savePath, R"({"achievements": {"hat-trick": {"unlocked": fa)");  // cut short

    auto services = open();
    EXPECT_EQ(test::countLines(warnings), 1) << warnings;
    EXPECT_NE(warnings.find("loaded the backup " + savePath + ".bak"), std::string::npos) << warnings;
    EXPECT_EQ(services->progress().achievements.at("hat-trick").steps, 1);
    services.reset();
    // A second recovery would warn again, so a quiet load here shows that the main file is whole.
    EXPECT_EQ(open()->progress().achievements.at("hat-trick").steps, 1);
    EXPECT_EQ(warnings, "") << "the recovered progress was written back";
}

struct DamagedContent {
    const char* name;
    std::string text;
    std::string where;  // what the warning must point at
};
void PrintTo(const DamagedContent& c, std::ostream* out) { *out << c.name; }

class LocalServicesDamagedContent : public LocalServicesTest, public testing::WithParamInterface<DamagedContent> {};

// One bad entry discards the whole list: in "NameNotText" the first achievement is valid, yet none
// may remain. The service still has to run and record progress.
TEST_P(LocalServicesDamagedContent, WarnsWithTheJsonPathAndRunsWithNoList) {
    writeRaw(contentPath, GetParam().text);
    auto services = open();

    EXPECT_EQ(test::countLines(warnings), 1) << warnings;
    EXPECT_NE(warnings.find(contentPath), std::string::npos) << warnings;
    EXPECT_NE(warnings.find(GetParam().where), std::string::npos) << warnings;
    EXPECT_TRUE(services->content().achievements.empty());
    EXPECT_TRUE(services->content().leaderboards.empty());

    services->incrementAchievement("hat-trick", 5, nullptr);  // now an unknown id: no step count
    EXPECT_EQ(services->progress().achievements.at("hat-trick"), (AchievementProgress{false, 5}));
    services->showAchievements();
    // The screen has no lines although "hat-trick" now has progress, because lines come from the
    // list and the list is empty.
    EXPECT_EQ(services->screen(), (ServicesScreen{"Achievements", {}})) << "a damaged file's words are the defaults";
}

INSTANTIATE_TEST_SUITE_P(
    EachKindOfDamage, LocalServicesDamagedContent,
    testing::Values(
        DamagedContent{"SyntaxError", "{\"achievements\": [\n  {\"id\": \"a\",, }\n]}", "line 2"},
        DamagedContent{"NameNotText", R"({"achievements": [{"id": "a", "name": "A"}, {"id": "b", "name": 7}]})",
                       "/achievements/1/name"},
        DamagedContent{"MissingId", R"({"achievements": [{"name": "A"}]})", "/achievements/0"},
        DamagedContent{"NegativeSteps", R"({"achievements": [{"id": "a", "name": "A", "steps": -5}]})",
                       "/achievements/0/steps"},
        DamagedContent{"LeaderboardsNotAList", R"({"leaderboards": {"id": "b"}})", "/leaderboards"},
        DamagedContent{"LeaderboardNameMissing", R"({"leaderboards": [{"id": "b"}]})", "/leaderboards/0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalServicesTest, MissingContentFileWarnsOnce) {
    // The fixture has already written the list, so it must be removed before opening. Unlike a
    // missing save, a missing list is worth a warning.
    std::filesystem::remove(contentPath);
    auto services = open();
    EXPECT_EQ(test::countLines(warnings), 1) << warnings;
    EXPECT_NE(warnings.find(contentPath), std::string::npos) << warnings;
    EXPECT_TRUE(services->content().achievements.empty());
}

TEST(ShippedAchievementList, LoadsWithEveryIdSharingOnePrefix) {
    CaptureStderr();
    const ServicesContent content = loadServicesContent(VZ_SOURCE_DIR "/content/services/achievements.json");
    EXPECT_EQ(GetCapturedStderr(), "");
    // Assertions, because the code below indexes the first element of both lists.
    ASSERT_EQ(content.achievements.size(), 8u);
    ASSERT_EQ(content.leaderboards.size(), 1u);

    std::vector<std::string> ids;
    for (const auto& a : content.achievements) ids.push_back(a.id);
    ids.push_back(content.leaderboards[0].id);
    for (const std::string& id : ids) {
        // With 18 characters and the first 16 shared, only the last two tell ids apart. The set
        // below then proves that no two of the nine are equal, achievements and leaderboard
        // together.
        EXPECT_EQ(id.size(), 18u) << id;
        EXPECT_EQ(id.substr(0, 16), ids[0].substr(0, 16)) << id;
    }
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
    EXPECT_EQ(content.achievements[0].steps, 2000);
}

}  // namespace
}  // namespace vz
