/*
 * Converts achievement progress and best scores to save file text and back. Reading is all or
 * nothing: the helpers throw on a missing field, wrong type or out-of-range number, and
 * parseServicesProgress() turns that into nullopt and a reason. The caller therefore never gets
 * half-loaded progress.
 */
#include "platform/services/ServicesProgress.h"

#include <limits>

#include "platform/services/JsonFields.h"

namespace vz {
namespace {

using nlohmann::json;

constexpr int kFormatVersion = 1;

AchievementProgress readAchievementProgress(const json& entry, const std::string& where) {
    AchievementProgress progress;
    // Both fields are required here, unlike the lists that hold the entries; at() throws if one is
    // missing.
    progress.unlocked = entry.at("unlocked").get<bool>();
    progress.steps = static_cast<int32_t>(
        readInteger(entry.at("steps"), 0, std::numeric_limits<int32_t>::max(), where + "/steps"));
    return progress;
}

int64_t readBest(const json& entry, const std::string& where) {
    // The full int64_t range is allowed, so negative scores load, but a fraction such as 80.5 is
    // refused.
    return readInteger(entry.at("best"), std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                       where + "/best");
}

ServicesProgress readProgress(const json& document) {
    ServicesProgress progress;
    // An absent list comes back as null, which has no items, so the loop is skipped and the map
    // stays empty.
    for (const auto& [id, entry] : optionalMember(document, "achievements").items())
        progress.achievements[id] = readAchievementProgress(entry, "/achievements/" + id);
    for (const auto& [id, entry] : optionalMember(document, "leaderboards").items())
        progress.bestScores[id] = readBest(entry, "/leaderboards/" + id);
    return progress;
}

}  // namespace

std::optional<ServicesProgress> parseServicesProgress(std::string_view text, std::string* error) {
    try {
        return readProgress(json::parse(text));
    } catch (const std::exception& e) {  // nlohmann's parse and type errors, and our range checks
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::string formatServicesProgress(const ServicesProgress& progress) {
    // Starting from json::object() writes an empty list as {} instead of null.
    json document = {{"version", kFormatVersion}, {"achievements", json::object()}, {"leaderboards", json::object()}};
    for (const auto& [id, achievement] : progress.achievements)
        document["achievements"][id] = {{"unlocked", achievement.unlocked}, {"steps", achievement.steps}};
    for (const auto& [id, best] : progress.bestScores) document["leaderboards"][id] = {{"best", best}};
    // Ids come from game code; replace bytes that are not UTF-8 rather than throw.
    return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace vz
