#pragma once
// A scene rule: a stalactite hangs clear of the ground and of every platform. One placed
// touching a ceiling meets it as the level starts and breaks on its first frame.
#include <string>
#include <vector>

namespace vz {
class Scene;
}  // namespace vz

namespace game {

/// Adds an issue for every stalactite whose collider touches a solid collider tagged "plataformas".
void estalactitesSoltas(vz::Scene& scene, std::vector<std::string>& issues);

}  // namespace game
