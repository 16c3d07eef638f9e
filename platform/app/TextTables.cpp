/*
 * Reads the word tables when constructed and looks texts up in them. One table is read per listed
 * language, in list order, so an index into languages_ is also the index into tables_. The shown()
 * that takes settings gets that index from chosen() and passes it to the other, which tries the
 * text as it stands and then with its numbers taken out. textTableProblems constructs the same
 * object to find damaged files before it compares keys.
 */
#include "platform/app/TextTables.h"

#include <algorithm>
#include <cctype>

#include "platform/app/ContentLibrary.h"
#include "platform/app/JsonIn.h"
#include "platform/core/Reflection.h"
#include "platform/settings/AtomicFile.h"
#include "platform/core/MessageText.h"
#include "platform/settings/SettingsStore.h"

namespace vz {

namespace {

constexpr const char* kLanguagesFile = "text/languages.json";

std::string tableFile(const std::string& language) { return "text/" + language + ".json"; }

std::map<std::string, std::string, std::less<>> readTable(ContentLibrary& content, const std::string& language) {
    const std::string file = tableFile(language);
    JsonIn in(content.document(file), file, "");
    in.requireObject();
    std::map<std::string, std::string, std::less<>> table;
    for (auto& [key, value] : in.value().items()) {
        if (!value.is_string()) in.at(key).fail("expected a string");
        table.emplace(key, value.get<std::string>());
    }
    return table;
}

}  // namespace

TextTables::TextTables(ContentLibrary& content) {
    // With no language list every member stays empty, so chosen() gives 0 and shown() returns its
    // text.
    if (!pathExists(content.path(kLanguagesFile))) return;
    JsonIn in(content.document(kLanguagesFile), kLanguagesFile, "");
    in.requireObject();
    in.allowOnly({"setting", "languages"});
    // A value of another type becomes "" here and so meets the same failure as an empty key.
    setting_ = in.at("setting").value().is_string() ? in.text("setting", "") : "";
    if (setting_.empty()) in.at("setting").fail("expected the settings key that picks the language");
    JsonIn list = in.at("languages");
    list.requireArray();
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string name = list.at(i).value().is_string() ? list.at(i).value().get<std::string>() : "";
        // The name becomes part of a path in tableFile, so separators and dots are refused:
        // "../en" would lead out of the text folder.
        if (name.empty() || name.find_first_of("/\\.") != std::string::npos)
            list.at(i).fail("expected a language name such as \"en\"");
        languages_.push_back(name);
    }
    // The first language's table is read and checked too, although shown() returns before looking
    // in it.
    for (const std::string& language : languages_) tables_.push_back(readTable(content, language));
}

std::string TextTables::shown(const std::string& text, const SettingsStore& settings) const {
    return shown(text, chosen(settings));
}

int32_t TextTables::chosen(const SettingsStore& settings) const {
    if (setting_.empty()) return 0;
    // Read without marking the key as used: drawing is not a reader the state dump lists.
    auto stored = settings.values().find(setting_);
    if (stored == settings.values().end() || stored->second < 0 || stored->second >= static_cast<int32_t>(tables_.size()))
        return 0;
    return stored->second;
}

std::string TextTables::shown(const std::string& text, int32_t index) const {
    // With two tables only index 1 gets past this line.
    if (index <= 0 || index >= static_cast<int32_t>(tables_.size())) return text;
    const auto& table = tables_[static_cast<size_t>(index)];
    // The exact text goes first, so an entry for "Fase 1" wins over one for "Fase #".
    if (auto found = table.find(text); found != table.end()) return found->second;
    // The numbers put aside, in order, and looked up again.
    std::string pattern;
    std::vector<std::string> numbers;
    for (size_t i = 0; i < text.size();) {
        // The cast matters for UTF-8 text: where char is signed, bytes above 127 are negative, and
        // isdigit is undefined for them.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            pattern += text[i++];
            continue;
        }
        // Takes the whole run of digits as one number: "Fase 12: 3/50" gives the pattern "Fase #:
        // #/#" and the numbers 12, 3 and 50.
        size_t end = i;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        numbers.push_back(text.substr(i, end - i));
        pattern += '#';
        i = end;
    }
    // Without digits the pattern equals the text, which was not found above, so the second lookup
    // is skipped.
    auto found = numbers.empty() ? table.end() : table.find(pattern);
    if (found == table.end()) return text;
    std::string out;
    size_t next = 0;
    for (char c : found->second) {
        // Numbers are filled in by position, so a translation cannot swap them. A "#" beyond the
        // last number is copied as it is, and numbers beyond the last "#" are dropped.
        if (c == '#' && next < numbers.size())
            out += numbers[next++];
        else
            out += c;
    }
    return out;
}

std::vector<std::string> textTableProblems(ContentLibrary& content) {
    std::vector<std::string> problems;
    TextTables tables;
    try {
        tables = TextTables(content);
    } catch (const ContentError& e) {
        // Reading stops at the first damaged file, so its message is the only one returned.
        return {e.what()};
    }
    const auto& languages = tables.languages();
    if (languages.empty()) return problems;
    // Each table against the first: the same keys, none missing, none extra.
    auto keysOf = [&](const std::string& language) {
        // The keys are not sorted here, yet binary_search below needs them in order. That rests on
        // the document's object type keeping its keys sorted, as nlohmann::json does and
        // ordered_json does not.
        std::vector<std::string> keys;
        for (auto& [key, value] : content.document(tableFile(language)).items()) keys.push_back(key);
        return keys;
    };
    const std::vector<std::string> first = keysOf(languages.front());
    for (size_t i = 1; i < languages.size(); ++i) {
        const std::vector<std::string> other = keysOf(languages[i]);
        // One pass for each direction, so a key spelt differently in one table gives two lines:
        // one lacking, one extra.
        for (const std::string& key : first)
            if (!std::binary_search(other.begin(), other.end(), key))
                problems.push_back(tableFile(languages[i]) + ": lacks \"" + shownText(key) + "\" (in " + tableFile(languages.front()) + ")");
        for (const std::string& key : other)
            if (!std::binary_search(first.begin(), first.end(), key))
                problems.push_back(tableFile(languages[i]) + ": has \"" + shownText(key) + "\", which " + tableFile(languages.front()) + " lacks");
    }
    return problems;
}

}  // namespace vz
