/*
 * Puts a changed collider on its world's due list once, guarded by syncDue, and takes it out of
 * the world when it is destroyed.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"

namespace vz {

void Collider::changed() {
    if (syncDue) return;
    syncDue = true;
    if (world) world->colliderDue(*this);
}

int Collider::effectiveLayer() const { return layer_ >= 0 ? layer_ : owner_.layer(); }

Collider::~Collider() {
    if (world) world->removeCollider(*this);
}

}  // namespace vz
