#pragma once
// The words the game shows, in each of its languages. content/text/languages.json names the
// languages in order and the settings key that picks one:
//     {"setting": "idioma", "languages": ["pt", "en"]}
// and content/text/<language>.json maps each text as the content writes it (the first
// language's words) to the text shown: {"Jogar": "Play", ...}. A text the game writes with
// numbers in it is found with each run of digits as "#" and shown with the same numbers in
// the same order ("Tempo: 1:05" is "Tempo: #:#", shown "Time: 1:05"). A text the table lacks, a
// missing or out-of-range setting, and content without a text folder all show the text as
// written, so the first language needs no lookups at all.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vz {

class ContentLibrary;
class SettingsStore;

class TextTables {
public:
    TextTables() = default;
    /// Reads the tables from content (none when content/text/languages.json is absent).
    /// Throws ContentError for a damaged file.
    explicit TextTables(ContentLibrary& content);

    /// `text` as shown in the language the settings pick.
    std::string shown(const std::string& text, const SettingsStore& settings) const;
    /// `text` in language `index` (0 is the first language, as written).
    std::string shown(const std::string& text, int32_t index) const;

    /// The language the settings pick: its place in languages(), 0 when none is stored or the
    /// stored value is out of range.
    int32_t chosen(const SettingsStore& settings) const;

    const std::string& settingKey() const { return setting_; }
    const std::vector<std::string>& languages() const { return languages_; }

private:
    std::string setting_;
    std::vector<std::string> languages_;
    std::vector<std::map<std::string, std::string, std::less<>>> tables_;
};

/// Every fault of the tables as one line each: a damaged file, and a key one table has that
/// another lacks (so no text is left untranslated in one language). Empty when all is well.
std::vector<std::string> textTableProblems(ContentLibrary& content);

}  // namespace vz
