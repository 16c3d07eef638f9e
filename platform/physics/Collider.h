#pragma once
// A box or circle collider of a scene object. It moves with the object's own body or
// the nearest ancestor's; with none it is static. Contact events reach the behaviours of
// the object that owns the collider, and only those.
#include <cstdint>

#include "platform/core/Math.h"

namespace vz {

class Object;
class PhysicsWorld;

enum class ShapeKind { Box, Circle };

class Collider {
public:
    explicit Collider(Object& owner) : owner_(owner) {}
    ~Collider();
    Collider(const Collider&) = delete;
    Collider& operator=(const Collider&) = delete;

    Object& object() const { return owner_; }

    ShapeKind shape = ShapeKind::Box;
    Vec2 size{1, 1};      ///< box width and height in the object's local units
    float radius = 0.5f;  ///< circle radius in local units
    Vec2 offset{0, 0};    ///< centre in the object's local frame (mirrored with it)
    bool trigger = false;  ///< a trigger reports overlaps and pushes nothing
    float friction = 0.4f;
    float bounciness = 0;
    float density = 1;
    int layer = -1;  ///< its own physics layer; -1 takes the object's
    /// A trigger can act on the dynamic bodies whose solid colliders overlap it, as water does:
    /// `drag` is linear damping they get while inside (the largest of the triggers they are in),
    /// `push` an acceleration in units/s^2 added to theirs (of every trigger they are in).
    float drag = 0;
    Vec2 push{0, 0};

    /// The layer the collider meets others on: its own, or else its object's.
    int effectiveLayer() const;

    bool enabled() const { return enabled_; }
    /// Enabling or disabling works on this collider alone; disabling ends its contacts with exit events.
    void setEnabled(bool on) { enabled_ = on; }

    // Backend side (PhysicsWorld only).
    void* handle = nullptr;       ///< the backend's fixture
    void* hostBody = nullptr;     ///< the backend body the fixture sits on
    uint64_t syncedScale = 0;
    PhysicsWorld* world = nullptr;

private:
    Object& owner_;
    bool enabled_ = true;
};

}  // namespace vz
