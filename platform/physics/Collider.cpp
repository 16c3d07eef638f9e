#include "platform/physics/Collider.h"

#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"

namespace vz {

int Collider::effectiveLayer() const { return layer >= 0 ? layer : owner_.layer(); }

Collider::~Collider() {
    if (world) world->removeCollider(*this);
}

}  // namespace vz
