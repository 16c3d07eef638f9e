/*
 * Reads JSON values strictly for the content and save file parsers: a wrong type or range throws,
 * while an absent member comes back as null for the caller to handle.
 */
#include "platform/services/JsonFields.h"

#include <stdexcept>

namespace vz {

int64_t readInteger(const nlohmann::json& value, int64_t min, int64_t max, const std::string& where) {
    bool fits = false;
    // The unsigned branch compares as uint64_t, so 9223372036854775808 is refused rather than
    // wrapping negative. A float such as 5.0 passes neither branch.
    if (value.is_number_unsigned())
        fits = value.get<uint64_t>() <= static_cast<uint64_t>(max) &&
               (min <= 0 || value.get<uint64_t>() >= static_cast<uint64_t>(min));
    else if (value.is_number_integer())
        fits = value.get<int64_t>() >= min && value.get<int64_t>() <= max;
    if (!fits)
        throw std::runtime_error("(" + where + ") must be a whole number from " + std::to_string(min) + " to " +
                                 std::to_string(max) + ", but is " + value.dump());
    return value.get<int64_t>();
}

const nlohmann::json& optionalMember(const nlohmann::json& object, const char* key) {
    // Static, because callers receive a reference that must outlive this call.
    static const nlohmann::json absent;
    if (!object.is_object()) return object.at(key);  // throws with nlohmann's message
    auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

}  // namespace vz
