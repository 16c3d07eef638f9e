#include "platform/core/MessageText.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace vz {

namespace {
// Cuts at a character boundary so the message stays valid UTF-8.
std::string cut(std::string text) {
    if (text.size() <= kShownLength) return text;
    size_t at = kShownLength;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    text.resize(at);
    return text + "...";
}
}  // namespace

std::string shownText(std::string_view text) {
    std::string shown;
    for (char c : text.substr(0, 4 * kShownLength)) {
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            shown += c;
            continue;
        }
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02X", byte);
        shown += escape;
    }
    return cut(text.size() > 4 * kShownLength ? shown + "..." : shown);
}

std::string shownJson(const nlohmann::json& value) {
    // Content is parsed with a depth limit, so dumping it cannot run out of stack.
    return shownText(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace vz
