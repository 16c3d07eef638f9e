#pragma once
// Private to the physics module: the Box2D side of PhysicsWorld.
#include <box2d/box2d.h>

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/box2d/FixtureRecipe.h"
#include "platform/physics/box2d/ProbeIndex.h"

namespace vz {

/// Backend state of one registered collider. Its fixture's user data points here.
struct ColliderRecord {
    explicit ColliderRecord(Collider& c) : collider(&c) {}
    Collider* collider;
    box2d::FixtureRecipe built;   ///< what the current fixture (if any) was made from
    b2Fixture* fixture = nullptr;
    b2Body* ownStatic = nullptr;  ///< static body of a collider with no body above it
    uint64_t followedPose = 0;    ///< object poseVersion the own static body was last placed at
    box2d::PlacementCache placement;
    std::unique_ptr<box2d::ShapeCache> shapes;  ///< polygons of a box turning on its body, made on its first turn
    uint64_t order = 0;   ///< registration order: due colliders are synced in it
    bool queued = false;  ///< on the list of due colliders
    // Where the probe index keeps the fixture: in columns of its layer, or in the loose list.
    int settledLayer = -1;
    b2AABB settledBox{};
    int looseSlot = -1;
    int looseLayer = -1;  ///< the loose list it is on
    float reach = 0;  ///< how far from its body's origin the shape reaches (loose ones)
    // Where a loose one is filed in its layer's grid: the columns from `looseFrom` to `looseTo`,
    // or none (`looseFrom` > `looseTo`) and on the layer's unfiled list instead.
    int looseFrom = 0, looseTo = -1;
    float looseLow = INFINITY, looseHigh = -INFINITY;  ///< where its body may go and stay in those columns
    float filedReach = 0;  ///< the reach they were worked out for
    bool looseUnfiled = false;
    uint64_t seenBy = 0;  ///< the last query that met it in the grid, so it is tested once
};

inline ColliderRecord& recordOf(b2Fixture& fixture) {
    return *reinterpret_cast<ColliderRecord*>(fixture.GetUserData().pointer);
}

/// Writes down contact begins and ends as they happen; nothing else may run inside Box2D's callbacks.
/// It also keeps a body held on every axis from being pushed by what does not move (level
/// geometry): the contact still begins and ends, but the solver leaves it out.
class ContactRecorder : public b2ContactListener {
public:
    explicit ContactRecorder(std::vector<ContactEvent>& events) : events_(events) {}
    void BeginContact(b2Contact* contact) override { record(*contact, true); }
    void EndContact(b2Contact* contact) override { record(*contact, false); }
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    void record(b2Contact& contact, bool begins);
    std::vector<ContactEvent>& events_;
};

/// Lets two fixtures touch only when their layers meet in the layer table.
class LayerFilter : public b2ContactFilter {
public:
    explicit LayerFilter(const LayerTable& layers) : layers_(layers) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return layers_.meets(recordOf(*a).built.layer, recordOf(*b).built.layer);
    }

private:
    const LayerTable& layers_;
};

struct PhysicsWorld::Impl {
    Impl(PhysicsWorld& owner, const LayerTable& layers, Vec2 gravity);
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    PhysicsWorld& owner;
    b2World world;
    std::vector<ContactEvent> events;
    ContactRecorder recorder{events};
    LayerFilter filter;
    std::vector<Body*> bodies;
    std::vector<std::pair<int, Body*>> movingScratch;  ///< writePosesBack's list, kept to save allocating it
    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<ColliderRecord*> due;  ///< colliders to sync, in no order
    std::vector<ColliderRecord*> dueTaken;  ///< the list being synced, its storage kept
    uint64_t nextOrder = 0;
    ProbeIndex probes;
    std::function<void()> stepWatch;

    /// Creates the backend body if needed, follows the object's activation and moves by code.
    void syncBody(Body& body);
    void createBackendBody(Body& body);
    /// Teleports the backend body to its object if code moved the object since the last sync.
    void followMove(Body& body);
    /// The same for every body, so a query sees bodies where this frame's code has put them.
    void followMoves();
    /// Bodies due a sync, in no order: new ones, those switched on or off and those whose
    /// object's pose changed since followMoves last looked. Only these can need a teleport.
    std::vector<Body*> moved;
    std::vector<Body*> movedTaken;  ///< the list being followed, its storage kept
    uint64_t nextBodyOrder = 0;
    void unlistMove(Body& body);
    /// Syncs the bodies on `moved` in the order they were registered: the same Box2D calls in the
    /// same order as a walk over every body, which would find nothing to do for the others.
    void syncDueBodies();
    /// Takes `moved` into `movedTaken`, sorted by registration order.
    std::vector<Body*>& takeDueBodies();
    void queue(ColliderRecord& record);
    void unqueue(ColliderRecord& record);
    /// Syncs the due colliders in the order they were registered, so fixtures are made, moved and
    /// dropped in the order a walk over every collider would.
    void syncDueColliders();
    /// Moves a collider's own static body with its object and rebuilds the fixture when its recipe changed.
    void syncCollider(ColliderRecord& record);
    void rebuildFixture(ColliderRecord& record, const box2d::FixtureRecipe& recipe);
    /// Moves the shape of a fixture on a moving body to a new placement, keeping the fixture and
    /// its contacts; false when the fixture has to be rebuilt instead.
    bool reshapeInPlace(ColliderRecord& record, const box2d::FixtureRecipe& recipe);
    /// Removes the fixture (and own static body); Box2D reports the ended contacts on the way.
    void destroyFixture(ColliderRecord& record);
    /// Before a step: this step's forces, and no velocity along held axes.
    void applyForcesAndHeldAxes();
    /// After a step: held coordinates put back.
    void restoreHeldAxes();
    /// After a step: simulated bodies' poses written to their objects without counting as moves by code.
    void writePosesBack();
    /// Forgets the fixtures Box2D destroys along with this backend body.
    void dropFixturesOn(b2Body& backend);
};

}  // namespace vz
