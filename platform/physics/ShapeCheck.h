#pragma once
// What the physics engine would refuse or stop on, found before a collider reaches it: a
// shape it cannot build (a box scaled thinner than its welding distance, a negative
// friction) and a shape whose mass it cannot work out (a tiny box far from its body's
// origin: the body's turning inertia cancels to zero in single precision and the engine
// aborts). The loader asks this of every collider it builds, so content the checker passes
// never stops the game.
#include <string>

namespace vz {

class Collider;

/// Why the collider, placed as it is now on the body it rides, cannot go into the physics
/// world ("" if it can). The reason starts with a verb ("has ...", "is ...").
std::string colliderShapeProblem(const Collider& collider);

}  // namespace vz
