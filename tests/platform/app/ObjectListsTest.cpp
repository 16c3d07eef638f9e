// The engine runs behaviours and draws from ordered lists it keeps between changes; whatever
// changes mid-frame (spawns, destroys, activation, reparenting, objects made persistent), the
// order and the objects taken must be those a walk of the whole tree gives.
#include <functional>
#include <map>
#include <set>

#include "platform/core/Components.h"
#include "platform/render/Renderer.h"
#include "tests/platform/app/EngineFixture.h"

namespace vztest {
namespace {

bool activeByWalk(const vz::Object& object) {
    for (const vz::Object* o = &object; o; o = o->parent())
        if (!o->activeSelf() || o->destroyed()) return false;
    return true;
}

std::string labelOf(const vz::Behaviour& b) {
    if (auto* r = dynamic_cast<const Recorder*>(&b)) return r->label;
    return b.typeInfo().name;
}

/// These behaviours watch the engine's own lists, which behaviours of the game cannot reach.
vz::Engine& wholeEngine(const vz::Behaviour& b) { return static_cast<vz::Engine&>(b.engine()); }

/// One frame's pass: what a walk of the tree found to run at its start, and which of those
/// were still active and not destroyed when their turn came.
struct Pass {
    std::vector<const vz::Behaviour*> walked;
    std::vector<std::string> expected;
};
std::vector<Pass>& passes() {
    static std::vector<Pass> list;
    return list;
}

/// First in tree order: takes the frame's run order by walking the tree, before anything changes.
class Witness : public vz::Behaviour {
    VZ_BEHAVIOUR(Witness)
public:
    void onFrame() override {
        Pass pass;
        wholeEngine(*this).visitLoaded([&](vz::Object& o) {
            if (!activeByWalk(o)) return;
            for (auto& b : o.behaviours())
                if (b->started() && b->enabled()) pass.walked.push_back(b.get());
        });
        passes().push_back(pass);
        hookLog().push_back("Witness:frame");
    }
};
const vz::TypeInfo& Witness::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Witness>("Witness").build();
    return info;
}

/// Changes the tree in its frame hook, one change (or a few) per frame, as the game's behaviours do.
class Shaker : public vz::Behaviour {
    VZ_BEHAVIOUR(Shaker)
public:
    static std::map<int, std::function<void(vz::Engine&)>>& script() {
        static std::map<int, std::function<void(vz::Engine&)>> changes;
        return changes;
    }
    void onFrame() override {
        hookLog().push_back("Shaker:frame");
        if (auto it = script().find(frame_++); it != script().end()) it->second(wholeEngine(*this));
        // The ones before this hook ran already; the rest run if they are still active now.
        Pass& pass = passes().back();
        bool after = false;
        for (const vz::Behaviour* b : pass.walked) {
            if (after && !(b->isActive() && !b->object().destroyed())) continue;
            pass.expected.push_back(labelOf(*b));
            if (b == this) after = true;
        }
    }

private:
    int frame_ = 0;
};
const vz::TypeInfo& Shaker::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Shaker>("Shaker").build();
    return info;
}

class ObjectLists : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        passes().clear();
        Shaker::script().clear();
        registry.add(Witness::type());
        registry.add(Shaker::type());
    }
    /// The frame hooks of the last frame, in the order they ran.
    std::vector<std::string> lastFrameHooks(size_t logStart) const {
        std::vector<std::string> ran;
        for (size_t i = logStart; i < hookLog().size(); ++i) {
            const std::string& entry = hookLog()[i];
            if (entry.size() > 6 && entry.ends_with(":frame")) ran.push_back(entry.substr(0, entry.size() - 6));
        }
        return ran;
    }
    void expectActiveStatesAsWalked(const std::string& when) {
        engine->visitLoaded([&](vz::Object& o) {
            EXPECT_EQ(o.activeInHierarchy(), activeByWalk(o)) << when << ": " << o.name();
        });
    }
};

TEST_F(ObjectLists, BehavioursRunInTreeOrderThroughSpawnsDestroysActivationAndMoves) {
    content.buildOrder({"S"});
    content.templ("T", R"({"name": "T", "behaviours": [{"type": "Recorder", "label": "t"}],
                           "children": [{"name": "TKid", "behaviours": [{"type": "Recorder", "label": "tk"}]}]})");
    content.scene("S", R"([
        {"name": "Witness", "behaviours": [{"type": "Witness"}]},
        {"name": "A", "behaviours": [{"type": "Recorder", "label": "a"}], "children": [
            {"name": "A1", "behaviours": [{"type": "Recorder", "label": "a1"}]},
            {"name": "A2", "behaviours": [{"type": "Recorder", "label": "a2"}],
             "children": [{"name": "A2x", "behaviours": [{"type": "Recorder", "label": "a2x"}]}]}]},
        {"name": "B", "behaviours": [{"type": "Recorder", "label": "b"}, {"type": "Recorder", "label": "b2"}]},
        {"name": "Shaker", "behaviours": [{"type": "Shaker"}]},
        {"name": "C", "behaviours": [{"type": "Recorder", "label": "c"}],
         "children": [{"name": "C1", "behaviours": [{"type": "Recorder", "label": "c1"}]}]},
        {"name": "P", "behaviours": [{"type": "Recorder", "label": "p"}]}])");
    auto& s = Shaker::script();
    s[1] = [](vz::Engine& e) {
        e.find("C")->setActive(false);  // after the shaker: c and c1 miss this frame
        e.spawn("T", {0, 0, 0}, 0);     // runs from the next frame, after C
    };
    s[2] = [](vz::Engine& e) {
        e.find("C")->setActive(true);
        e.destroy(*e.find("A2"));
        e.find("T")->setActive(false);
    };
    s[3] = [](vz::Engine& e) {
        e.find("T")->setActive(true);
        e.find("C1")->setParent(e.find("A"));  // still runs this frame in its old place
    };
    s[4] = [](vz::Engine& e) { e.markPersistent(*e.find("B")); };
    s[5] = [](vz::Engine& e) {
        e.find("A")->setActive(false);
        e.destroy(*e.find("TKid"));
        e.find("P")->behaviour<Recorder>()->setEnabled(false);
    };
    s[6] = [](vz::Engine& e) {
        e.find("A")->setActive(true);
        e.find("P")->behaviour<Recorder>()->setEnabled(true);
        e.find("C")->setParent(e.find("T"));
        vz::Object* late = e.spawn("T", {0, 0, 0}, 0);
        late->setActive(false);
        late->setActive(true);
    };
    start();
    engine->markPersistent(*engine->find("P"));

    std::vector<std::vector<std::string>> seen;
    for (int frame = 0; frame < 9; ++frame) {
        size_t logStart = hookLog().size();
        frames(1);
        ASSERT_EQ(passes().size(), static_cast<size_t>(frame + 1));
        std::string when = "frame " + std::to_string(frame);
        EXPECT_EQ(lastFrameHooks(logStart), passes().back().expected) << when;
        expectActiveStatesAsWalked(when);
        seen.push_back(lastFrameHooks(logStart));
    }
    // A few of those frames spelled out, so the walk itself is checked too.
    using L = std::vector<std::string>;
    EXPECT_EQ(seen[0], (L{"Witness", "a", "a1", "a2", "a2x", "b", "b2", "Shaker", "c", "c1", "p"}));
    EXPECT_EQ(seen[1], (L{"Witness", "a", "a1", "a2", "a2x", "b", "b2", "Shaker", "p"}));
    EXPECT_EQ(seen[3], (L{"Witness", "a", "a1", "b", "b2", "Shaker", "c", "c1", "p"}));
    EXPECT_EQ(seen[5], (L{"Witness", "a", "a1", "c1", "Shaker", "c", "t", "tk", "b", "b2"}));
    EXPECT_EQ(seen[6], (L{"Witness", "Shaker", "c", "t", "b", "b2"}));
    EXPECT_EQ(seen[7], (L{"Witness", "a", "a1", "c1", "Shaker", "t", "c", "t", "tk", "p", "b", "b2"}));
}

TEST_F(ObjectLists, SpritesAreDrawnInTreeOrderThroughTheSameChanges) {
    setenv("SDL_VIDEODRIVER", "dummy", /*overwrite=*/0);
    content.buildOrder({"S"});
    auto square = [](const std::string& name, const std::string& fill, const std::string& more = "") {
        return R"({"name": ")" + name + R"(", "sprite": {"size": [4, 4], "fill": )" + fill + "}" + more + "}";
    };
    content.templ("T", square("T", "[1, 1, 1, 1]"));
    content.scene("S", "[" + std::string(R"({"name": "Camera", "camera": {"height": 10}},)") +
                           square("Red", "[1, 0, 0, 1]", R"(, "children": [)" + square("Green", "[0, 1, 0, 1]") + "]") + "," +
                           square("Blue", "[0, 0, 1, 1]") + "," + square("Yellow", "[1, 1, 0, 1]") +
                           "]");
    start();
    auto offscreen = vz::Renderer::createOffscreen();
    // The topmost square at the centre is the last active one with a sprite in a walk of the tree.
    auto drawnOnTop = [&] {
        frames(1);
        engine->renderWith(offscreen.get());
        vz::FramePixels frame;
        std::string error;
        EXPECT_TRUE(offscreen->readLastFrame(frame, &error)) << error;
        return frame.at(640, 360);
    };
    auto lastByWalk = [&] {
        vz::Object* last = nullptr;
        engine->visitLoaded([&](vz::Object& o) {
            if (activeByWalk(o) && o.sprite()) last = &o;
        });
        vz::Color c = last->sprite()->fill;
        return vz::Rgba8{static_cast<uint8_t>(c.r * 255), static_cast<uint8_t>(c.g * 255), static_cast<uint8_t>(c.b * 255), 255};
    };
    std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"as built", [] {}},
        {"the last one deactivated", [&] { engine->find("Yellow")->setActive(false); }},
        {"a child moved to the end", [&] { engine->find("Green")->setParent(nullptr); }},
        {"a copy spawned", [&] { engine->spawn("T", {0, 0, 0}, 0); }},
        {"the first one made persistent", [&] { engine->markPersistent(*engine->find("Red")); }},
        {"the persistent one deactivated", [&] { engine->find("Red")->setActive(false); }},
        {"the copy destroyed", [&] {
             engine->find("Red")->setActive(true);
             engine->find("Red")->setActive(false);
             engine->destroy(*engine->find("T"));
         }},
        {"moved under another", [&] { engine->find("Blue")->setParent(engine->find("Green")); }},
    };
    std::vector<vz::Rgba8> tops;
    for (auto& [what, change] : changes) {
        change();
        vz::Rgba8 top = drawnOnTop();
        vz::Rgba8 expected = lastByWalk();
        EXPECT_EQ(top, expected) << what << ": drawn " << int(top.r) << "," << int(top.g) << "," << int(top.b);
        tops.push_back(top);
    }
    EXPECT_EQ(tops[0], (vz::Rgba8{255, 255, 0, 255})) << "the last in the tree is drawn on top";
    EXPECT_EQ(tops[4], (vz::Rgba8{255, 0, 0, 255})) << "persistent objects come after the scene's";
    EXPECT_EQ(tops[7], (vz::Rgba8{0, 0, 255, 255}));
}

// A clip with no transitions follows the engine's animator passes instead of being ticked; it
// must keep the time one ticked at every pass while its object is active keeps (its twin,
// whose never-firing transition keeps it ticked), through switches on and off, a parent's
// switch, starting under a switched-off parent, a move under one, being made persistent, a
// spawn and a pause.
TEST_F(ObjectLists, AClipFollowingThePassesKeepsTheTimeOfOneTickedThroughTheSameChanges) {
    const std::string clip = R"("states": [{"name": "s", "frames": ["f0", "f1", "f2", "f3", "f4"], "fps": 7}])";
    const std::string follower = R"({"initial": "s", )" + clip + "}";
    const std::string ticked =
        R"({"flags": ["never"], "initial": "s", )" + clip + R"(, "transitions": [{"from": "s", "to": "s", "when": {"never": true}}]})";
    auto pair = [&](const std::string& name, const std::string& more = "") {
        return R"({"name": ")" + name + R"(", "animator": )" + follower + R"(, "children": [{"name": ")" + name +
               R"(Twin", "animator": )" + ticked + "}" + more + "]}";
    };
    content.buildOrder({"S"});
    content.templ("Spawned", pair("Spawned"));
    content.scene("S", "[" + std::string(R"({"name": "Witness", "behaviours": [{"type": "Witness"}]},)") +
                           R"({"name": "Shaker", "behaviours": [{"type": "Shaker"}]},)" + pair("A") + "," +
                           pair("B") + "," + R"({"name": "Holder", "children": [)" + pair("C") + "]}," +
                           R"({"name": "Off", "active": false, "children": [)" + pair("D") + "]}]");
    auto& s = Shaker::script();
    s[3] = [](vz::Engine& e) { e.find("A")->setActive(false); };
    s[11] = [](vz::Engine& e) {
        e.find("A")->setActive(true);
        e.find("Holder")->setActive(false);
        e.spawn("Spawned", {0, 0, 0}, 0);
    };
    s[19] = [](vz::Engine& e) { e.find("B")->setParent(e.find("Off")); };
    s[26] = [](vz::Engine& e) {
        e.find("Holder")->setActive(true);
        e.markPersistent(*e.find("A"));
        e.time().setTimeScale(0);
    };
    s[31] = [](vz::Engine& e) {
        e.time().setTimeScale(1);
        e.find("Off")->setActive(true);
        e.find("Spawned")->setActive(false);
    };
    s[40] = [](vz::Engine& e) { e.find("Spawned")->setActive(true); };
    start();
    ASSERT_TRUE(engine->find("A")->animator()->followsClock());
    ASSERT_FALSE(engine->find("ATwin")->animator()->followsClock());
    const std::vector<std::string> names = {"A", "B", "C", "D", "Spawned"};
    std::map<std::string, std::vector<std::string>> shown;
    // Looked at now and then only, so the followers run through many passes at a time.
    int ran = 0;
    for (int frame : {2, 9, 17, 25, 30, 38, 47, 60}) {
        frames(frame - ran);
        ran = frame;
        for (const std::string& name : names) {
            vz::Object* o = engine->find(name);
            if (!o) continue;
            vz::Object* twin = o->child(name + "Twin");
            ASSERT_NE(twin, nullptr) << name;
            EXPECT_EQ(o->animator()->currentFrame(), twin->animator()->currentFrame()) << name << " at frame " << frame;
            shown[name].push_back(o->animator()->currentFrame());
        }
    }
    for (const std::string& name : names)
        EXPECT_GT(std::set<std::string>(shown[name].begin(), shown[name].end()).size(), 2u) << name << ": the clip moves";
}

}  // namespace
}  // namespace vztest
