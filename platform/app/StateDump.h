#pragma once
// The state dump written by --dump: frames run, scenes loaded, settings touched, services
// requests and every loaded object with its components and behaviour fields.
#include <string>

#include <nlohmann/json.hpp>

namespace vz {

class Engine;
class Object;

/// Keys keep the order they were written in (fields in declared order).
using Json = nlohmann::ordered_json;

Json dumpState(Engine& engine);
Json dumpObject(const Object& object, const Engine& engine);

/// "Root/Child/Button": the object's names from its root down, as dumps and messages name it.
std::string pathOf(const Object& o);

}  // namespace vz
