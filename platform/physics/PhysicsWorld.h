#pragma once
// The physics world: bodies and colliders of the loaded scenes on a 2D physics engine.
//
// Before each step the world brings the backend up to date with the scene: every body's
// activity and any move by code (a body whose object code moved is teleported), and the
// fixture of each collider on the world's due list. A collider goes on the list when one of
// its settings is set through its setters, when it is enabled or disabled, when its object's
// activity or layer changes, and when where it sits on its body may have changed (a move by
// code of it or of anything above it, a reparent, a body coming or going); the sync takes the
// list in the order the colliders were registered and passes every other collider over.
// After each step moved bodies write their pose back to their objects, parents first, and
// the contact begin/end events gathered during the step (and by fixture rebuilds before it)
// are handed out; nothing is sent from inside the backend's callbacks.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Layers.h"
#include "platform/core/Life.h"
#include "platform/core/Math.h"
#include "platform/physics/RayHit.h"

namespace vz {

class Body;
class Collider;
class Object;

struct ContactEvent {
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
    Kind kind;
    Collider* self;   ///< the collider whose owner receives the event
    Collider* other;  ///< the collider it met
    Life selfLife, otherLife;  ///< owners' life tokens; skip the event if self's is gone
};

class PhysicsWorld {
public:
    PhysicsWorld(const LayerTable& layers, Vec2 gravity = {0, -9.81f});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Registers a body (called when a Body component is added).
    void addBody(Body& body);
    void removeBody(Body& body);
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    /// Puts a collider whose fixture must be looked at again on the list for the next sync.
    void colliderDue(Collider& collider);
    /// Puts a body on the list of those the next sync looks at: its object's pose changed, it is
    /// new, or it was switched on or off. The queries follow moves from the same list.
    void bodyMoved(Body& body);

    /// One fixed step of `dt` seconds: sync from the scene, simulate, write poses back.
    void step(float dt);
    /// Contact events gathered since the last call, in order; the two sides of each contact
    /// come one right after the other.
    std::vector<ContactEvent> takeEvents();
    /// Brings the backend in line with the scene without stepping (activation, moves).
    void syncFromScene();

    // Queries first teleport the bodies that code moved since the last step, so they see a
    // platform where its frame hook has just put it, not where the step left it.

    /// Whether any enabled collider of the layer set overlaps the circle (triggers included).
    bool overlapCircle(Vec2 center, float radius, LayerMask layers) const;
    /// The closest collider of the layer set met by the segment from origin along direction, up to maxLength.
    std::optional<RayHit> raycast(Vec2 origin, Vec2 direction, float maxLength, LayerMask layers) const;

    /// Called in every step just before the backend simulates, once this step's velocities and
    /// forces are set: lets a benchmark see what the simulation is asked to do. Empty: nothing.
    void watchSteps(std::function<void()> watch);

    Vec2 gravity() const;
    const LayerTable& layers() const { return layers_; }

    struct Impl;

private:
    const LayerTable& layers_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vz
