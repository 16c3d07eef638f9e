#pragma once
// Private to the services module: checked reads of JSON values for the content and save files.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace vz {

/// The integer at value, or throws std::runtime_error naming where if it is not a whole number in [min, max].
int64_t readInteger(const nlohmann::json& value, int64_t min, int64_t max, const std::string& where);

/// The object or array at key of object, or null when absent; throws (via nlohmann) if object is not an object.
const nlohmann::json& optionalMember(const nlohmann::json& object, const char* key);

}  // namespace vz
