#pragma once
// The 2D physics body of a scene object.
//
// Warning: a force added with addForce acts during the next physics step only;
// an impulse changes the velocity at once by impulse / mass.
#include <cstdint>

#include "platform/core/Math.h"

namespace vz {

class Engine;
class Object;
class PhysicsWorld;
namespace box2d {
struct Access;
}

enum class BodyType { Static, Kinematic, Dynamic };

class Body {
public:
    explicit Body(Object& owner) : owner_(owner) {}
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    Object& object() const { return owner_; }

    BodyType type() const { return type_; }
    void setType(BodyType type);
    float mass() const { return mass_; }
    void setMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    float linearDamping() const { return linearDamping_; }
    void setLinearDamping(float damping);

    /// Velocity in world units per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float angularVelocity() const;  ///< degrees per second
    void setAngularVelocity(float degreesPerSecond);

    /// A force for the next physics step only.
    void addForce(Vec2 force);
    /// Changes the velocity at once by impulse / mass.
    void addImpulse(Vec2 impulse);

    // Constraints; each can be set or lifted while the others stay.
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool on);
    bool freezeX() const { return freezeX_; }
    void setFreezeX(bool on);
    bool freezeY() const { return freezeY_; }
    void setFreezeY(bool on);

private:
    // The physics world's own record of the body, closed to behaviours: the world and its
    // backend keep it (box2d::Access opens it to the backend's helpers), the object reports
    // its moves, and the engine asks whether the body has joined the world yet.
    friend class PhysicsWorld;
    friend struct box2d::Access;
    friend class Object;
    friend class Engine;

    /// Its object's pose changed (by code, or a parent's move, or the step written back).
    void poseChanged();
    /// Its object was switched on or off (itself or an object above it).
    void activityChanged();

    void* handle = nullptr;          ///< the backend's body
    PhysicsWorld* world = nullptr;
    uint64_t order = 0;              ///< registration order: moved bodies are followed in it
    bool moveListed = false;         ///< on the world's list of bodies due a sync (moved, new, switched)
    uint64_t syncedPose = 0;         ///< owner's poseVersion last pushed to the backend
    Vec2 pendingForce{0, 0};
    Vec2 frozenPosition{0, 0};       ///< where a frozen axis is held

    Object& owner_;
    BodyType type_ = BodyType::Dynamic;
    float mass_ = 1, gravityScale_ = 1, linearDamping_ = 0;
    bool freezeRotation_ = false, freezeX_ = false, freezeY_ = false;
    Vec2 velocity_{0, 0};        ///< kept while the body has no backend yet
    float angularVelocity_ = 0;
};

}  // namespace vz
