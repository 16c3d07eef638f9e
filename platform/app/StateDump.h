#pragma once
// The state dump written by --dump: frames run, scenes loaded, settings touched, services
// requests and every loaded object with its components and behaviour fields.
#include <nlohmann/json.hpp>

namespace vz {

class Engine;
class Object;

/// Keys keep the order they were written in (fields in declared order).
using Json = nlohmann::ordered_json;

Json dumpState(Engine& engine);
Json dumpObject(const Object& object, const Engine& engine);

}  // namespace vz
