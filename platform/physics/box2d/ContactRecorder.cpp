#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/box2d/WorldImpl.h"

namespace vz {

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
