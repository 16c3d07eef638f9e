/*
 * Translates body types, object paths and frames for the Box2D side, and gives a body its chosen
 * mass while its fixtures decide where the centre lies and how the inertia is spread.
 */
#include "platform/physics/box2d/Backend.h"

#include "platform/core/Object.h"

namespace vz::box2d {

b2BodyType toB2(BodyType type) {
    switch (type) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

namespace {

/// Mass, centroid and inertia about the body origin of the fixtures that have a density.
b2MassData fixtureMass(b2Body& backend) {
    b2MassData sum{0, {0, 0}, 0};
    for (b2Fixture* f = backend.GetFixtureList(); f; f = f->GetNext()) {
        if (f->GetDensity() <= 0) continue;
        b2MassData m;
        f->GetMassData(&m);
        sum.mass += m.mass;
        sum.center += m.mass * m.center;
        sum.I += m.I;
    }
    if (sum.mass > 0) sum.center = (1.0f / sum.mass) * sum.center;
    return sum;
}

}  // namespace

void applyMass(const Body& body, b2Body& backend) {
    if (backend.GetType() != b2_dynamicBody) return;
    b2MassData shape = fixtureMass(backend);
    // With no fixture of positive density, the centre stays at the body's origin and the inertia
    // at zero, which Box2D treats as a body that contacts cannot turn.
    b2MassData wanted{body.mass(), {0, 0}, 0};
    if (shape.mass > 0) {
        // Inertia is moved to the centre of mass, scaled by the mass ratio and moved back. For
        // fixtures of mass 2 centred at (1, 0) with inertia 2.5, the part around the centre is
        // 0.5; a body mass of 4 then gives 0.5 * 2 + 4 * 1 = 5.
        float aroundCentre = shape.I - shape.mass * b2Dot(shape.center, shape.center);
        wanted.center = shape.center;
        wanted.I = aroundCentre * (body.mass() / shape.mass) + body.mass() * b2Dot(shape.center, shape.center);
    }
    backend.SetMassData(&wanted);
}

std::string pathOf(const Object& object) {
    std::string path = object.name();
    for (const Object* o = object.parent(); o; o = o->parent()) path = o->name() + "/" + path;
    return path;
}

Affine2 rigidFrame(const Object& object) { return Affine2::trs(object.position().xy(), object.rotation(), {1, 1}); }

}  // namespace vz::box2d
