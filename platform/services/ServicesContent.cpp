/*
 * Turns the content JSON into a ServicesContent and looks its entries up by id.
 * loadServicesContent reads the file and passes the text to parseServicesContent, which runs the
 * small readers inside one try block. Those readers report a problem by throwing, so a single bad
 * entry rejects the whole document, not just itself. The loader then warns and returns a default
 * ServicesContent, which has empty lists but still carries the built-in screen words.
 */
#include "platform/services/ServicesContent.h"

#include <cstdio>
#include <limits>
#include <stdexcept>

#include "platform/services/JsonFields.h"
#include "platform/settings/AtomicFile.h"

namespace vz {
namespace {

using nlohmann::json;

// id and name are required: at() throws if either is missing. where locates the entry for error
// messages, so the third achievement's steps are reported as "/achievements/2/steps".
AchievementInfo readAchievementInfo(const json& entry, const std::string& where) {
    AchievementInfo info;
    info.id = entry.at("id").get<std::string>();
    info.name = entry.at("name").get<std::string>();
    // Absent or null steps leave 0, which makes incremental() false.
    const json& steps = optionalMember(entry, "steps");
    if (!steps.is_null())
        info.steps = static_cast<int32_t>(readInteger(steps, 0, std::numeric_limits<int32_t>::max(), where + "/steps"));
    return info;
}

LeaderboardInfo readLeaderboard(const json& entry) {
    return {entry.at("id").get<std::string>(), entry.at("name").get<std::string>()};
}

// An absent list is empty; anything else must be an array.
const json& optionalArray(const json& document, const char* key) {
    // Static because the function returns a reference, which must outlive the call.
    static const json empty = json::array();
    const json& list = optionalMember(document, key);
    if (list.is_null()) return empty;
    if (!list.is_array()) throw std::runtime_error(std::string("(/") + key + ") must be an array");
    return list;
}

// Absent words keep their defaults.
ServicesScreenWords readWords(const json& document) {
    ServicesScreenWords words;
    const json& screen = optionalMember(document, "screen");
    if (screen.is_null()) return words;
    if (!screen.is_object()) throw std::runtime_error("(/screen) must be an object");
    // A null value counts as absent, but any other non-string makes get() throw and so rejects the
    // whole document.
    auto word = [&](const char* key, std::string& into) {
        const json& value = optionalMember(screen, key);
        if (!value.is_null()) into = value.get<std::string>();
    };
    word("achievements", words.achievements);
    word("unlocked", words.unlocked);
    word("locked", words.locked);
    word("noScore", words.noScore);
    word("bestScore", words.bestScore);
    word("closeTouch", words.closeTouch);
    word("closeKeys", words.closeKeys);
    word("closePad", words.closePad);
    return words;
}

ServicesContent readContent(const json& document) {
    ServicesContent content;
    content.words = readWords(document);
    const json& achievements = optionalArray(document, "achievements");
    for (size_t i = 0; i < achievements.size(); ++i)
        content.achievements.push_back(readAchievementInfo(achievements[i], "/achievements/" + std::to_string(i)));
    for (const json& entry : optionalArray(document, "leaderboards")) content.leaderboards.push_back(readLeaderboard(entry));
    return content;
}

}  // namespace

// Scans in file order, so the first of any duplicate ids wins. The pointer refers into the vector
// and is invalid once that is changed or destroyed.
const AchievementInfo* ServicesContent::findAchievement(const std::string& id) const {
    for (const AchievementInfo& info : achievements)
        if (info.id == id) return &info;
    return nullptr;
}

const LeaderboardInfo* ServicesContent::findLeaderboard(const std::string& id) const {
    for (const LeaderboardInfo& info : leaderboards)
        if (info.id == id) return &info;
    return nullptr;
}

// error may be null, and is left untouched on success.
std::optional<ServicesContent> parseServicesContent(std::string_view text, std::string* error) {
    try {
        return readContent(json::parse(text));
    } catch (const std::exception& e) {  // nlohmann's parse and type errors, and our range checks
        if (error) *error = e.what();
        return std::nullopt;
    }
}

ServicesContent loadServicesContent(const std::string& path) {
    if (path.empty()) return {};  // a client without a list, on purpose (tests, tools)
    std::optional<std::string> text = readWholeFile(path);
    // An empty file still yields text, so it passes here and is reported as damaged when parsing
    // fails.
    if (!text) {
        std::fprintf(stderr, "services: cannot read content file %s; running with no achievements or leaderboards\n",
                     path.c_str());
        return {};
    }
    std::string error;
    std::optional<ServicesContent> content = parseServicesContent(*text, &error);
    if (!content) {
        std::fprintf(stderr, "services: content file %s is damaged: %s; running with no achievements or leaderboards\n",
                     path.c_str(), error.c_str());
        return {};
    }
    return *content;
}

}  // namespace vz
