#include "platform/core/Object.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/box2d/WorldImpl.h"

namespace vz {

namespace {
/// A dynamic body whose position and angle are all held: only code moves it.
bool heldOnEveryAxis(b2Body& b) {
    if (b.GetType() != b2_dynamicBody) return false;
    auto* body = reinterpret_cast<const Body*>(b.GetUserData().pointer);
    return body && body->freezeX() && body->freezeY() && body->freezeRotation();
}
}  // namespace

void ContactRecorder::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Whatever the solver did to such a body would be undone after the step; solving it anyway
    // also sets off a sub-step of continuous collision every step it grazes the ground.
    b2Body& a = *contact->GetFixtureA()->GetBody();
    b2Body& b = *contact->GetFixtureB()->GetBody();
    if ((heldOnEveryAxis(a) && b.GetType() != b2_dynamicBody) || (heldOnEveryAxis(b) && a.GetType() != b2_dynamicBody))
        contact->SetEnabled(false);
}

void ContactRecorder::record(b2Contact& contact, bool begins) {
    b2Fixture& a = *contact.GetFixtureA();
    b2Fixture& b = *contact.GetFixtureB();
    bool trigger = a.IsSensor() || b.IsSensor();
    using Kind = ContactEvent::Kind;
    Kind kind = trigger ? (begins ? Kind::TriggerEnter : Kind::TriggerExit)
                        : (begins ? Kind::CollisionEnter : Kind::CollisionExit);
    Collider* ca = recordOf(a).collider;
    Collider* cb = recordOf(b).collider;
    const Life& la = ca->object().life();
    const Life& lb = cb->object().life();
    events_.push_back({kind, ca, cb, la, lb});
    events_.push_back({kind, cb, ca, lb, la});
}

}  // namespace vz
