#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"

namespace vz {

Collider::~Collider() {
    if (world) world->removeCollider(*this);
}

}  // namespace vz
