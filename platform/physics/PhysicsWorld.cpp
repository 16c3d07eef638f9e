/*
 * Registers bodies and colliders and runs the fixed step that carries the scene into Box2D and the
 * result back. Adding or moving something only lists it; the next sync works through the lists,
 * bodies before colliders. Removal acts at once, since the component may be about to be freed.
 * Contact events collect in the shared Impl until takeEvents hands them over.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/core/Object.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/box2d/Backend.h"
#include "platform/physics/box2d/WorldImpl.h"

namespace vz {

using box2d::backendOf;

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

/// The colliders below a body that comes or goes may ride on another body from now on.
void markPlacementsStale(Object& top) {
    top.visit([](Object& o) {
        for (auto& c : o.colliders()) box2d::Access::markDue(*c);
    });
}
}  // namespace

// Only a reference to the layer table is kept, so the table must outlive the world.
PhysicsWorld::PhysicsWorld(const LayerTable& layers, Vec2 gravity)
    : layers_(layers), impl_(std::make_unique<Impl>(*this, layers, gravity)) {}

PhysicsWorld::~PhysicsWorld() {
    // Components may outlive the world; they must not reach back into it.
    for (Body* body : impl_->bodies) {
        // With world null a later ~Body skips removeBody, and with handle null the body's setters
        // touch only its stored fields.
        body->world = nullptr;
        body->handle = nullptr;
    }
    for (auto& record : impl_->colliders) {
        record->collider->world = nullptr;
        record->collider->record = nullptr;
        record->collider->handle = nullptr;
        record->collider->hostBody = nullptr;
    }
}

void PhysicsWorld::addBody(Body& body) {
    if (body.world == this) return;
    if (body.world) body.world->removeBody(body);
    body.world = this;
    body.order = impl_->nextBodyOrder++;
    impl_->bodies.push_back(&body);
    body.moveListed = false;
    bodyMoved(body);  // its backend body is made at the next sync
    markPlacementsStale(body.object());
}

void PhysicsWorld::removeBody(Body& body) {
    auto& bodies = impl_->bodies;
    auto it = std::find(bodies.begin(), bodies.end(), &body);
    if (it == bodies.end()) return;
    bodies.erase(it);
    // The list holds raw pointers, so a body that is being destroyed must not stay on it.
    impl_->unlistMove(body);
    if (b2Body* backend = backendOf(body)) {
        // Box2D reports the end of the body's contacts, then frees its fixtures with it.
        impl_->world.DestroyBody(backend);
        impl_->dropFixturesOn(*backend);
    }
    body.handle = nullptr;
    body.world = nullptr;
    // With world now null, recipeFor no longer accepts this body as a host, so the colliders that
    // rode on it must be placed afresh at the next sync.
    markPlacementsStale(body.object());
}

void PhysicsWorld::addCollider(Collider& collider) {
    if (collider.world == this) return;
    if (collider.world) collider.world->removeCollider(collider);
    collider.world = this;
    // The unique_ptr keeps the record at one address while the vector grows; collider.record
    // points straight at it.
    auto& record = impl_->colliders.emplace_back(std::make_unique<ColliderRecord>(collider));
    record->order = impl_->nextOrder++;
    collider.record = record.get();
    collider.syncDue = true;
    impl_->queue(*record);
}

void PhysicsWorld::bodyMoved(Body& body) {
    body.moveListed = true;
    impl_->moved.push_back(&body);
}

void PhysicsWorld::colliderDue(Collider& collider) {
    if (collider.record) impl_->queue(*static_cast<ColliderRecord*>(collider.record));
}

void PhysicsWorld::removeCollider(Collider& collider) {
    auto& records = impl_->colliders;
    auto it = std::find_if(records.begin(), records.end(), [&](auto& r) { return r->collider == &collider; });
    if (it == records.end()) return;
    // Contacts that end with the fixture reach the collider through its record, so the fixture
    // goes first and the record is freed last.
    impl_->destroyFixture(**it);
    impl_->unqueue(**it);
    records.erase(it);
    collider.world = nullptr;
    collider.record = nullptr;
}

void PhysicsWorld::step(float dt) {
    if (!(dt > 0) || !std::isfinite(dt)) {
        std::fprintf(stderr, "physics: ignoring a step of %g seconds: a step must be a positive time\n", dt);
        return;
    }
    syncFromScene();
    impl_->applyForcesAndHeldAxes();
    if (impl_->stepWatch) impl_->stepWatch();
    impl_->world.Step(dt, kVelocityIterations, kPositionIterations);
    // Held axes are put back before the poses are written, so that objects receive the held
    // position and not the solver's.
    impl_->restoreHeldAxes();
    impl_->writePosesBack();
}

// Leaves an empty list behind, so a second call with no new events in between returns nothing.
std::vector<ContactEvent> PhysicsWorld::takeEvents() { return std::exchange(impl_->events, {}); }

void PhysicsWorld::syncFromScene() {
    // Bodies first: colliders look for the backend body they ride on.
    impl_->syncDueBodies();
    impl_->syncDueColliders();
}

void PhysicsWorld::watchSteps(std::function<void()> watch) { impl_->stepWatch = std::move(watch); }

Vec2 PhysicsWorld::gravity() const { return box2d::fromB2(impl_->world.GetGravity()); }

}  // namespace vz
