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

namespace {

bool inMask(b2Fixture& fixture, LayerMask layers) {
    return layers.contains(recordOf(fixture).built.layer);
}

class ClosestHit : public b2RayCastCallback {
public:
    explicit ClosestHit(LayerMask layers) : layers_(layers) {}
    b2Fixture* fixture = nullptr;
    b2Vec2 point{0, 0}, normal{0, 0};
    float fraction = 1;

    float ReportFixture(b2Fixture* hit, const b2Vec2& at, const b2Vec2& facing, float along) override {
        if (!inMask(*hit, layers_)) return -1;  // pass through it
        if (!fixture || along < fraction) fixture = hit, point = at, normal = facing, fraction = along;
        return along;  // only look for closer hits from now on
    }

private:
    LayerMask layers_;
};

}  // namespace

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
    if (length == 0 || maxLength == 0) return std::nullopt;
    Vec2 end = origin + direction * (maxLength / length);
    if (!end.finite()) return std::nullopt;
    impl_->followMoves();
    ClosestHit query(layers);
    impl_->world.RayCast(&query, toB2(origin), toB2(end));
    if (!query.fixture) return std::nullopt;
    Collider* collider = recordOf(*query.fixture).collider;
    return RayHit{collider, &collider->object(), fromB2(query.point), fromB2(query.normal),
                  query.fraction * maxLength};
}

}  // namespace vz
