#pragma once
// Content values quoted in one-line messages: compact, control bytes escaped, and cut to
// a readable length, so a huge or deeply nested value cannot flood or crash a message.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace vz {

/// The longest quoted value a message shows, in bytes, before it is cut with "...".
constexpr size_t kShownLength = 80;

/// Text with control bytes shown as \xNN, cut to kShownLength.
std::string shownText(std::string_view text);

/// A JSON value written compactly, cut to kShownLength.
std::string shownJson(const nlohmann::json& value);

}  // namespace vz
