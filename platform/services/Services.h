#pragma once
// How the game reports to an online game-services client (achievements, leaderboards).
// Every call returns at once; completions arrive on a later frame, or never.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vz {

// Members carry "{}" so designated initialisers may leave any of them out without warnings.
/// One request as the game made it; only the fields that apply to op are filled.
struct ServiceRequest {
    std::string op{};  ///< "Initialise", "Activate", "SignIn" (the start-up calls), "UnlockAchievement",
                       ///< "IncrementAchievement", "PostScore", "ShowAchievement", "ShowLeaderboard"
                       ///< or "GetPlayerScore"
    std::string id{};  ///< achievement id
    int32_t steps = 0;
    int64_t score = 0;
    std::string leaderboard{};

    bool operator==(const ServiceRequest&) const = default;
};

/// An in-game screen the client asks to show, e.g. the achievement list.
struct ServicesScreen {
    std::string title{};
    std::vector<std::string> lines{};
    /// How to close it, shown at its foot in the words of the device being played.
    std::string closeByTouch = "Tap to close";
    std::string closeByKeys = "Enter or Esc to close";
    std::string closeByPad = "A or B to close";

    const std::string& closeHint(bool touch, bool gamepad) const {
        return touch ? closeByTouch : gamepad ? closeByPad : closeByKeys;
    }

    bool operator==(const ServicesScreen&) const = default;
};

class Services {
public:
    using Done = std::function<void(bool ok)>;
    using ScoreDone = std::function<void(int64_t score)>;

    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    virtual ~Services() = default;

    /// Prepares the client; call once at start-up.
    virtual void initialise() = 0;
    /// Makes this the active client; call after initialise().
    virtual void activate() = 0;
    /// Signs the player in; done(true) once signed in.
    virtual void signIn(Done done) = 0;
    /// Reports progress on an achievement; percent >= 100 unlocks it (logged as UnlockAchievement).
    virtual void reportAchievementProgress(const std::string& id, double percent, Done done) = 0;
    /// Adds steps to an incremental achievement, unlocking it at its step count.
    virtual void incrementAchievement(const std::string& id, int32_t steps, Done done) = 0;
    /// Posts a score to a leaderboard (higher is better).
    virtual void reportScore(int64_t score, const std::string& leaderboard, Done done) = 0;
    /// Asks to show the achievement list.
    virtual void showAchievements() = 0;
    /// Asks to show one leaderboard.
    virtual void showLeaderboard(const std::string& leaderboard) = 0;
    /// Looks up the player's own all-time public score (logged as GetPlayerScore); 0 if none.
    virtual void loadPlayerScore(const std::string& leaderboard, ScoreDone done) = 0;
    /// Called once per frame by the engine: delivers pending completions.
    virtual void update() = 0;
    /// Every request made this run, in order.
    virtual const std::vector<ServiceRequest>& requests() const = 0;
    /// The screen the client asked to show, if any.
    virtual std::optional<ServicesScreen> screen() const = 0;
    /// Dismisses the screen.
    virtual void closeScreen() = 0;
    /// Starts saving progress that changed since the last save and returns at once (clients
    /// that keep progress on disk; the engine calls it at safe moments).
    virtual void saveChanges() {}
    /// Saves what changed and waits until it is on disk (at quit).
    virtual void finishSaving() {}
};

}  // namespace vz
