// The hook order, delayed calls, deferred destruction, scene changes and clocks that the
// game's timing relies on.
#include "EngineFixture.h"

#include "platform/physics/Body.h"

using namespace vztest;

TEST_F(EngineTest, EveryCreationHookRunsBeforeAnyFirstFrameHookAndFirstFrameBeforeFrame) {
    content.buildOrder({"S"});
    content.scene("S", R"([{"name": "A", "behaviours": [{"type": "Recorder", "label": "a"}]},
                           {"name": "B", "children": [{"name": "C", "behaviours": [{"type": "Recorder", "label": "c"}]}],
                            "behaviours": [{"type": "Recorder", "label": "b"}]}])");
    start();
    frames(2);
    // Objects run in scene order with a parent before its child, so B comes before C. The whole
    // log is compared, which means an extra or repeated hook fails the test as surely as a wrong
    // order.
    std::vector<std::string> expected = {"a:create", "b:create", "c:create", "a:first", "b:first", "c:first",
                                         "a:frame",  "b:frame",  "c:frame",  "a:frame", "b:frame", "c:frame"};
    EXPECT_EQ(hookLog(), expected);
}

TEST_F(EngineTest, ASpawnRunsItsCreationHookInsideTheSpawnAndItsFirstFrameHookBeforeItsFrameHook) {
    content.buildOrder({"S"});
    content.templ("T", R"({"name": "Spawned", "behaviours": [{"type": "Recorder", "label": "t"}]})");
    content.scene("S", R"([{"name": "A", "behaviours": [{"type": "Recorder", "label": "a", "spawnOnFirstFrame": "T"}]}])");
    start();
    frames(2);
    // The +1 demands neighbouring entries: "a:first" is logged just before the spawn call, so
    // "t:create" can follow directly only if creation happens before that call returns.
    ASSERT_EQ(logIndex("a:first") + 1, logIndex("t:create")) << "the creation hook runs inside the spawn call";
    EXPECT_LT(logIndex("t:create"), logIndex("t:first"));
    EXPECT_LT(logIndex("t:first"), logIndex("t:frame"));
    EXPECT_EQ(logCount("t:first"), 1u);
}

TEST_F(EngineTest, AnObjectThatStartsInactiveIsCreatedWhenFirstActivated) {
    content.buildOrder({"S"});
    content.scene("S", R"([{"name": "Panel", "active": false, "behaviours": [{"type": "Recorder", "label": "p"}]}])");
    start();
    frames(1);
    EXPECT_EQ(logCount("p:create"), 0u);
    engine->find("Panel")->setActive(true);
    // Checked with no frame in between, so the creation hook has to run inside setActive(true)
    // itself. The disable hook is held to the same rule below.
    EXPECT_EQ(logCount("p:create"), 1u);
    frames(1);
    EXPECT_LT(logIndex("p:first"), logIndex("p:frame"));
    engine->find("Panel")->setActive(false);
    EXPECT_EQ(logCount("p:disable"), 1u);
    engine->find("Panel")->setActive(true);
    EXPECT_EQ(logCount("p:create"), 1u) << "created once only";
}

TEST_F(EngineTest, DelayedCallsRunForInactiveObjectsAndAreDroppedWithDestroyedOnes) {
    content.buildOrder({"S"});
    content.scene("S", R"([{"name": "Inactive", "behaviours": [{"type": "Recorder", "label": "i"}]},
                           {"name": "Doomed", "behaviours": [{"type": "Recorder", "label": "d"}]}])");
    start();
    frames(1);
    // Half a second is 30 frames of 1/60 s. After 29 frames the call must still be waiting; the
    // two further frames, not one, leave room for rounding in the summed time.
    recorder("Inactive")->invoke("Ping", 0.5f);
    recorder("Doomed")->invoke("Ping", 0.5f);
    engine->find("Inactive")->setActive(false);
    // Destroyed within the next frame, long before its call is due, so that call must vanish with
    // its object.
    engine->destroy(*engine->find("Doomed"));
    frames(29);
    EXPECT_EQ(logCount("i:ping"), 0u) << "not before its time";
    frames(2);
    EXPECT_EQ(logCount("i:ping"), 1u);
    EXPECT_EQ(logCount("d:ping"), 0u);
    // An unknown operation name is rejected when the call is asked for, not when it would fall
    // due.
    EXPECT_THROW(recorder("Inactive")->invoke("NoSuchOperation", 1), std::logic_error);
}

TEST_F(EngineTest, DestroyIsCarriedOutAtTheEndOfTheFrameOrAfterItsDelay) {
    content.buildOrder({"S"});
    content.scene("S", R"([{"name": "Now", "behaviours": [{"type": "Recorder", "label": "n"}],
                            "children": [{"name": "Kid", "behaviours": [{"type": "Recorder", "label": "k"}]}]},
                           {"name": "Later", "behaviours": [{"type": "Recorder", "label": "l"}]}])");
    start();
    frames(1);
    vz::Object* now = engine->find("Now");
    // The reference watches the object's life and turns false once it is gone. The plain pointer
    // cannot tell, so it is not used after the next frame.
    vz::Ref<vz::Object> ref(now, now->life());
    engine->destroy(*now);
    // The second request must not run the disable hook again, which the count of 1 below confirms.
    engine->destroy(*now);  // asking twice is harmless
    EXPECT_TRUE(ref) << "still there until the frame ends";
    engine->destroy(*engine->find("Later"), 1.0f);
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine->find("Kid"), nullptr) << "children go with their parent";
    EXPECT_EQ(logCount("n:disable"), 1u);
    EXPECT_EQ(logCount("k:disable"), 1u);
    // The delay of one second is 60 frames. One has run since the request, so these make 59 and
    // the object remains; two more make 61 and it is gone.
    frames(58);
    EXPECT_NE(engine->find("Later"), nullptr);
    frames(2);
    EXPECT_EQ(engine->find("Later"), nullptr);
}

TEST_F(EngineTest, AValueWrittenInADisableHookIsReadByTheNextScenesCreationHook) {
    content.buildOrder({"S1", "S2"});
    // Both scenes use the settings key "k": this one writes 7 to it on leaving, the other reads it
    // on creation. The old scene therefore has to be fully disabled before the new one is created.
    content.scene("S1", R"([{"name": "Writer", "behaviours": [{"type": "Recorder", "label": "w", "writeOnDisable": "k"}]}])");
    content.scene("S2", R"([{"name": "Reader", "behaviours": [{"type": "Recorder", "label": "r", "readOnCreate": "k"}]}])");
    start();
    frames(1);
    engine->loadScene("S2");
    EXPECT_EQ(engine->currentSceneName(), "S1") << "the load waits for the end of the frame";
    frames(1);
    ASSERT_EQ(engine->currentSceneName(), "S2");
    EXPECT_EQ(recorder("Reader")->readValue, 7);
    EXPECT_LT(logIndex("w:disable"), logIndex("r:create"));
}

TEST_F(EngineTest, APersistentObjectExistsExactlyOnceAfterSeveralLoadsAndIsNeverDisabled) {
    content.buildOrder({"Start", "A", "B"});
    content.scene("Start", R"([{"name": "Keeper", "behaviours": [{"type": "Recorder", "label": "p"}]}])");
    content.scene("A", R"([{"name": "Thing"}])");
    content.scene("B", R"([{"name": "Thing"}])");
    start();
    // Marked before the first load, since an unmarked object would leave with its scene.
    engine->markPersistent(*engine->find("Keeper"));
    // The numbers are positions in the build order, so the scenes run A, B, A, B, A. Each request
    // needs one frame to take effect.
    for (int buildIndex : {1, 2, 1, 2, 1}) {
        engine->loadScene(buildIndex);
        frames(1);
        ASSERT_EQ(engine->currentBuildIndex(), buildIndex);
    }
    int keepers = 0;
    // Visits every loaded object, because find() returns a single one and would hide a duplicate.
    engine->visitLoaded([&](vz::Object& o) { keepers += o.name() == "Keeper"; });
    EXPECT_EQ(keepers, 1);
    EXPECT_EQ(logCount("p:disable"), 0u);
    EXPECT_EQ(logCount("p:frame"), 5u) << "its frame hook keeps running in every scene";
    // Five requested loads plus the one made by start().
    ASSERT_EQ(engine->sceneLoads().size(), 6u);
    EXPECT_EQ(engine->sceneLoads()[0].frame, 0);
    // Frame 0 still belonged to the starting scene. The load was carried out at its end, so scene
    // A first ran in frame 1.
    EXPECT_EQ(engine->sceneLoads()[1].frame, 1) << "the first frame the scene ran";
}

TEST_F(EngineTest, TimeScaleZeroStopsDeltaClocksDelayedCallsAndPhysicsButNotFrameHooks) {
    content.buildOrder({"S"});
    content.scene("S", R"([{"name": "Faller", "position": [0, 10], "body": {"type": "dynamic"},
                            "colliders": [{"box": [1, 1]}], "behaviours": [{"type": "Recorder", "label": "f"}]}])");
    start();
    // Lets the body pick up speed first, so that an unchanged position during the pause means the
    // motion was really held.
    frames(10);
    // The call is due after 3 frames at normal speed. The 30 paused frames must not bring it
    // nearer, and the 5 frames after resuming, about 0.083 s, are enough to run it.
    recorder("Faller")->invoke("Ping", 0.05f);
    engine->time().setTimeScale(0);
    float level = engine->time().levelTime(), game = engine->time().gameTime();
    vz::Vec3 before = engine->find("Faller")->position();
    int framesBefore = recorder("Faller")->frames;
    frames(30);
    EXPECT_EQ(engine->time().delta(), 0.0f);
    // Exact comparison is intended: a stopped clock adds zero, so no rounding can creep in.
    EXPECT_EQ(engine->time().levelTime(), level);
    EXPECT_EQ(engine->time().gameTime(), game);
    EXPECT_EQ(engine->find("Faller")->position(), before);
    EXPECT_EQ(logCount("f:ping"), 0u);
    EXPECT_EQ(recorder("Faller")->frames, framesBefore + 30);
    engine->time().setTimeScale(1);
    frames(5);
    EXPECT_EQ(logCount("f:ping"), 1u);
    EXPECT_LT(engine->find("Faller")->position().y, before.y);
}

TEST_F(EngineTest, TheLevelClockRestartsAtEachSceneLoadAndTheGameClockDoesNot) {
    content.buildOrder({"A", "B"});
    content.scene("A", "[]");
    content.scene("B", "[]");
    start();
    frames(30);
    EXPECT_NEAR(engine->time().levelTime(), 0.5, 1e-4);
    engine->loadScene("B");
    // This frame is still spent in A, and B is loaded at its end. It counts for the game clock,
    // giving 61 frames in total, but not for B's level clock, which would otherwise read 31/60.
    frames(1);
    frames(30);
    EXPECT_NEAR(engine->time().levelTime(), 0.5, 1e-4);
    EXPECT_NEAR(engine->time().gameTime(), 61.0 / 60, 1e-4);
}

TEST_F(EngineTest, DelayedCallsDueInTheSameFrameRunEarliestFirstThenInTheOrderAsked) {
    content.buildOrder({"S"});
    content.scene("S", R"([{"name": "A", "behaviours": [{"type": "Recorder", "label": "a"}]},
                           {"name": "B", "behaviours": [{"type": "Recorder", "label": "b"}]},
                           {"name": "C", "behaviours": [{"type": "Recorder", "label": "c"}]}])");
    start();
    frames(1);
    // All three fall due within the same frame: C earliest, then A and B at the same time.
    recorder("A")->invoke("Ping", 0.5f);
    recorder("B")->invoke("Ping", 0.5f);
    // Asked last but due first. 29 frames reach only 0.483 s and 30 reach 0.5 s, so 0.495 falls in
    // the same frame as the other two, and only sorting by due time can put C in front.
    recorder("C")->invoke("Ping", 0.495f);
    hookLog().clear();
    frames(31);
    std::vector<std::string> pings;
    for (auto& entry : hookLog())
        if (entry.ends_with(":ping")) pings.push_back(entry);
    EXPECT_EQ(pings, (std::vector<std::string>{"c:ping", "a:ping", "b:ping"}));
}
