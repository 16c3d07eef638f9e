// The shape check stands between content and the physics engine: what it lets through never
// stops the engine, and what would stop it is refused. A shape that Box2D cannot give a
// turning inertia aborts the process (an assertion), so every accepted case below is also put
// into a world, turned and stepped: this test would not finish if the check let one through.
#include <gtest/gtest.h>

#include "platform/physics/ShapeCheck.h"
#include "tests/platform/physics/PhysicsScene.h"

namespace vz::physics_test {
namespace {

struct Placement {
    float size;      // box side or circle radius
    float distance;  // from the body's origin, on the collider or on a child
};

TEST(ShapeCheck, WhatItAcceptsTheEngineTakesAndWhatItRefusesWouldStopIt) {
    const float sizes[] = {0.01f, 0.05f, 0.1f, 1, 4};
    const float distances[] = {0, 0.3f, 1, 5, 20, 40, 80, 150, 300, 1000};
    int accepted = 0, refused = 0;
    for (bool circle : {false, true})
        for (bool onChild : {false, true})
            for (float size : sizes)
                for (float distance : distances) {
                    SCOPED_TRACE(std::string(circle ? "circle " : "box ") + std::to_string(size) + " at " +
                                 std::to_string(distance) + (onChild ? " on a child" : ""));
                    PhysicsScene scene;
                    Object& rock = scene.root("Rock", {0, 5});
                    Object& holder = onChild ? scene.child(rock, "part", {distance, 0}) : rock;
                    const Vec2 offset = onChild ? Vec2{0, 0} : Vec2{distance, 0};
                    Collider& c = holder.addCollider();
                    c.setShape(circle ? ShapeKind::Circle : ShapeKind::Box);
                    c.setSize({size, size});
                    c.setRadius(size);
                    c.setOffset(offset);
                    c.setDensity(1);
                    Body& body = rock.addBody();
                    body.setType(BodyType::Dynamic);
                    const std::string problem = colliderShapeProblem(c);
                    if (!problem.empty()) {
                        ++refused;
                        EXPECT_NE(problem.find("too small for its distance"), std::string::npos) << problem;
                        continue;
                    }
                    ++accepted;
                    scene.world.addBody(body);
                    scene.world.addCollider(c);
                    body.setMass(3);
                    body.setFreezeRotation(true);
                    body.setFreezeRotation(false);
                    body.setAngularVelocity(90);
                    scene.steps(3);
                }
    EXPECT_GT(accepted, 0);
    EXPECT_GT(refused, 0);
    // The cases that stopped the game are refused; shapes like the game's own pass.
    auto problemOf = [](Placement p) {
        PhysicsScene scene;
        Object& rock = scene.root("Rock");
        rock.addBody().setType(BodyType::Dynamic);
        Collider& c = rock.addCollider();
        c.setSize({p.size, p.size});
        c.setOffset({p.distance, 0});
        c.setDensity(1);
        return colliderShapeProblem(c);
    };
    for (Placement stopped : {Placement{0.1f, 300}, Placement{0.05f, 80}})
        EXPECT_NE(problemOf(stopped), "") << stopped.size << " at " << stopped.distance;
    for (Placement ordinary : {Placement{0.1f, 1}, Placement{1, 20}, Placement{4, 150}, Placement{0.05f, 0.3f}})
        EXPECT_EQ(problemOf(ordinary), "") << ordinary.size << " at " << ordinary.distance;
}

TEST(ShapeCheck, TriggersAndCollidersWithoutABodyWeighNothingAndPass) {
    PhysicsScene scene;
    Object& far = scene.root("Far");
    Collider& ground = far.addCollider();
    ground.setSize({0.1f, 0.1f});
    ground.setOffset({300, 0});
    EXPECT_EQ(colliderShapeProblem(ground), "") << "a static collider has no inertia to lose";
    far.addBody().setType(BodyType::Dynamic);
    ground.setTrigger(true);
    EXPECT_EQ(colliderShapeProblem(ground), "") << "a trigger weighs nothing";
    ground.setTrigger(false);
    EXPECT_NE(colliderShapeProblem(ground), "");
}

}  // namespace
}  // namespace vz::physics_test
