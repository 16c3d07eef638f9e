#pragma once
// What the local client remembers between runs: achievement progress and best scores.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vz {

struct AchievementProgress {
    bool unlocked = false;
    int32_t steps = 0;

    bool operator==(const AchievementProgress&) const = default;
};

struct ServicesProgress {
    std::map<std::string, AchievementProgress> achievements;  ///< by achievement id
    std::map<std::string, int64_t> bestScores;                ///< by leaderboard id; higher is better

    bool operator==(const ServicesProgress&) const = default;
};

/// Parses a save file; on a problem returns nullopt with a one-line reason in error.
std::optional<ServicesProgress> parseServicesProgress(std::string_view text, std::string* error);

/// The save file text for progress (pretty-printed JSON, sorted by id).
std::string formatServicesProgress(const ServicesProgress& progress);

}  // namespace vz
