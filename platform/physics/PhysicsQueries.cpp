/*
 * Answers overlap and ray queries without stepping the simulation. Both check their numbers, let
 * followMoves catch up with the scene and then ask the probe index; invalid numbers are logged and
 * count as no hit.
 */
#include <cmath>
#include <cstdio>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/box2d/Backend.h"
#include "platform/physics/box2d/WorldImpl.h"

namespace vz {

using box2d::fromB2;
using box2d::toB2;

bool PhysicsWorld::overlapCircle(Vec2 center, float radius, LayerMask layers) const {
    if (!center.finite() || !(radius >= 0) || !std::isfinite(radius)) {
        std::fprintf(stderr, "physics: overlapCircle at (%g, %g) radius %g: needs a finite centre and radius >= 0\n",
                     center.x, center.y, radius);
        return false;
    }
    b2CircleShape circle;
    circle.m_p = toB2(center);
    circle.m_radius = radius;
    impl_->followMoves();
    return impl_->probes.overlaps(circle, layers);
}

std::optional<RayHit> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float maxLength, LayerMask layers) const {
    if (!origin.finite() || !direction.finite() || !(maxLength >= 0) || !std::isfinite(maxLength)) {
        std::fprintf(stderr,
                     "physics: raycast from (%g, %g) along (%g, %g) for %g: needs finite values and a length >= 0\n",
                     origin.x, origin.y, direction.x, direction.y, maxLength);
        return std::nullopt;
    }
    float length = direction.length();
    // A zero direction cannot be scaled and a zero length leaves no segment, so both are a silent
    // miss.
    if (length == 0 || maxLength == 0) return std::nullopt;
    // The direction need not be a unit vector: (3, 4) has length 5, so a maxLength of 10 puts the
    // end (6, 8) away from the origin.
    Vec2 end = origin + direction * (maxLength / length);
    if (!end.finite()) return std::nullopt;
    impl_->followMoves();
    ProbeIndex::RayHit hit = impl_->probes.firstOnSegment(toB2(origin), toB2(end), layers);
    if (!hit.fixture) return std::nullopt;
    Collider* collider = recordOf(*hit.fixture).collider;
    // The fraction covers the whole segment, so 0.25 along a ray of 10 units is a distance of 2.5.
    return RayHit{collider, &collider->object(), fromB2(hit.point), fromB2(hit.normal), hit.fraction * maxLength};
}

}  // namespace vz
