// Contacts reach the behaviours of both colliders' own objects; UI buttons answer fingers.
#include "EngineFixture.h"

#include "platform/core/Components.h"
#include "platform/physics/Collider.h"

using namespace vztest;

// Each Recorder logs its label, the hook and the name of the other object, so a contact shows up
// as two entries, one from either side. The counts are exact: a hook that ran again on every frame
// of a lasting contact would fail.
TEST_F(EngineTest, TriggerAndCollisionHooksRunOnBothObjectsAndExitOnDisabling) {
    content.buildOrder({"S"});
    content.scene("S", R"([
        {"name": "Ground", "layer": "Ground", "position": [0, -1], "colliders": [{"box": [20, 1]}],
         "behaviours": [{"type": "Recorder", "label": "ground"}]},
        {"name": "Zone", "layer": "Pickup", "position": [0, 1], "colliders": [{"box": [2, 2], "trigger": true}],
         "behaviours": [{"type": "Recorder", "label": "zone"}]},
        {"name": "Ball", "layer": "Player", "position": [0, 4], "body": {"type": "dynamic", "freezeRotation": true},
         "colliders": [{"box": [0.5, 0.5]}], "behaviours": [{"type": "Recorder", "label": "ball"}],
         "children": [{"name": "Feeler", "colliders": [{"circle": 0.2, "trigger": true}]}]}])");
    start();
    // Time enough for the ball to fall into the zone and come to rest on the ground before
    // anything is checked.
    frames(120);
    EXPECT_EQ(logCount("ball:triggerEnter:Zone"), 1u);
    EXPECT_EQ(logCount("zone:triggerEnter:Ball"), 1u);
    EXPECT_EQ(logCount("ball:collisionEnter:Ground"), 1u);
    EXPECT_EQ(logCount("ground:collisionEnter:Ball"), 1u);
    EXPECT_EQ(logCount("ball:triggerEnter:Feeler"), 0u) << "a child's collider reports to the child only";
    EXPECT_EQ(logCount("ball:triggerExit:Zone"), 0u) << "the ball rests inside the zone";

    // Nothing moves here, so the exit comes from switching the collider off. It reaches both
    // objects, including the one whose collider was disabled, after one more frame.
    engine->find("Zone")->colliders()[0]->setEnabled(false);
    frames(1);
    EXPECT_EQ(logCount("ball:triggerExit:Zone"), 1u);
    EXPECT_EQ(logCount("zone:triggerExit:Ball"), 1u);
    engine->find("Ball")->setActive(false);
    frames(1);
    EXPECT_EQ(logCount("ground:collisionExit:Ball"), 1u);
}

// The pings tell the events apart. Left pings itself on press and on release, but its click pings
// Right, so a rise on Right after its own press can only be a click on Left. The touch points fit
// a screen of 1280 by 720: Right, anchored at the far corner with an offset of -100 both ways, is
// at 1180, 620.
TEST_F(EngineTest, ButtonsAnswerPressReleaseAndClickWithSeveralFingersAtOnce) {
    content.buildOrder({"S"});
    content.scene("S", R"([
        {"name": "Left", "ui": {"anchor": [0, 1], "offset": [100, -100], "size": [100, 100]},
         "button": {"onPress": ["Left:Ping"], "onRelease": ["Left:Ping"], "onClick": ["Right:Ping"]},
         "behaviours": [{"type": "Recorder", "label": "left"}]},
        {"name": "Right", "ui": {"anchor": [1, 1], "offset": [-100, -100], "size": [100, 100]},
         "button": {"onPress": ["Right:Ping"]}, "behaviours": [{"type": "Recorder", "label": "right"}]}])");
    start();
    engine->runFrame(1.0 / 60, [](vz::Input& in) {
        in.fingerDown(1, 100, 620);   // on Left
        in.fingerDown(2, 1180, 620);  // on Right, at the same time
        in.fingerDown(3, 640, 360);   // on nothing
    });
    EXPECT_EQ(recorder("Left")->pings, 1);
    EXPECT_EQ(recorder("Right")->pings, 1);
    EXPECT_TRUE(engine->find("Left")->button()->pressed());
    // Finger 1 leaves the button and lifts within the same frame. The release still counts, taking
    // Left from one ping to two, but no click follows, so Right stays at one.
    engine->runFrame(1.0 / 60, [](vz::Input& in) { in.fingerMove(1, 600, 300), in.fingerUp(1); });
    EXPECT_EQ(recorder("Left")->pings, 2) << "released";
    EXPECT_EQ(recorder("Right")->pings, 1) << "lifted outside: no click";
    EXPECT_TRUE(engine->find("Right")->button()->pressed()) << "the other finger still holds its button";
    // Down and up arrive in a single frame, and the tap must not get lost. Finger 2 has held Right
    // all along, so Right's second ping comes from Left's click.
    engine->runFrame(1.0 / 60, [](vz::Input& in) {
        in.fingerDown(4, 100, 620);
        in.fingerUp(4);
    });
    EXPECT_EQ(recorder("Right")->pings, 2) << "a tap inside clicks";
}

// Both objects carry a Recorder, and a call that names only the type goes to the one that comes
// first in the scene.
TEST_F(EngineTest, ScriptedCallsReachTheFirstBehaviourOfTheType) {
    content.buildOrder({"S"});
    content.scene("S", R"([{"name": "One", "behaviours": [{"type": "Recorder", "label": "one"}]},
                           {"name": "Two", "behaviours": [{"type": "Recorder", "label": "two"}]}])");
    start();
    engine->queueCalls({"Recorder.Ping"});
    frames(1);
    EXPECT_EQ(recorder("One")->pings, 1);
    EXPECT_EQ(recorder("Two")->pings, 0);
    std::string error;
    // The hook onFrame belongs to the behaviour but is not open to calls by name, so it is refused
    // with a message. An unknown type, below, is refused as well.
    EXPECT_FALSE(engine->callOperation("Recorder", "onFrame", &error));
    EXPECT_NE(error.find("no public operation"), std::string::npos);
    EXPECT_FALSE(engine->callOperation("Nobody", "Ping", &error));
}
