// An object whose destruction was asked for meets nothing more: not in the later physics
// steps of the same frame, and not through a trigger the collector switches on meanwhile.
#include "EngineFixture.h"

#include "platform/physics/Collider.h"

using namespace vztest;

namespace {

/// Takes what it touches, like the player's pickup rule, and swaps to its other trigger as the
/// player does on entering water.
class Collector : public vz::Behaviour {
    VZ_BEHAVIOUR(Collector)
public:
    std::string swapTo;  ///< sibling whose collider is switched on (and this one's off) on a pickup
    int taken = 0;

    void onTriggerEnter(vz::Collider& other) override {
        if (other.object().tag() != "Trofeu") return;
        ++taken;
        engine().destroy(other.object());
        if (swapTo.empty()) return;
        object().colliders()[0]->setEnabled(false);
        object().parent()->child(swapTo)->colliders()[0]->setEnabled(true);
    }
};

const vz::TypeInfo& Collector::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Collector>("Collector")
                                         .field("swapTo", &Collector::swapTo)
                                         .state("taken", &Collector::taken)
                                         .build();
    return info;
}

class LeavingObjects : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        registry.add(Collector::type());
        content.buildOrder({"S"});
        content.scene("S", R"([
            {"name": "Dono", "position": [0, 5]},
            {"name": "Trofeu", "tag": "Trofeu", "layer": "Pickup", "position": [0, 5],
             "colliders": [{"circle": 0.3, "trigger": true}], "behaviours": [{"type": "Recorder", "label": "trofeu"}]},
            {"name": "jogador", "position": [0, 5], "body": {"type": "dynamic", "gravityScale": 0},
             "children": [
               {"name": "Trigger", "layer": "PlayerTrigger", "colliders": [{"box": [1, 1], "trigger": true}],
                "behaviours": [{"type": "Collector", "swapTo": "TriggerAgua"}]},
               {"name": "TriggerAgua", "layer": "PlayerTrigger", "colliders": [{"box": [1.5, 1], "trigger": true, "enabled": false}],
                "behaviours": [{"type": "Collector"}]},
               {"name": "Outro", "layer": "PlayerTrigger", "active": false, "colliders": [{"box": [1, 1], "trigger": true}],
                "behaviours": [{"type": "Collector"}]}]}])");
        start();
    }
    int taken(const std::string& name) { return engine->find(name)->behaviour<Collector>()->taken; }
    /// With the trophy on its way out, a frame of two steps in which another trigger comes on over it.
    void expectTheTrophyMeetsNothing() {
        engine->find("Outro")->setActive(true);
        engine->runFrame(2.0 / 60);
        EXPECT_EQ(taken("Trigger") + taken("Outro"), 0);
        EXPECT_EQ(logCount("trofeu:triggerEnter:Trigger"), 0u);
        EXPECT_EQ(logCount("trofeu:triggerEnter:Outro"), 0u);
    }
};

}  // namespace

TEST_F(LeavingObjects, APickupCountsOnceAcrossTheTriggerSwapInTheSameFrame) {
    engine->runFrame(2.0 / 60);  // two physics steps: the swap happens in the first
    EXPECT_EQ(taken("Trigger"), 1);
    EXPECT_EQ(taken("TriggerAgua"), 0) << "the trigger switched on meets a pickup already taken";
    EXPECT_EQ(logCount("trofeu:triggerEnter:Trigger"), 1u) << "both sides of the first contact still hear of it";
    EXPECT_EQ(logCount("trofeu:triggerEnter:TriggerAgua"), 0u);
    EXPECT_EQ(engine->find("Trofeu"), nullptr) << "gone at the end of the frame";
}

TEST_F(LeavingObjects, AnObjectWhoseDestructionWasAskedForMeetsNothingInLaterSteps) {
    engine->destroy(*engine->find("Trofeu"));
    expectTheTrophyMeetsNothing();
}

// The old man's cane: what hangs from an object on its way out is leaving too, so the cane
// of an old man defeated in this frame hurts no one in its later steps.
TEST_F(LeavingObjects, WhatHangsFromAnObjectOnItsWayOutMeetsNothingEither) {
    engine->find("Trofeu")->setParent(engine->find("Dono"));
    engine->destroy(*engine->find("Dono"));
    expectTheTrophyMeetsNothing();
}
