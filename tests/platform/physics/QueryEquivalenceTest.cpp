// The ground probe and the sight ray answer as queries of the whole Box2D world would, through
// every way a collider comes, goes and moves: level geometry, triggers, bodies of every kind,
// colliders moved by code, turned on their body, switched off, destroyed; and, straight after
// the scene is synced (before Box2D has stepped and refitted its broad phase to shapes turned
// on their body), as a test of every shape in the world would.
#include <box2d/box2d.h>

#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "platform/physics/box2d/Backend.h"
#include "tests/platform/physics/PhysicsScene.h"

namespace vz::physics_test {
namespace {

/// What Box2D's own broad phase finds: any fixture of the layers whose shape meets the circle.
class WorldOverlap : public b2QueryCallback {
public:
    WorldOverlap(const b2CircleShape& circle, LayerMask layers, const std::vector<Collider*>& colliders)
        : circle_(circle), layers_(layers), colliders_(colliders) {}
    bool found = false;
    bool ReportFixture(b2Fixture* fixture) override {
        const Collider* owner = nullptr;
        for (const Collider* c : colliders_)
            if (vz::box2d::Access::fixture(*c) == fixture) owner = c;
        if (!owner || !layers_.contains(owner->effectiveLayer())) return true;
        b2Transform origin;
        origin.SetIdentity();
        found = b2TestOverlap(&circle_, 0, fixture->GetShape(), 0, origin, fixture->GetBody()->GetTransform());
        return !found;
    }

private:
    const b2CircleShape& circle_;
    LayerMask layers_;
    const std::vector<Collider*>& colliders_;
};

/// What Box2D's own ray cast finds: the closest fixture of the layers on the segment.
class WorldRay : public b2RayCastCallback {
public:
    WorldRay(LayerMask layers, const std::vector<Collider*>& colliders) : layers_(layers), colliders_(colliders) {}
    const Collider* hit = nullptr;
    float fraction = 1;
    b2Vec2 point{0, 0};
    float ReportFixture(b2Fixture* fixture, const b2Vec2& at, const b2Vec2&, float along) override {
        const Collider* owner = nullptr;
        for (const Collider* c : colliders_)
            if (vz::box2d::Access::fixture(*c) == fixture) owner = c;
        if (!owner || !layers_.contains(owner->effectiveLayer())) return -1;
        if (!hit || along < fraction) hit = owner, fraction = along, point = at;
        return along;
    }

private:
    LayerMask layers_;
    const std::vector<Collider*>& colliders_;
};

class QueryEquivalence : public PhysicsScene, public ::testing::TestWithParam<unsigned> {
protected:
    QueryEquivalence() : PhysicsScene({0, -10}), random(GetParam()) {
        for (const char* name : {"Ground", "Platform", "Zone", "Enemy"}) layers.add(name);
    }
    float uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); }
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    /// One collider of a random kind somewhere in a 60 by 20 stretch, or (a few bodies) far out
    /// beyond where the moving colliders' grid files them.
    void addSomething(int index) {
        std::string name = "Thing" + std::to_string(index);
        const int kind = pick(8);
        const float farOut = kind == 7 ? (pick(2) == 0 ? -1.0f : 1.0f) * uniform(1.1e4f, 3e4f) : 0.0f;
        Object& o = root(name.c_str(), {farOut + uniform(-30, 30), uniform(-10, 10)});
        o.setLayer(1 + pick(4));
        o.setLocalRotation(pick(3) == 0 ? uniform(-90, 90) : 0);
        if (kind == 1 || kind == 7) body(o, BodyType::Dynamic).setGravityScale(uniform(0, 1));
        if (kind == 2) body(o, BodyType::Kinematic).setVelocity({uniform(-3, 3), uniform(-1, 1)});
        if (kind == 6) body(o, BodyType::Kinematic).setVelocity({uniform(-60, 60), uniform(-1, 1)});  // many columns a step
        if (kind == 3) body(o, BodyType::Static);
        if (kind == 4) o.setLocalScale({uniform(1, 8), uniform(0.5f, 2), 1});  // stretched level geometry
        Object& holder = kind == 5 ? child(o, "Part", {uniform(-3, 3), uniform(-3, 3)}) : o;
        if (kind == 5) body(o);
        Collider& c = pick(3) == 0 ? circle(holder, uniform(0.1f, 1), {uniform(-0.5f, 0.5f), 0})
                                   : box(holder, {uniform(0.2f, 4), uniform(0.2f, 3)}, pick(3) == 0);
        things.push_back(&o);
        holders.push_back(&holder);
        colliders.push_back(&c);
    }

    /// Code moves, turns, switches off, moves to another layer and destroys some of them, as behaviours do.
    void stirThings() {
        for (size_t i = 0; i < things.size(); ++i) {
            Object& o = *things[i];
            switch (pick(12)) {
                case 0: o.setPosition({o.position().x + uniform(-2, 2), o.position().y + uniform(-1, 1), 0}); break;
                case 1: o.setLocalRotation(uniform(-180, 180)); break;
                case 2: o.setActive(!o.activeSelf()); break;
                case 3: colliders[i]->setEnabled(!colliders[i]->enabled()); break;
                case 4: o.setLocalScale({-o.localScale().x, o.localScale().y, 1}); break;
                case 5: holders[i]->setLayer(1 + pick(4)); break;
                default: break;
            }
            if (holders[i] != &o && pick(2) == 0) holders[i]->setLocalRotation(uniform(-180, 180));  // turns on its body
        }
        if (things.size() > 10 && pick(2) == 0) {
            size_t gone = static_cast<size_t>(pick(static_cast<int>(things.size())));
            destroy(*things[gone]);
            things.erase(things.begin() + static_cast<std::ptrdiff_t>(gone));
            holders.erase(holders.begin() + static_cast<std::ptrdiff_t>(gone));
            colliders.erase(colliders.begin() + static_cast<std::ptrdiff_t>(gone));
        }
    }

    /// Where a probe of `radius` is `gap` from touching the fixture's shape (negative: overlapping
    /// it by that much), off a face's middle or a corner of a box, or off a circle.
    Vec2 aHairFrom(const b2Fixture& fixture, float radius, float gap) {
        const b2Transform& at = fixture.GetBody()->GetTransform();
        b2Vec2 surface, outward;
        float skin = fixture.GetShape()->m_radius;
        if (fixture.GetShape()->GetType() == b2Shape::e_polygon) {
            const auto& polygon = *static_cast<const b2PolygonShape*>(fixture.GetShape());
            const int face = pick(polygon.m_count), next = (face + 1) % polygon.m_count;
            if (pick(2) == 0) {
                surface = 0.5f * (polygon.m_vertices[face] + polygon.m_vertices[next]);
                outward = polygon.m_normals[face];
            } else {
                surface = polygon.m_vertices[next];
                outward = polygon.m_normals[face] + polygon.m_normals[next];
                outward.Normalize();
            }
        } else {
            const auto& circle = *static_cast<const b2CircleShape*>(fixture.GetShape());
            const float angle = uniform(0, 6.2832f);
            surface = circle.m_p;
            outward.Set(std::cos(angle), std::sin(angle));
        }
        b2Vec2 centre = b2Mul(at, surface + (skin + radius + gap) * outward);
        return {centre.x, centre.y};
    }

    /// Every fixture in the world, as a broad phase that missed nothing would hand them over.
    template <class Report>
    void everyFixture(Report&& report) const {
        for (const Collider* c : colliders) {
            auto* fixture = vz::box2d::Access::fixture(*c);
            if (fixture && fixture->GetBody()->IsEnabled()) report(*fixture);
        }
    }

    void referenceOverlap(WorldOverlap& reference, const b2AABB& box) const {
        if (!everyShape) return backendWorld()->QueryAABB(&reference, box);
        everyFixture([&](b2Fixture& fixture) {
            if (!reference.found) reference.ReportFixture(&fixture);
        });
    }

    void referenceRay(WorldRay& reference, b2Vec2 from, b2Vec2 to) const {
        if (!everyShape) return backendWorld()->RayCast(&reference, from, to);
        everyFixture([&](b2Fixture& fixture) {
            b2RayCastOutput output;
            if (fixture.RayCast(&output, b2RayCastInput{from, to, 1.0f}, 0))
                reference.ReportFixture(&fixture, (1.0f - output.fraction) * from + output.fraction * to, output.normal,
                                        output.fraction);
        });
    }

    b2World* backendWorld() const {
        for (const Collider* c : colliders)
            if (vz::box2d::Access::hostBody(*c)) return vz::box2d::Access::hostBody(*c)->GetWorld();
        return nullptr;
    }

    /// Probes at random, each asked of the world and of Box2D's whole broad phase.
    int compareProbes(int count) {
        int found = 0;
        for (int i = 0; i < count; ++i) {
            // A quarter anywhere, a quarter close to something, a quarter on the very corner of a
            // shape, a quarter a hair's breadth (either way) from touching a shape.
            Vec2 at{uniform(-32, 32), uniform(-12, 12)};
            float radius = uniform(0.05f, 1.5f);
            LayerMask asked{static_cast<uint32_t>(1 + pick(31)) << 1};
            const Collider& someone = *colliders[static_cast<size_t>(pick(static_cast<int>(colliders.size())))];
            auto* fixture = vz::box2d::Access::fixture(someone);
            if (i % 4 == 1) {
                Vec2 near = someone.object().position().xy();
                at = {near.x + uniform(-4, 4), near.y + uniform(-4, 4)};
            }
            if (i % 4 == 2 && fixture && fixture->GetShape()->GetType() == b2Shape::e_polygon) {
                const auto& polygon = *static_cast<const b2PolygonShape*>(fixture->GetShape());
                b2Vec2 corner = b2Mul(fixture->GetBody()->GetTransform(), polygon.m_vertices[pick(polygon.m_count)]);
                at = {corner.x, corner.y};
                radius = 0.05f;
                asked = LayerMask{1u << someone.effectiveLayer()};
            }
            if (i % 4 == 3 && fixture) {
                // From a ten-millionth to a few thousandths, either way.
                const float hair = std::pow(10.0f, uniform(-7, -2.5f));
                at = aHairFrom(*fixture, radius, pick(2) == 0 ? hair : -hair);
                asked = LayerMask{1u << someone.effectiveLayer()};
            }
            bool answer = world.overlapCircle(at, radius, asked);
            b2CircleShape circle;
            circle.m_p.Set(at.x, at.y);
            circle.m_radius = radius;
            WorldOverlap reference(circle, asked, colliders);
            b2AABB box;
            box.lowerBound.Set(at.x - radius, at.y - radius);
            box.upperBound.Set(at.x + radius, at.y + radius);
            referenceOverlap(reference, box);
            EXPECT_EQ(answer, reference.found) << "probe at (" << at.x << ", " << at.y << ") radius " << radius
                                               << " layers " << asked.bits;
            found += answer;
        }
        return found;
    }

    /// Rays at random, long and short, each cast in the world and by Box2D over its whole broad phase.
    int compareRays(int count) {
        int met = 0;
        for (int i = 0; i < count; ++i) {
            Vec2 from{uniform(-32, 32), uniform(-12, 12)};
            if (i % 4 == 3) {  // from beside something, wherever it is
                Vec2 near = colliders[static_cast<size_t>(pick(static_cast<int>(colliders.size())))]->object().position().xy();
                from = {near.x + uniform(-3, 3), near.y + uniform(-3, 3)};
            }
            float angle = uniform(0, 6.2832f), length = i % 2 ? uniform(0.5f, 8) : 50;
            Vec2 direction{std::cos(angle), std::sin(angle)};
            LayerMask asked{static_cast<uint32_t>(1 + pick(31)) << 1};
            std::optional<RayHit> answer = world.raycast(from, direction, length, asked);
            WorldRay reference(asked, colliders);
            Vec2 to = from + direction * (length / direction.length());  // where the world puts the ray's end
            referenceRay(reference, b2Vec2(from.x, from.y), b2Vec2(to.x, to.y));
            EXPECT_EQ(answer.has_value(), reference.hit != nullptr) << "ray from (" << from.x << ", " << from.y << ")";
            if (!answer || !reference.hit) continue;
            ++met;
            EXPECT_EQ(answer->collider, reference.hit);
            EXPECT_EQ(answer->distance, reference.fraction * length);
            EXPECT_EQ(answer->point, Vec2(reference.point.x, reference.point.y));
        }
        return met;
    }

    std::mt19937 random;
    bool everyShape = false;  ///< the reference tests every shape rather than asking Box2D's broad phase
    std::vector<Object*> things, holders;
    std::vector<Collider*> colliders;
};

TEST_P(QueryEquivalence, ProbesAndRaysAnswerAsTheWholeWorldWould) {
    for (int i = 0; i < 80; ++i) addSomething(i);
    int found = 0, met = 0;
    for (int round = 0; round < 12; ++round) {
        steps(3);
        found += compareProbes(300);
        met += compareRays(100);
        stirThings();
        if (round % 3 == 0) addSomething(100 + round);
    }
    EXPECT_GT(found, 100) << "the probes should find something often enough to mean anything";
    EXPECT_GT(met, 100) << "the rays should meet something often enough to mean anything";
}

TEST_P(QueryEquivalence, ProbesAndRaysSeeShapesTurnedOnTheirBodyBeforeTheStep) {
    for (int i = 0; i < 80; ++i) addSomething(i);
    everyShape = true;
    int found = 0, met = 0;
    for (int round = 0; round < 12; ++round) {
        steps(3);
        stirThings();
        world.syncFromScene();  // fixtures turned and moved on their bodies, the broad phase not yet refitted
        found += compareProbes(300);
        met += compareRays(100);
    }
    EXPECT_GT(found, 100) << "the probes should find something often enough to mean anything";
    EXPECT_GT(met, 100) << "the rays should meet something often enough to mean anything";
}

INSTANTIATE_TEST_SUITE_P(Seeds, QueryEquivalence, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace vz::physics_test
