// World transforms: reparenting keeps the world pose, a negative x scale mirrors children.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/core/Object.h"

using vz::Object;
using vz::Vec3;

namespace {
// The tolerance absorbs float rounding from composing and inverting transforms, so the poses need
// not match to the bit.
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

// Two roots, one with a child, all at their default pose. The scene owns the objects; the pointers
// only borrow them and live as long as the Tree.
struct Tree {
    vz::Scene scene{"S", 0};
    Object* parent;
    Object* child;
    Object* other;
    Tree() {
        parent = &scene.addRoot(std::make_unique<Object>("parent"), nullptr);
        child = &parent->addChild(std::make_unique<Object>("child"));
        other = &scene.addRoot(std::make_unique<Object>("other"), nullptr);
    }
};
}  // namespace

TEST(Transform, ChildrenComposeTheParentsPositionRotationAndScale) {
    Tree t;
    t.parent->setLocalPosition({10, 5, 1});
    t.parent->setLocalRotation(90);
    t.parent->setLocalScale({2, 2, 1});
    t.child->setLocalPosition({1, 0, 2});
    // Scale, then rotation, then translation: (1, 0) scales to (2, 0), turns by 90 degrees to (0,
    // 2) and moves by (10, 5) to (10, 7). Depth adds up separately as 1 + 2 = 3.
    expectNear(t.child->position(), {10, 7, 3});
    EXPECT_NEAR(t.child->rotation(), 90, 1e-4);
    // Sets a world position under a turned and scaled parent, so the local position has to come
    // from the inverse of the parent's transform.
    t.child->setPosition({0, 0, 0});
    expectNear(t.child->position(), {0, 0, 0});
}

TEST(Transform, ANegativeXScaleMirrorsChildren) {
    Tree t;
    t.parent->setLocalPosition({3, 0, 0});
    t.child->setLocalPosition({1, 0.5f, 0});
    t.parent->setLocalScale({-1, 1, 1});
    // The child's local x of 1 is mirrored to -1 and added to the parent's 3, giving 2.
    expectNear(t.child->position(), {2, 0.5f, 0});
    EXPECT_LT(t.child->lossyScale().x, 0);
    EXPECT_NEAR(t.child->right().x, -1, 1e-5) << "a mirrored object faces left";
    // With the mirror undone the same local x gives 3 + 1 = 4, so the child's world position must
    // follow a parent's scale change made after it was last read.
    t.parent->setLocalScale({1, 1, 1});
    expectNear(t.child->position(), {4, 0.5f, 0});
}

// The pose given to the object that becomes the child's new parent.
struct ReparentCase {
    const char* what;
    Vec3 parentPosition;
    float parentRotation;
    Vec3 parentScale;
};

TEST(Transform, ReparentingKeepsTheWorldPose) {
    const ReparentCase cases[] = {
        {"moved parent", {5, -2, 0}, 0, {1, 1, 1}},
        {"rotated parent", {1, 1, 0}, 30, {1, 1, 1}},
        {"mirrored parent", {4, 0, 0}, 0, {-1, 1, 1}},
        {"scaled parent", {0, 3, 0}, 0, {2, 0.5f, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Tree t;
        t.other->setLocalPosition(c.parentPosition);
        t.other->setLocalRotation(c.parentRotation);
        t.other->setLocalScale(c.parentScale);
        t.child->setLocalPosition({-3, 2, 0});
        t.child->setLocalRotation(10);
        // The first parent sits at the default pose, so the world position here is (-3, 2, 0).
        // Under the moved parent at (5, -2) the local position has to become (-8, 4) to keep it;
        // under the scaled one it has to become (-1.5, -2).
        Vec3 before = t.child->position();
        float rotationBefore = t.child->rotation();
        t.child->setParent(t.other);
        EXPECT_EQ(t.child->parent(), t.other);
        expectNear(t.child->position(), before);
        EXPECT_NEAR(t.child->rotation(), rotationBefore, 1e-3);
        t.child->setParent(nullptr);
        EXPECT_EQ(t.child->parent(), nullptr);
        EXPECT_EQ(t.scene.findPath("child"), t.child) << "a detached object becomes a root of its scene";
        expectNear(t.child->position(), before);
    }
}

TEST(Transform, CodeMovesBumpThePoseVersionOfTheSubtree) {
    Tree t;
    // Versions are compared only as later against earlier. How far one rises per change is left
    // open, so code may bump it more than once.
    uint64_t child = t.child->poseVersion();
    t.parent->setLocalPosition({1, 0, 0});
    EXPECT_GT(t.child->poseVersion(), child) << "a child's body must follow its moved parent";
    uint64_t scale = t.child->scaleVersion();
    t.parent->setLocalScale({-1, 1, 1});
    EXPECT_GT(t.child->scaleVersion(), scale);
}

TEST(Transform, PathsFindChildrenAndParents) {
    Tree t;
    EXPECT_EQ(t.scene.findPath("parent/child"), t.child);
    // Goes up from the child to its parent and back down by name, so the lookup ends where it
    // started.
    EXPECT_EQ(t.child->findPath("../child"), t.child);
    EXPECT_EQ(t.scene.findPath("parent/nobody"), nullptr);
    // A refused setParent leaves the old parent in place; accepting either move here would close a
    // loop that a walk up the parents could not leave.
    t.child->setParent(t.child);
    EXPECT_EQ(t.child->parent(), t.parent) << "an object cannot be its own parent";
    t.parent->setParent(t.child);
    EXPECT_EQ(t.parent->parent(), nullptr) << "nor its child's child";
}

// A world rotation read back from a matrix is the angle atan2 gives, to the bit: an unturned
// object (the usual case, answered without atan2) reads a zero of the sign atan2 would give it,
// and one mirrored upside down reads a half turn.
TEST(Transform, RotationsReadBackAsAtan2GivesThem) {
    // The cases pair zero and negative zero with mirrored and uneven scales, because there the
    // sign of a zero decides between 0 and -0, or between a half turn one way and the other.
    struct Case {
        float degrees, scaleX, scaleY;
    } cases[] = {{0, 1, 1}, {-0.0f, 1, 1}, {0, -1, 1}, {0, 1, -1}, {0, 2, 0.5f}, {30, 1, 1}, {-90, 1, 1}, {180, 1, 1}, {-0.0f, -3, 2}};
    for (const Case& c : cases) {
        const vz::Affine2 m = vz::Affine2::trs({1, 2}, c.degrees, {c.scaleX, c.scaleY});
        const float expected = vz::radToDeg(std::atan2(-m.b, m.d));
        // Compares bit patterns because == treats 0.0 and -0.0 as equal and would hide a wrong
        // sign.
        EXPECT_EQ(std::bit_cast<uint32_t>(m.rotation()), std::bit_cast<uint32_t>(expected))
            << c.degrees << " degrees, scale " << c.scaleX << " " << c.scaleY << ": " << m.rotation() << " against " << expected;
    }
}
