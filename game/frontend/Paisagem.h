#pragma once
// Moves of the scrolling scenery pieces: along x only, keeping y, with z flattened to 0.
namespace vz {
class Object;
}

namespace game {

/// Moves the object by `dx` along the world x axis.
void deslizarEmX(vz::Object& objeto, float dx);
/// Places the object at world x = `x`.
void colocarEmX(vz::Object& objeto, float x);

}  // namespace game
