#pragma once
// A small scene of objects on one physics world, built in code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Layers.h"
#include "platform/core/Object.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/support/ObjectTestAccess.h"

namespace vz::physics_test {

constexpr float kStep = 1.0f / 60.0f;

class PhysicsScene {
public:
    explicit PhysicsScene(Vec2 gravity = {0, 0}) : world(layers, gravity) {}

    Object& root(const char* name, Vec2 at = {0, 0}) {
        Object& o = scene.addRoot(std::make_unique<Object>(name), nullptr);
        o.setPosition({at.x, at.y, 0});
        return o;
    }
    Object& child(Object& parent, const char* name, Vec2 local = {0, 0}) {
        Object& o = parent.addChild(std::make_unique<Object>(name));
        o.setLocalPosition({local.x, local.y, 0});
        return o;
    }
    Body& body(Object& o, BodyType type = BodyType::Dynamic) {
        Body& b = o.addBody();
        b.setType(type);
        world.addBody(b);
        return b;
    }
    Collider& box(Object& o, Vec2 size = {1, 1}, bool trigger = false) {
        Collider& c = o.addCollider();
        c.setSize(size);
        c.setTrigger(trigger);
        world.addCollider(c);
        return c;
    }
    Collider& circle(Object& o, float radius, Vec2 offset = {0, 0}) {
        Collider& c = o.addCollider();
        c.setShape(ShapeKind::Circle);
        c.setRadius(radius);
        c.setOffset(offset);
        world.addCollider(c);
        return c;
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step(kStep);
    }
    /// Removes a root object or a child and everything it owns, as the end of a frame does.
    void destroy(Object& o) {
        std::unique_ptr<Object> owned = o.parent() ? ObjectTestAccess::detachChild(*o.parent(), o) : scene.detachRoot(o);
        owned.reset();
    }

    // Declared in this order so objects leave the world before it goes.
    LayerTable layers;
    PhysicsWorld world;
    Scene scene{"test", 0};
};

/// "TriggerEnter self=Zone other=Mover"; a destroyed owner reads "<gone>".
inline std::string describe(const ContactEvent& e) {
    static const char* kinds[] = {"TriggerEnter", "TriggerExit", "CollisionEnter", "CollisionExit"};
    auto name = [](const Life& life) { return life && life->object ? life->object->name() : std::string("<gone>"); };
    return std::string(kinds[static_cast<int>(e.kind)]) + " self=" + name(e.selfLife) + " other=" + name(e.otherLife);
}

inline std::vector<std::string> describe(const std::vector<ContactEvent>& events) {
    std::vector<std::string> out;
    for (auto& e : events) out.push_back(describe(e));
    return out;
}

}  // namespace vz::physics_test
