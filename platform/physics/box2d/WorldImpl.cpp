#include "platform/physics/box2d/WorldImpl.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/core/Object.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/box2d/Backend.h"

namespace vz {

using box2d::backendOf;
using box2d::fromB2;
using box2d::toB2;

namespace {

int depthOf(const Object& object) {
    int depth = 0;
    for (const Object* o = object.parent(); o; o = o->parent()) ++depth;
    return depth;
}

bool simulated(const b2Body* b) { return b && b->IsEnabled() && b->GetType() != b2_staticBody; }

void placeAt(b2Body& backend, const Object& object) {
    backend.SetTransform(toB2(object.position().xy()), degToRad(object.rotation()));
}

}  // namespace

PhysicsWorld::Impl::Impl(PhysicsWorld& owner_, const LayerTable& layers, Vec2 gravity)
    : owner(owner_), world(toB2(gravity)), filter(layers) {
    world.SetContactListener(&recorder);
    world.SetContactFilter(&filter);
    // A sleeping body never meets a collider that appears or switches on beside it (a
    // pickup, an attack, a trigger swapped in the water), so no body sleeps. The game's
    // worlds are small enough for that.
    world.SetAllowSleeping(false);
}

void PhysicsWorld::Impl::createBackendBody(Body& body) {
    const Object& o = body.object();
    b2BodyDef def;
    def.type = toB2(body.type());
    def.position = toB2(o.position().xy());
    def.angle = degToRad(o.rotation());
    def.linearVelocity = toB2(body.velocity());
    def.angularVelocity = degToRad(body.angularVelocity());
    def.linearDamping = body.linearDamping();
    def.gravityScale = body.gravityScale();
    def.fixedRotation = body.freezeRotation();
    def.enabled = o.activeInHierarchy();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    b2Body* backend = world.CreateBody(&def);
    box2d::applyMass(body, *backend);
    body.handle = backend;
    body.syncedPose = 0;  // so the held axes are taken from where the object is now
}

void PhysicsWorld::Impl::syncBody(Body& body) {
    if (!body.handle) createBackendBody(body);
    b2Body& backend = *backendOf(body);
    bool active = body.object().activeInHierarchy();
    if (backend.IsEnabled() != active) backend.SetEnabled(active);
    followMove(body);
}

void PhysicsWorld::Impl::followMove(Body& body) {
    b2Body* backend = backendOf(body);
    const Object& o = body.object();
    if (!backend || o.poseVersion() == body.syncedPose) return;
    // Moved by code (or carried by a parent moved by code): teleport, keeping the velocity.
    placeAt(*backend, o);
    probes.bodyMoved(*backend);
    backend->SetAwake(true);
    body.frozenPosition = o.position().xy();
    body.syncedPose = o.poseVersion();
}

void PhysicsWorld::Impl::followMoves() {
    // Every query asks for this, many times a frame: only the bodies whose pose changed since
    // the last time can need a teleport, so a walk over every body (one a probe, each walker
    // probing every frame) is not needed. They are followed in the order the walk would
    // take them, so Box2D sees the teleports in the same order.
    if (moved.empty()) return;
    for (Body* body : takeDueBodies()) {
        followMove(*body);
        // A new body, or one switched on or off, stays due: only the sync makes or switches it.
        b2Body* backend = backendOf(*body);
        if (!backend || backend->IsEnabled() != body->object().activeInHierarchy()) {
            body->moveListed = true;
            moved.push_back(body);
        }
    }
}

std::vector<Body*>& PhysicsWorld::Impl::takeDueBodies() {
    // The two lists trade storage, so neither asks for memory again once grown.
    std::vector<Body*>& now = movedTaken;
    now.clear();
    now.swap(moved);
    std::sort(now.begin(), now.end(), [](const Body* a, const Body* b) { return a->order < b->order; });
    for (Body* body : now) body->moveListed = false;
    return now;
}

void PhysicsWorld::Impl::syncDueBodies() {
    for (Body* body : takeDueBodies()) syncBody(*body);
}

void PhysicsWorld::Impl::unlistMove(Body& body) {
    if (!body.moveListed) return;
    moved.erase(std::find(moved.begin(), moved.end(), &body));
    body.moveListed = false;
}

void PhysicsWorld::Impl::queue(ColliderRecord& record) {
    if (record.queued) return;
    record.queued = true;
    due.push_back(&record);
}

void PhysicsWorld::Impl::unqueue(ColliderRecord& record) {
    if (!record.queued) return;
    if (auto it = std::find(due.begin(), due.end(), &record); it != due.end()) due.erase(it);
    record.queued = false;
}

void PhysicsWorld::Impl::syncDueColliders() {
    // Only a collider marked due can need anything: its own static body moves only with code
    // moves, which mark it. Syncing one marks no other.
    // The two lists trade storage, so neither asks for memory again once grown.
    std::vector<ColliderRecord*>& now = dueTaken;
    now.clear();
    now.swap(due);
    std::sort(now.begin(), now.end(), [](auto* a, auto* b) { return a->order < b->order; });
    for (ColliderRecord* record : now) {
        record->queued = false;
        syncCollider(*record);
    }
}

void PhysicsWorld::Impl::syncCollider(ColliderRecord& record) {
    const Object& o = record.collider->object();
    if (record.ownStatic && o.poseVersion() != record.followedPose) {
        placeAt(*record.ownStatic, o);
        record.followedPose = o.poseVersion();
        probes.moved(record);
    }
    if (!record.collider->syncDue) return;
    record.collider->syncDue = false;
    bool cached = false;
    box2d::FixtureRecipe recipe = box2d::recipeFor(*record.collider, &owner, &record.placement, &cached);
    // Without a cache key (a shearing parent) the placement is worked out at every step.
    if (!record.placement.known) record.collider->changed();
    if (box2d::sameFixture(record.built, recipe)) return;
    // A new fixture is built from a placement worked out now, exactly as it would be without the cache.
    if (cached) recipe = box2d::recipeFor(*record.collider, &owner);
    if (!box2d::sameFixture(record.built, recipe) && !reshapeInPlace(record, recipe)) rebuildFixture(record, recipe);
}

bool PhysicsWorld::Impl::reshapeInPlace(ColliderRecord& record, const box2d::FixtureRecipe& recipe) {
    // A collider turning, sliding or mirrored on its moving body (the old man's cane, an enemy
    // turning round) would otherwise lose its fixture, its contacts and its body's mass: a
    // rebuilt fixture ends its contacts and starts them again, so whoever stands on an enemy
    // that turns would be hit again. Only a stretch rebuilds. Box2D fits the broad phase to the
    // new shape when it moves the body in the step.
    if (!record.fixture || !recipe.body || !box2d::onlyTurnedMovedOrMirrored(record.built, recipe)) return false;
    b2Body* host = record.fixture->GetBody();
    if (host->GetType() == b2_staticBody || host != backendOf(*recipe.body)) return false;
    box2d::ShapeStore store;
    std::string problem;
    if (!record.shapes) record.shapes = std::make_unique<box2d::ShapeCache>();
    const b2Shape* shape = box2d::makeShape(recipe, store, problem, record.shapes.get());
    b2Shape* current = record.fixture->GetShape();
    if (!shape || shape->GetType() != current->GetType()) return false;  // the rebuild reports a bad shape
    if (current->GetType() == b2Shape::e_polygon)
        *static_cast<b2PolygonShape*>(current) = store.box;
    else
        *static_cast<b2CircleShape*>(current) = store.circle;
    record.built = recipe;
    record.collider->syncedScale = record.collider->object().scaleVersion();
    if (record.fixture->GetDensity() > 0) box2d::applyMass(*recipe.body, *host);
    probes.reshaped(record);
    return true;
}

void PhysicsWorld::Impl::rebuildFixture(ColliderRecord& record, const box2d::FixtureRecipe& recipe) {
    destroyFixture(record);
    Collider& collider = *record.collider;
    record.built = recipe;
    collider.syncedScale = collider.object().scaleVersion();
    if (!recipe.wanted) return;

    box2d::ShapeStore store;
    std::string problem;
    const b2Shape* shape = box2d::makeShape(recipe, store, problem);
    if (!shape) {
        std::fprintf(stderr, "physics: the collider of '%s' %s; it touches nothing until that is fixed\n",
                     box2d::pathOf(collider.object()).c_str(), problem.c_str());
        return;
    }
    b2Body* host = recipe.body ? backendOf(*recipe.body) : nullptr;
    if (!host) {
        b2BodyDef def;
        def.position = toB2(collider.object().position().xy());
        def.angle = degToRad(collider.object().rotation());
        host = record.ownStatic = world.CreateBody(&def);
        record.followedPose = collider.object().poseVersion();
    }
    b2FixtureDef def;
    def.shape = shape;
    def.friction = recipe.friction;
    def.restitution = recipe.bounciness;
    def.density = recipe.trigger ? 0 : recipe.density;  // a trigger weighs nothing
    def.isSensor = recipe.trigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&record);
    record.fixture = host->CreateFixture(&def);
    probes.add(record);
    if (recipe.body) box2d::applyMass(*recipe.body, *host);
    collider.handle = record.fixture;
    collider.hostBody = host;
}

void PhysicsWorld::Impl::destroyFixture(ColliderRecord& record) {
    // Box2D reports the end of each touching contact from here, so exits are recorded.
    probes.remove(record);
    if (record.fixture) {
        b2Body* host = record.fixture->GetBody();
        host->DestroyFixture(record.fixture);
        if (record.built.body) box2d::applyMass(*record.built.body, *host);
        record.fixture = nullptr;
    }
    if (record.ownStatic) {
        world.DestroyBody(record.ownStatic);
        record.ownStatic = nullptr;
    }
    record.collider->handle = nullptr;
    record.collider->hostBody = nullptr;
}

void PhysicsWorld::Impl::dropFixturesOn(b2Body& backend) {
    for (auto& record : colliders) {
        if (record->collider->hostBody != &backend) continue;
        probes.remove(*record);
        record->fixture = nullptr;
        record->built = {};  // rebuilt on whatever body is above it at the next sync
        record->collider->changed();
        record->collider->handle = nullptr;
        record->collider->hostBody = nullptr;
    }
}

namespace {
/// What the triggers a body's solid colliders are inside do to it: the most drag, the sum of pushes.
struct AreaEffect {
    float drag = 0;
    b2Vec2 push{0, 0};
};

AreaEffect areaEffectOn(b2Body& b) {
    AreaEffect effect;
    std::vector<const b2Fixture*> counted;
    for (b2ContactEdge* edge = b.GetContactList(); edge; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        if (!contact.IsTouching()) continue;
        b2Fixture* mine = contact.GetFixtureA()->GetBody() == &b ? contact.GetFixtureA() : contact.GetFixtureB();
        b2Fixture* area = mine == contact.GetFixtureA() ? contact.GetFixtureB() : contact.GetFixtureA();
        if (mine->IsSensor() || !area->IsSensor()) continue;
        const Collider& c = *recordOf(*area).collider;
        if (c.drag <= 0 && c.push.x == 0 && c.push.y == 0) continue;
        if (std::find(counted.begin(), counted.end(), area) != counted.end()) continue;
        counted.push_back(area);
        effect.drag = std::max(effect.drag, c.drag);
        effect.push += toB2(c.push);
    }
    return effect;
}
}  // namespace

void PhysicsWorld::Impl::applyForcesAndHeldAxes() {
    for (Body* body : bodies) {
        Vec2 force = body->pendingForce;
        body->pendingForce = {0, 0};
        b2Body* b = backendOf(*body);
        if (!simulated(b)) continue;
        if (force.x != 0 || force.y != 0) b->ApplyForceToCenter(toB2(force), true);
        if (b->GetType() == b2_dynamicBody) {
            AreaEffect area = areaEffectOn(*b);
            b->SetLinearDamping(body->linearDamping() + area.drag);
            if (area.push.x != 0 || area.push.y != 0) b->ApplyForceToCenter(b->GetMass() * area.push, true);
        }
        if (!body->freezeX() && !body->freezeY()) continue;
        b2Vec2 v = b->GetLinearVelocity();
        if (body->freezeX()) v.x = 0;
        if (body->freezeY()) v.y = 0;
        b->SetLinearVelocity(v);
    }
}

void PhysicsWorld::Impl::restoreHeldAxes() {
    // Box2D has no per-axis lock: put the held coordinate back after the step.
    for (Body* body : bodies) {
        b2Body* b = backendOf(*body);
        if (!simulated(b) || (!body->freezeX() && !body->freezeY())) continue;
        b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
        if (body->freezeX()) p.x = body->frozenPosition.x, v.x = 0;
        if (body->freezeY()) p.y = body->frozenPosition.y, v.y = 0;
        // A body the step left where it was held (a platform nothing pushed) needs no teleport,
        // which would move its shapes in the broad phase again for nothing.
        if (!(p == b->GetPosition() && b->GetWorldCenter() == b2Mul(b->GetTransform(), b->GetLocalCenter())))
            b->SetTransform(p, b->GetAngle());
        b->SetLinearVelocity(v);
    }
}

void PhysicsWorld::Impl::writePosesBack() {
    std::vector<std::pair<int, Body*>>& moving = movingScratch;
    moving.clear();
    for (Body* body : bodies)
        if (simulated(backendOf(*body))) moving.emplace_back(depthOf(body->object()), body);
    // Parents first, so a child body ends where Box2D put it rather than where its parent dragged it.
    // Bodies at one depth keep their order. The list is short and nearly always in order already,
    // so an insertion sort does it in one pass and, unlike std::stable_sort, asks for no buffer.
    for (size_t i = 1; i < moving.size(); ++i)
        for (size_t j = i; j > 0 && moving[j - 1].first > moving[j].first; --j) std::swap(moving[j - 1], moving[j]);
    for (auto& entry : moving) {
        Body* body = entry.second;
        b2Body& b = *backendOf(*body);
        body->object().setWorldPoseFromPhysics(fromB2(b.GetPosition()), radToDeg(b.GetAngle()));
        probes.bodyMoved(b);  // the step moved it: the queries' grid follows
    }
    // After all of them: a parent's write-back bumps its children's pose, which is not a move by code.
    for (auto& entry : moving) entry.second->syncedPose = entry.second->object().poseVersion();
}

}  // namespace vz
