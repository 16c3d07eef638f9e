#pragma once
// What a ray cast through the physics world meets first.
#include "platform/core/Math.h"

namespace vz {

class Collider;
class Object;

struct RayHit {
    Collider* collider;
    Object* object;
    Vec2 point;
    Vec2 normal;
    float distance;
};

}  // namespace vz
