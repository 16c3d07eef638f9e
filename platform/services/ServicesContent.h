#pragma once
// The achievement and leaderboard list the local client shows, read from
// content/services/achievements.json.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

struct AchievementInfo {
    std::string id;
    std::string name;
    int32_t steps = 0;  ///< step count of an incremental achievement; 0 for a plain one

    bool incremental() const { return steps > 0; }
};

struct LeaderboardInfo {
    std::string id;
    std::string name;
};

/// The words of the local client's screens, from the content's "screen" object.
struct ServicesScreenWords {
    std::string achievements = "Achievements";  ///< the achievements screen's title
    std::string unlocked = "unlocked";          ///< after an unlocked achievement's name
    std::string locked = "locked";              ///< after a locked plain achievement's name
    std::string noScore = "No score yet";       ///< a leaderboard with no score posted
    std::string bestScore = "Your best score";  ///< before the best score ("Your best score: 80")
    std::string closeTouch = "Tap to close";         ///< the screen's foot on a touch screen
    std::string closeKeys = "Enter or Esc to close";  ///< ... played with the keyboard
    std::string closePad = "A or B to close";         ///< ... played with a gamepad
};

struct ServicesContent {
    std::vector<AchievementInfo> achievements;  ///< in file order
    std::vector<LeaderboardInfo> leaderboards;
    ServicesScreenWords words;

    /// The listed achievement with this id, or nullptr.
    const AchievementInfo* findAchievement(const std::string& id) const;
    /// The listed leaderboard with this id, or nullptr.
    const LeaderboardInfo* findLeaderboard(const std::string& id) const;
};

/// Parses the content JSON; on a problem returns nullopt and puts nlohmann's message (with the
/// JSON path of the bad value) in error.
std::optional<ServicesContent> parseServicesContent(std::string_view text, std::string* error);

/// Reads the content file; if it is missing or damaged prints one warning naming the file and
/// the problem, and returns an empty list.
ServicesContent loadServicesContent(const std::string& path);

}  // namespace vz
