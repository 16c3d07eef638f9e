#pragma once
// Private to the physics module: small bridges between engine values and Box2D.
#include <box2d/box2d.h>

#include <string>

#include "platform/core/Math.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace vz::box2d {

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

/// What the backend's helpers (and the physics tests) read of the world's record of a body or
/// a collider, which is private to them.
struct Access {
    static b2Body* body(const Body& body) { return static_cast<b2Body*>(body.handle); }
    static const PhysicsWorld* world(const Body& body) { return body.world; }
    static b2Fixture* fixture(const Collider& collider) { return static_cast<b2Fixture*>(collider.handle); }
    static b2Body* hostBody(const Collider& collider) { return static_cast<b2Body*>(collider.hostBody); }
    static void markDue(Collider& collider) { collider.changed(); }
};

inline b2Body* backendOf(const Body& body) { return Access::body(body); }

b2BodyType toB2(BodyType type);

/// Gives a dynamic backend body exactly `body.mass()`, keeping the centre and inertia its fixtures imply.
/// Warning: Box2D recomputes the mass from densities whenever fixtures, type or fixed rotation change;
/// call this after each of those.
void applyMass(const Body& body, b2Body& backend);

/// "Root/Child/Leaf", for messages.
std::string pathOf(const Object& object);

/// The object's world position and rotation without its scale or mirroring: the frame its body moves in.
Affine2 rigidFrame(const Object& object);

}  // namespace vz::box2d
