#pragma once
// A box or circle collider of a scene object. It moves with the object's own body or
// the nearest ancestor's; with none it is static. Contact events reach the behaviours of
// the object that owns the collider, and only those.
#include <cstdint>

#include "platform/core/Math.h"

namespace vz {

class Engine;
class Object;
class PhysicsWorld;
namespace box2d {
struct Access;
}

enum class ShapeKind { Box, Circle };

class Collider {
public:
    explicit Collider(Object& owner) : owner_(owner) {}
    ~Collider();
    Collider(const Collider&) = delete;
    Collider& operator=(const Collider&) = delete;

    Object& object() const { return owner_; }

    // What the fixture is made of. A change by code takes effect at the next physics step.
    ShapeKind shape() const { return shape_; }
    void setShape(ShapeKind shape) { shape_ = shape, changed(); }
    /// Box width and height in the object's local units.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size, changed(); }
    /// Circle radius in local units.
    float radius() const { return radius_; }
    void setRadius(float radius) { radius_ = radius, changed(); }
    /// Centre in the object's local frame (mirrored with it).
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset) { offset_ = offset, changed(); }
    /// A trigger reports overlaps and pushes nothing.
    bool trigger() const { return trigger_; }
    void setTrigger(bool on) { trigger_ = on, changed(); }
    float friction() const { return friction_; }
    void setFriction(float friction) { friction_ = friction, changed(); }
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness) { bounciness_ = bounciness, changed(); }
    float density() const { return density_; }
    void setDensity(float density) { density_ = density, changed(); }
    /// Its own physics layer; -1 takes the object's.
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer, changed(); }
    /// A trigger can act on the dynamic bodies whose solid colliders overlap it, as water does:
    /// `drag` is linear damping they get while inside (the largest of the triggers they are in),
    /// `push` an acceleration in units/s^2 added to theirs (of every trigger they are in).
    float drag = 0;
    Vec2 push{0, 0};

    /// The layer the collider meets others on: its own, or else its object's.
    int effectiveLayer() const;

    bool enabled() const { return enabled_; }
    /// Enabling or disabling works on this collider alone; disabling ends its contacts with exit events.
    void setEnabled(bool on) { enabled_ = on, changed(); }

private:
    // The physics world's own record of the collider, closed to behaviours: the world and its
    // backend keep it (box2d::Access opens it to the backend's helpers), the object marks it
    // due when it moves or changes, and the engine asks whether it has joined the world yet.
    friend class PhysicsWorld;
    friend struct box2d::Access;
    friend class Object;
    friend class Engine;

    void* handle = nullptr;       ///< the backend's fixture
    void* hostBody = nullptr;     ///< the backend body the fixture sits on
    uint64_t syncedScale = 0;
    PhysicsWorld* world = nullptr;
    /// Whether the fixture must be looked at again before the next step: the collider's settings
    /// changed, or its object's activity or layer, or where it sits on its body or which body
    /// that is may have changed (a move by code of it or above it, a reparent, a body coming or
    /// going). Its body's own motion leaves it alone. Colliders without it are passed over:
    /// the world keeps a list of the due ones, which `changed` puts it on.
    bool syncDue = true;
    void changed();
    void* record = nullptr;  ///< the world's record of it

    Object& owner_;
    ShapeKind shape_ = ShapeKind::Box;
    Vec2 size_{1, 1};
    float radius_ = 0.5f;
    Vec2 offset_{0, 0};
    bool trigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    float density_ = 1;
    int layer_ = -1;
    bool enabled_ = true;
};

}  // namespace vz
