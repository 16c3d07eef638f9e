// A scene's ordered lists and each object's cached active state stay what a walk of the tree
// gives, through every kind of change the game makes to a tree while it runs.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/core/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Components.h"
#include "platform/core/Fields.h"
#include "platform/core/Object.h"
#include "tests/support/ObjectTestAccess.h"

using vz::Object;
using vz::Scene;

namespace {

// Carries no logic of its own; it only gives objects a real behaviour for the scene's behaviour
// list to hold.
class Probe : public vz::Behaviour {
    VZ_BEHAVIOUR(Probe)
};

const vz::TypeInfo& Probe::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Probe>("Probe").build();
    return info;
}

/// The active state as the parent chain gives it.
bool activeByWalk(const Object& object) {
    // The walk starts at the object itself, so its own flag counts as much as its ancestors'.
    // Nothing is cached here, which is what makes the result fit to judge activeInHierarchy().
    for (const Object* o = &object; o; o = o->parent())
        if (!o->activeSelf() || o->destroyed()) return false;
    return true;
}

/// What each list must hold: a walk of the tree, in its order.
vz::SceneIndex indexByWalk(Scene& scene) {
    vz::SceneIndex expected;
    // Entries are appended in visit order and the lists are later compared as vectors, so an index
    // with the right members in the wrong order still fails.
    scene.visit([&](Object& o) {
        for (auto& b : o.behaviours()) expected.behaviours.push_back(b.get());
        if (o.audio()) expected.audio.push_back(&o);
        if (o.camera()) expected.cameras.push_back(&o);
        // One test covers all three components, so an object with both a sprite and tiles must
        // appear once in the drawn list, not twice.
        if (o.ui() || o.tiles() || o.sprite()) expected.drawn.push_back(&o);
        if (o.ui()) expected.ui.push_back(&o);
        // A button without a ui component is left out: kind 128 alone yields no entry, while kind
        // 132 (128 + 4) yields one in both ui and buttons.
        if (o.ui() && o.button()) expected.buttons.push_back(&o);
    });
    return expected;
}

std::vector<Object*> objectsOf(Scene& scene) {
    std::vector<Object*> all;
    scene.visit([&](Object& o) { all.push_back(&o); });
    return all;
}

// Compares the scene's own index with a fresh walk, then checks every object's active state the
// same way. The text in `when` names the step that broke them.
void expectAsWalked(Scene& scene, const std::string& when) {
    vz::SceneIndex expected = indexByWalk(scene);
    const vz::SceneIndex& index = scene.index();
    EXPECT_EQ(index.behaviours, expected.behaviours) << when;
    EXPECT_EQ(index.audio, expected.audio) << when;
    EXPECT_EQ(index.cameras, expected.cameras) << when;
    EXPECT_EQ(index.drawn, expected.drawn) << when;
    EXPECT_EQ(index.ui, expected.ui) << when;
    EXPECT_EQ(index.buttons, expected.buttons) << when;
    for (Object* o : objectsOf(scene)) EXPECT_EQ(o->activeInHierarchy(), activeByWalk(*o)) << when << ": " << o->name();
}

/// A new object with a few components picked by `kind`.
std::unique_ptr<Object> makeObject(int serial, unsigned kind) {
    // Each of the low eight bits of `kind` adds one component and higher bits are ignored, so a
    // raw random number will do. Kind 65 (64 + 1) gives an object two Probes, which checks that
    // several behaviours on one object keep their order.
    auto o = std::make_unique<Object>("o" + std::to_string(serial));
    if (kind & 1) o->addBehaviour(std::make_unique<Probe>());
    if (kind & 2) o->addSprite();
    if (kind & 4) o->addUi();
    if (kind & 8) o->addAudio();
    if (kind & 16) o->addCamera();
    if (kind & 32) o->addTiles();
    if (kind & 64) o->addBehaviour(std::make_unique<Probe>());
    if (kind & 128) o->addButton();
    return o;
}

/// Destroys as the engine does: marked, then taken out of the tree and freed.
void destroy(Object& o) {
    // The mark goes on while the object is still in its tree. The detach call then hands back
    // ownership, and `owned` frees the object and its subtree on return, so the caller's reference
    // is dead afterwards.
    vz::ObjectTestAccess::markDestroyed(o);
    std::unique_ptr<Object> owned =
        o.parent() ? vz::ObjectTestAccess::detachChild(*o.parent(), o) : o.scene()->detachRoot(o);
}

}  // namespace

TEST(SceneIndex, ListsAndActiveStatesFollowEveryChangeToTheTree) {
    Scene scene("S", 0), persistent("Persistent", -1);
    // The fixed seed makes a failing step repeatable. Choices use the raw generator with a modulo
    // because the standard fixes mt19937's output but not that of its distributions.
    std::mt19937 random(20261224);
    int serial = 0;
    for (int i = 0; i < 4; ++i) scene.addRoot(makeObject(serial++, random()), nullptr);
    // Gathers the objects anew on every call, since an earlier step may have freed or moved any of
    // them. It returns null for an empty scene, so each case checks before use.
    auto pick = [&](Scene& from) -> Object* {
        auto all = objectsOf(from);
        return all.empty() ? nullptr : all[random() % all.size()];
    };
    for (int step = 0; step < 600; ++step) {
        std::string when = "step " + std::to_string(step);
        // Read the lists now and then, so changes land both on known and on stale lists.
        if (random() % 3 == 0) scene.index(), persistent.index();
        Scene& in = random() % 4 == 0 ? persistent : scene;
        Object* at = pick(in);
        switch (random() % 8) {
            case 0: in.addRoot(makeObject(serial++, random()), nullptr); when += ": a new root"; break;
            case 1:
                if (at) at->addChild(makeObject(serial++, random()));
                when += ": a new child";
                break;
            case 2:
            case 3:
                if (at) at->setActive(!at->activeSelf());
                when += ": (de)activated";
                break;
            case 4:
                // The target may lie in the other scene, which moves a whole subtree between two
                // indexes. It may also be the object itself or one of its descendants, a move that
                // setParent refuses.
                if (Object* to = pick(random() % 2 ? scene : persistent); at && to) at->setParent(to);
                when += ": reparented";
                break;
            case 5:
                if (at && at->parent()) at->setParent(nullptr);
                when += ": made a root";
                break;
            case 6:
                // The size test stops destruction once three or fewer objects remain, though
                // destroying a root can still take many at once. `at` dangles after this call and
                // is not used again in the step.
                if (at && objectsOf(in).size() > 3) destroy(*at);
                when += ": destroyed";
                break;
            case 7:
                if (at && !at->parent() && &in == &scene) persistent.addRoot(scene.detachRoot(*at), nullptr);
                when += ": made persistent";
                break;
        }
        // Both scenes are checked whichever one was changed, because a move between them alters
        // two sets of lists.
        expectAsWalked(scene, when + " (scene)");
        expectAsWalked(persistent, when + " (persistent)");
        // Stops at the first bad step, since later steps would mostly repeat the same mismatch.
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GT(objectsOf(scene).size() + objectsOf(persistent).size(), 20u) << "the trees grew";
}

TEST(SceneIndex, AnObjectIsActiveOnlyWhileItAndEveryParentAreActive) {
    Scene scene("S", 0);
    Object& root = scene.addRoot(std::make_unique<Object>("root"), nullptr);
    Object& mid = root.addChild(std::make_unique<Object>("mid"));
    Object& leaf = mid.addChild(std::make_unique<Object>("leaf"));
    mid.setActive(false);
    EXPECT_TRUE(root.activeInHierarchy());
    EXPECT_FALSE(leaf.activeInHierarchy());
    // The leaf's own flag is never touched in this test; only its place in the tree and its
    // ancestors' state change the answer.
    leaf.setParent(&root);
    EXPECT_TRUE(leaf.activeInHierarchy()) << "moved out from under the inactive parent";
    leaf.setParent(&mid);
    EXPECT_FALSE(leaf.activeInHierarchy());
    mid.setActive(true);
    EXPECT_TRUE(leaf.activeInHierarchy());
    vz::ObjectTestAccess::markDestroyed(root);
    EXPECT_FALSE(leaf.activeInHierarchy()) << "a destroyed tree is inactive";
}
