#include "platform/settings/SettingsFile.h"

#include <charconv>
#include <cstdio>

namespace vz {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A tab is a control character too: it would make two keys that look alike.
bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Length of the UTF-8 sequence a lead byte starts, 0 if it cannot start one.
size_t utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The range the byte after a lead may take: narrower after E0 (no overlong forms), ED (no
// surrogates), F0 (no overlong forms) and F4 (nothing above U+10FFFF).
bool validSecondByte(unsigned char lead, unsigned char second) {
    switch (lead) {
        case 0xE0: return second >= 0xA0 && second <= 0xBF;
        case 0xED: return second >= 0x80 && second <= 0x9F;
        case 0xF0: return second >= 0x90 && second <= 0xBF;
        case 0xF4: return second >= 0x80 && second <= 0x8F;
        default: return (second & 0xC0) == 0x80;
    }
}

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Valid UTF-8 without control characters (NUL and tab included).
bool isText(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        auto lead = static_cast<unsigned char>(s[i]);
        size_t length = utf8SequenceLength(lead);
        if (length == 0 || i + length > s.size() || isControl(lead)) return false;
        if (length > 1 && !validSecondByte(lead, static_cast<unsigned char>(s[i + 1]))) return false;
        for (size_t k = 2; k < length; ++k)
            if (!isContinuation(static_cast<unsigned char>(s[i + k]))) return false;
        i += length;
    }
    return true;
}

bool parseInt32(std::string_view s, int32_t& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;  // rejects empty, trailing junk and out-of-range
}

// Parses one non-empty line into values; false if the line is damaged. The loader refuses
// exactly what the store refuses to write: keys with '=' or control characters, empty keys,
// and a key given twice (the store writes each key once; the first line wins).
bool parseLine(std::string_view line, std::map<std::string, int32_t>& values) {
    if (!isText(line)) return false;
    size_t split = line.find('=');
    if (split == std::string_view::npos) return false;
    std::string_view key = line.substr(0, split);
    int32_t value = 0;
    if (!isStorableKey(key) || !parseInt32(line.substr(split + 1), value)) return false;
    return values.emplace(std::string(key), value).second;
}

}  // namespace

ParsedSettings parseSettingsText(std::string_view text) {
    ParsedSettings result;
    // A byte-order mark, as some Windows editors write, is not part of the first key.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // edited on Windows
        if (line.empty()) continue;
        if (!parseLine(line, result.values) && result.firstBadLine == 0) result.firstBadLine = lineNumber;
    }
    return result;
}

std::string formatSettingsText(const std::map<std::string, int32_t>& values) {
    std::string text;
    for (const auto& [key, value] : values) text += key + "=" + std::to_string(value) + "\n";
    return text;
}

bool isStorableKey(std::string_view key) {
    // A key starting with a byte-order mark would lose it when written first in the file.
    return !key.empty() && key.find('=') == std::string_view::npos && !key.starts_with(kByteOrderMark) && isText(key);
}

std::string printableKey(std::string_view key) {
    std::string shown;
    for (char c : key) {
        auto byte = static_cast<unsigned char>(c);
        if (!isControl(byte)) {
            shown += c;
            continue;
        }
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02X", byte);
        shown += escape;
    }
    return shown;
}

}  // namespace vz
