/*
 * Answers sign-in, achievement, score and leaderboard requests from progress kept in a local save
 * file. Requests change progress_ in memory and set dirty_ when something really differs;
 * saveChanges() later hands the formatted progress to the SaveFile, and the destructor does a last
 * save. Callbacks are not run inside the request: they wait in pending_ until update() is called,
 * so without update() no caller hears back. The show functions build a screen of finished text
 * lines from the content list and the progress at that moment.
 */
#include "platform/services/LocalServices.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "platform/settings/AtomicFile.h"

namespace vz {

// With an empty path there is no SaveFile, so progress lives in memory for this run. Loading must
// come before dropUnlistedBeyondLimit(), which counts the loaded entries and so sets the starting
// point for the limit in achievementSlot().
LocalServices::LocalServices(std::string saveFilePath, std::string achievementsContentPath)
    : saveFilePath_(std::move(saveFilePath)), content_(loadServicesContent(achievementsContentPath)) {
    if (!saveFilePath_.empty()) file_ = std::make_unique<SaveFile>(saveFilePath_, "services");
    loadProgress();
    dropUnlistedBeyondLimit();
    // Recovered progress is written back at once, before anything can crash.
    if (dirty_) finishSaving();
}

// Saves what is still unsaved; completions still waiting in pending_ are discarded without being
// called.
LocalServices::~LocalServices() { finishSaving(); }

namespace {
// The progress in a file and its text, if the file is there and whole; else a reason.
std::optional<ServicesProgress> readProgressFile(const std::string& path, std::optional<std::string>& text,
                                             std::string& problem) {
    std::string readError;
    text = readWholeFile(path, kMaxSaveFileBytes, &readError);
    if (!text) {
        problem = "cannot be read (" + readError + ")";
        return std::nullopt;
    }
    std::string error;
    std::optional<ServicesProgress> progress = parseServicesProgress(*text, &error);
    if (!progress) {
        problem = "is damaged: " + error;
        // After this, text is set exactly when progress is returned, so damaged text is not passed
        // to SaveFile::loaded() as a good one.
        text.reset();
    }
    return progress;
}
}  // namespace

// Tries the main file, then the backup, then empty progress. The backup is read first because
// every message below says which fallback applies. dirty_ is set only when the backup stands in
// for the main file; a normal load or a fresh start leaves nothing to write.
void LocalServices::loadProgress() {
    if (!file_) return;
    removeStaleTemporary(saveFilePath_);
    removeStaleTemporary(file_->backupPath());
    std::optional<std::string> backupText, mainText;
    std::string backupProblem, problem;
    std::optional<ServicesProgress> backup;
    if (pathExists(file_->backupPath())) backup = readProgressFile(file_->backupPath(), backupText, backupProblem);
    const std::string fallback = backup ? "loaded the backup " + file_->backupPath() : "starting fresh";
    if (!pathExists(saveFilePath_)) {
        // A fresh start, or a file a crash kept from being rewritten after it was moved aside.
        if (backup) {
            progress_ = *backup;
            dirty_ = true;
            std::fprintf(stderr, "services: save file %s is missing; %s\n", saveFilePath_.c_str(), fallback.c_str());
        }
        file_->loaded(std::nullopt, backupText);
        return;
    }
    if (std::optional<ServicesProgress> loaded = readProgressFile(saveFilePath_, mainText, problem)) {
        progress_ = std::move(*loaded);
        file_->loaded(mainText, backupText);
        return;
    }
    // The bad file is moved out of the way before anything is written to its path. With no usable
    // backup dirty_ stays false, so no new file is made until progress changes.
    std::string copyPath, moveError;
    if (moveAside(saveFilePath_, &copyPath, &moveError)) {
        if (backup) progress_ = *backup;
        dirty_ = backup.has_value();
        std::fprintf(stderr, "services: save file %s %s; moved it to %s and %s\n", saveFilePath_.c_str(),
                     problem.c_str(), copyPath.c_str(), fallback.c_str());
        file_->loaded(std::nullopt, backupText);
        return;
    }
    // Without a copy elsewhere, saving over the file would lose it for good.
    file_.reset();
    std::fprintf(stderr, "services: save file %s %s; could not move it aside (%s), so progress this run is not saved\n",
                 saveFilePath_.c_str(), problem.c_str(), moveError.c_str());
}

// Finds the entry or creates an empty one. Achievements in the content list always get a slot;
// unlisted ones only while fewer than kMaxUnlistedAchievements are kept, so unknown ids cannot
// grow the save file without end. Returns nullptr at the limit, warning once per run, and callers
// then skip the change but still report success.
AchievementProgress* LocalServices::achievementSlot(const std::string& id, const AchievementInfo* info) {
    auto found = progress_.achievements.find(id);
    if (found != progress_.achievements.end()) return &found->second;
    if (!info && unlistedAchievements_ >= kMaxUnlistedAchievements) {
        if (!warnedUnlisted_)
            std::fprintf(stderr, "services: not keeping progress of achievement %s: %zu achievements not in the list are kept already\n",
                         id.c_str(), kMaxUnlistedAchievements);
        warnedUnlisted_ = true;
        return nullptr;
    }
    if (!info) ++unlistedAchievements_;
    return &progress_.achievements[id];
}

// Comparing first means that repeating an unlock, or adding steps at the cap, causes no new save.
void LocalServices::store(AchievementProgress& slot, const AchievementProgress& after) {
    if (slot == after) return;
    slot = after;
    dirty_ = true;
}

// Unlisted entries are kept in the map's iteration order until the limit is reached, and the rest
// are erased. The count it leaves behind is the one achievementSlot() goes on from.
void LocalServices::dropUnlistedBeyondLimit() {
    size_t dropped = 0;
    for (auto it = progress_.achievements.begin(); it != progress_.achievements.end();) {
        if (content_.findAchievement(it->first)) {
            ++it;
        } else if (unlistedAchievements_ < kMaxUnlistedAchievements) {
            ++unlistedAchievements_;
            ++it;
        } else {
            it = progress_.achievements.erase(it);
            ++dropped;
        }
    }
    if (dropped == 0) return;
    dirty_ = true;
    std::fprintf(stderr, "services: save file %s holds %zu achievements more than the %zu not in the list it may keep; dropped them\n",
                 saveFilePath_.c_str(), dropped, kMaxUnlistedAchievements);
}

void LocalServices::saveChanges() {
    // dirty_ is cleared at hand-over, so a write that fails afterwards shows only through
    // failing(), which makes the next call send the current progress again.
    if (!file_ || !(dirty_ || file_->failing())) return;
    file_->writeLater(formatServicesProgress(progress_));
    dirty_ = false;
}

// Finishes the write already handed over, then writes directly if there are newer changes or that
// write failed. If this fails too, dirty_ stays true for another try.
void LocalServices::finishSaving() {
    if (!file_) return;
    file_->finish();
    if (!dirty_ && !file_->failing()) return;
    dirty_ = !file_->writeNow(formatServicesProgress(progress_));
}

void LocalServices::later(std::function<void()> completion) { pending_.push_back(std::move(completion)); }

void LocalServices::complete(Done done, bool ok) {
    if (done) later([done = std::move(done), ok] { done(ok); });
}

void LocalServices::signIn(Done done) {
    requests_.push_back({.op = "SignIn"});
    complete(std::move(done), true);
}

void LocalServices::reportAchievementProgress(const std::string& id, double percent, Done done) {
    // Partial progress is not kept: 99.9 completes with false and is not recorded in requests_.
    if (!(percent >= 100.0)) {  // also catches NaN
        complete(std::move(done), false);
        return;
    }
    requests_.push_back({.op = "UnlockAchievement", .id = id});
    const AchievementInfo* info = content_.findAchievement(id);
    if (AchievementProgress* achievement = achievementSlot(id, info)) {
        AchievementProgress after = *achievement;
        after.unlocked = true;
        // Fills the step count too, so an unlocked incremental achievement is stored with its full
        // steps.
        if (info && info->incremental()) after.steps = info->steps;
        store(*achievement, after);
    }
    complete(std::move(done), true);
}

void LocalServices::incrementAchievement(const std::string& id, int32_t steps, Done done) {
    requests_.push_back({.op = "IncrementAchievement", .id = id, .steps = steps});
    if (steps <= 0) {
        std::fprintf(stderr, "services: ignoring increment of achievement %s by %d: steps must be positive\n", id.c_str(),
                     steps);
        complete(std::move(done), false);
        return;
    }
    const AchievementInfo* info = content_.findAchievement(id);
    if (AchievementProgress* achievement = achievementSlot(id, info)) {
        const bool incremental = info && info->incremental();
        // An achievement that is unlisted or has no step goal still counts steps, up to the
        // int32_t maximum, but is not unlocked by them.
        const int64_t cap = incremental ? info->steps : std::numeric_limits<int32_t>::max();
        AchievementProgress after = *achievement;
        // The sum is made in 64 bits so it cannot overflow before the cap applies. With a goal of
        // 10, 8 steps plus 5 give 13, stored as 10, and the next line unlocks it.
        after.steps = static_cast<int32_t>(std::min<int64_t>(int64_t{after.steps} + steps, cap));
        if (incremental && after.steps >= info->steps) after.unlocked = true;
        store(*achievement, after);
    }
    complete(std::move(done), true);
}

void LocalServices::reportScore(int64_t score, const std::string& leaderboard, Done done) {
    requests_.push_back({.op = "PostScore", .score = score, .leaderboard = leaderboard});
    auto [best, inserted] = progress_.bestScores.try_emplace(leaderboard, score);
    // A first score counts as a change even when zero or negative; after try_emplace it equals the
    // stored value, so the comparison alone would miss it.
    if (inserted || score > best->second) dirty_ = true;
    if (!inserted) best->second = std::max(best->second, score);
    complete(std::move(done), true);
}

// Looks up with find so that showing an achievement without progress adds no entry. Unlocked wins
// over the step count; otherwise 3 of 10 steps reads "3/10".
std::string LocalServices::achievementLine(const AchievementInfo& info) const {
    auto found = progress_.achievements.find(info.id);
    const AchievementProgress progress = found == progress_.achievements.end() ? AchievementProgress{} : found->second;
    if (progress.unlocked) return info.name + " — " + content_.words.unlocked;
    if (info.incremental()) return info.name + " — " + std::to_string(progress.steps) + "/" + std::to_string(info.steps);
    return info.name + " — " + content_.words.locked;
}

ServicesScreen LocalServices::screenTitled(const std::string& title) const {
    const ServicesScreenWords& w = content_.words;
    return {.title = title, .closeByTouch = w.closeTouch, .closeByKeys = w.closeKeys, .closeByPad = w.closePad};
}

void LocalServices::showAchievements() {
    requests_.push_back({.op = "ShowAchievement"});
    ServicesScreen shown = screenTitled(content_.words.achievements);
    for (const AchievementInfo& info : content_.achievements) shown.lines.push_back(achievementLine(info));
    screen_ = std::move(shown);
}

void LocalServices::showLeaderboard(const std::string& leaderboard) {
    requests_.push_back({.op = "ShowLeaderboard", .leaderboard = leaderboard});
    const LeaderboardInfo* info = content_.findLeaderboard(leaderboard);
    // A leaderboard not in the content list is shown under its id.
    ServicesScreen shown = screenTitled(info ? info->name : leaderboard);
    auto best = progress_.bestScores.find(leaderboard);
    shown.lines.push_back(best == progress_.bestScores.end()
                              ? content_.words.noScore
                              : content_.words.bestScore + ": " + std::to_string(best->second));
    screen_ = std::move(shown);
}

void LocalServices::loadPlayerScore(const std::string& leaderboard, ScoreDone done) {
    requests_.push_back({.op = "GetPlayerScore", .leaderboard = leaderboard});
    if (!done) return;
    auto best = progress_.bestScores.find(leaderboard);
    // The score is fixed now, so one reported before update() runs does not alter the answer.
    // Having no score also gives 0.
    const int64_t score = best == progress_.bestScores.end() ? 0 : best->second;
    later([done = std::move(done), score] { done(score); });
}

void LocalServices::update() {
    // Completions queued while these run wait for the next frame.
    std::vector<std::function<void()>> ready;
    // Swapping first lets a completion make new requests: they go into the now empty pending_ and
    // do not disturb the loop over ready.
    ready.swap(pending_);
    for (auto& completion : ready) completion();
}

}  // namespace vz
