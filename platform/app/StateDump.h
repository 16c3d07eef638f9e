#pragma once
// The state dump written by --dump: frames run, scenes loaded, settings touched, services
// requests and every loaded object with its components and behaviour fields.
#include <nlohmann/json.hpp>

namespace vz {

class Engine;
class Object;

nlohmann::json dumpState(Engine& engine);
nlohmann::json dumpObject(const Object& object, const Engine& engine);

}  // namespace vz
