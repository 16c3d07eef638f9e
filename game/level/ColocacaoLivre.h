#pragma once
// The content checker's look at where things stand: a trophy, a life, the ball, an enemy or the
// player placed inside solid tiles cannot be reached (or wedges its body in the ground), so a
// stage that places one is refused.
#include <string>
#include <vector>

namespace vz {
class Scene;
}

namespace game {

/// For --check-content: adds a line naming the scene, the object and the tile it overlaps for
/// every pickup, ball, enemy body or player that starts overlapping a solid tile of the scene.
/// Resting on a tile (touching its face) is fine.
void conferirColocacao(vz::Scene& scene, std::vector<std::string>& issues);

}  // namespace game
