#pragma once
// The desktop client: keeps achievements and best scores in a save file instead of online.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/Services.h"
#include "platform/services/ServicesContent.h"
#include "platform/services/ServicesProgress.h"
#include "platform/settings/SaveFile.h"

namespace vz {

class LocalServices final : public Services {
public:
    /// Achievements not in the list (a name the game no longer uses, a file written by hand) are
    /// kept, but no more than this many: the file and each step stay small.
    static constexpr size_t kMaxUnlistedAchievements = 100;

    /// Loads the achievement list and the saved progress (an empty saveFilePath keeps progress in
    /// memory only). A damaged save file is moved aside with one warning and the backup beside it
    /// (saveFilePath + ".bak") is loaded, or play starts fresh.
    LocalServices(std::string saveFilePath, std::string achievementsContentPath);
    /// Saves what changed and waits for the disk.
    ~LocalServices() override;

    /// Logged as "Initialise"; everything else is loaded on construction.
    void initialise() override { requests_.push_back({.op = "Initialise"}); }
    /// Logged as "Activate"; the local client is always active.
    void activate() override { requests_.push_back({.op = "Activate"}); }
    /// Logged as "SignIn"; always succeeds, on the next update().
    void signIn(Done done) override;
    /// Unlocks at percent >= 100. Lower values record nothing, are not logged and complete with false.
    void reportAchievementProgress(const std::string& id, double percent, Done done) override;
    /// Steps must be positive; an unlisted id just accumulates (while there is room for it).
    void incrementAchievement(const std::string& id, int32_t steps, Done done) override;
    /// Keeps the best (highest) score per leaderboard.
    void reportScore(int64_t score, const std::string& leaderboard, Done done) override;
    /// Opens the achievements screen listing each listed achievement's progress.
    void showAchievements() override;
    /// Opens a screen with the player's best score on that leaderboard.
    void showLeaderboard(const std::string& leaderboard) override;
    /// Answers on the next update() with the best score, 0 if none.
    void loadPlayerScore(const std::string& leaderboard, ScoreDone done) override;
    /// Delivers completions queued before this call.
    void update() override;
    /// Every request made this run, in order.
    const std::vector<ServiceRequest>& requests() const override { return requests_; }
    /// The screen asked for, if not closed.
    std::optional<ServicesScreen> screen() const override { return screen_; }
    /// Dismisses the screen.
    void closeScreen() override { screen_.reset(); }
    /// Hands changed progress to the save thread (the previous file becomes the backup).
    void saveChanges() override;
    /// Saves what changed and waits for the disk.
    void finishSaving() override;

    /// The progress as it stands (and as saved).
    const ServicesProgress& progress() const { return progress_; }
    /// The achievement and leaderboard list in use.
    const ServicesContent& content() const { return content_; }

private:
    void loadProgress();
    /// The progress entry of an achievement, made if needed; null for one more achievement that
    /// is not in the list once kMaxUnlistedAchievements of those are kept.
    AchievementProgress* achievementSlot(const std::string& id, const AchievementInfo* info);
    /// Sets an entry and notes whether anything changed.
    void store(AchievementProgress& slot, const AchievementProgress& after);
    void dropUnlistedBeyondLimit();
    void later(std::function<void()> completion);
    void complete(Done done, bool ok);
    std::string achievementLine(const AchievementInfo& info) const;
    ServicesScreen screenTitled(const std::string& title) const;

    std::string saveFilePath_;
    std::unique_ptr<SaveFile> file_;  // null when progress stays in memory or must not be saved
    bool dirty_ = false;
    size_t unlistedAchievements_ = 0;
    bool warnedUnlisted_ = false;
    ServicesContent content_;
    ServicesProgress progress_;
    std::vector<ServiceRequest> requests_;
    std::vector<std::function<void()>> pending_;
    std::optional<ServicesScreen> screen_;
};

}  // namespace vz
