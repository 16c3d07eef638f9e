#pragma once
// The settings file format: one "key=value" line per setting, the value a decimal
// signed 32-bit integer. Keys hold no '=', and each appears once. Empty lines are ignored.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace vz {

struct ParsedSettings {
    std::map<std::string, int32_t> values;  ///< every good line; a repeated key is damage and keeps its first value
    int firstBadLine = 0;                   ///< 1-based number of the first damaged line, 0 if none
};

/// Reads settings text, keeping every good line and noting the first bad one.
ParsedSettings parseSettingsText(std::string_view text);

/// Writes values in the format parseSettingsText reads, sorted by key.
std::string formatSettingsText(const std::map<std::string, int32_t>& values);

/// True if key can be written to and read back from the file: not empty, valid UTF-8 text
/// without control characters, and no '=' (so the line split stays unambiguous).
bool isStorableKey(std::string_view key);

/// Key with control characters shown as escapes, safe to put in a one-line message.
std::string printableKey(std::string_view key);

}  // namespace vz
