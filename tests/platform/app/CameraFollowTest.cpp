// A camera that follows its parent: where the view settles, what it does when let go of or
// told to look elsewhere, a fall, the interface's covered strip, and the zoom of a camera
// moved back along the depth axis.
#include <cmath>

#include "EngineFixture.h"

#include "platform/core/Components.h"
#include "platform/physics/Body.h"

using namespace vztest;

namespace {

// The camera shows 10 units up and about 17.8 across (half: 5 and 8.889).
constexpr float kMeiaLargura = 5.0f * 1280 / 720;

class CameraFollow : public EngineTest {
protected:
    /// A target with no gravity, facing `facing`, carrying a camera 2 ahead and 1.6 up.
    void open(const std::string& follow, vz::Vec2 at = {0, 0}, float facing = 1) {
        content.buildOrder({"S"});
        content.scene("S", R"([{"name": "Alvo", "position": [)" + std::to_string(at.x) + ", " + std::to_string(at.y) +
                               R"(], "scale": [)" + std::to_string(facing) + R"(, 1],
             "body": {"type": "dynamic", "gravityScale": 0, "freezeRotation": true}, "colliders": [{"box": [1, 1]}],
             "children": [{"name": "Camera", "position": [2, 1.6, -10], "camera": {"height": 10, "follow": )" +
                               follow + "}}]}]");
        start();
        frames(1);
    }
    vz::Object& alvo() { return *engine->find("Alvo"); }
    vz::Object& camera() { return *engine->find("Camera"); }
    vz::CameraFollower& follower() { return *camera().camera()->follower; }
    vz::Vec2 view() { return engine->cameraView()->center; }
    void moveTo(vz::Vec2 p) { alvo().setPosition({p.x, p.y, 0}); }
};

TEST_F(CameraFollow, TheViewSettlesAheadOfItsTargetInsideTheStage) {
    struct Caso {
        const char* what;
        const char* follow;
        vz::Vec2 at;
        float facing;
        vz::Vec2 view;
    };
    const Caso casos[] = {
        {"ahead and above", R"({"bounds": [-50, -20, 50, 20]})", {0, 0}, 1, {2, 1.6f}},
        {"facing left, the lead is on the left", R"({"bounds": [-50, -20, 50, 20]})", {0, 0}, -1, {-2, 1.6f}},
        {"at the right end, the view stops at the edge", R"({"bounds": [-50, -20, 50, 20]})", {48, 0}, 1,
         {50 - kMeiaLargura, 1.6f}},
        {"at the left end", R"({"bounds": [-50, -20, 50, 20]})", {-49, 0}, -1, {-50 + kMeiaLargura, 1.6f}},
        {"at the bottom, no void below", R"({"bounds": [-50, -20, 50, 20]})", {0, -19}, 1, {2, -15}},
        {"a stage narrower than the view is centred", R"({"bounds": [-3, -20, 5, 20]})", {0, 0}, 1, {1, 1.6f}},
        // A covered top strip of 72 pixels is one unit: the play area under it is framed, so
        // the view sits half a unit higher, and only the play area must fit under the top.
        {"under a covered strip", R"({"bounds": [-50, -20, 50, 20], "coveredTop": 72})", {0, 0}, 1, {2, 2.1f}},
        {"at the top, under a covered strip", R"({"bounds": [-50, -20, 50, 10], "coveredTop": 72})", {0, 8}, 1,
         {2, 6}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.what);
        open(c.follow, c.at, c.facing);
        frames(90);
        EXPECT_NEAR(view().x, c.view.x, 1e-3);
        EXPECT_NEAR(view().y, c.view.y, 1e-2);
        test.engine.reset();
    }
}

TEST_F(CameraFollow, ACameraLetGoOfStaysWhereItIsAndOneToldToLookElsewhereDoes) {
    open(R"({"bounds": [-100, -20, 100, 20]})");
    frames(30);
    follower().lookAt({30, 5});
    frames(120);
    EXPECT_NEAR(view().x, 30, 1e-3) << "no lead on a point looked at";
    EXPECT_NEAR(view().y, 5, 1e-2);
    follower().follow();
    frames(120);
    EXPECT_NEAR(view().x, 2, 1e-3) << "back to its target";

    vz::Vec2 before = view();
    camera().setParent(nullptr);
    moveTo({40, 10});
    frames(60);
    EXPECT_NEAR(view().x, before.x, 1e-4) << "let go of, it stays";
    EXPECT_NEAR(view().y, before.y, 1e-4);
}

TEST_F(CameraFollow, NothingMovesWhileTheGameIsPaused) {
    open(R"({"bounds": [-100, -20, 100, 20]})");
    frames(30);
    vz::Vec2 before = view();
    engine->time().setTimeScale(0);
    alvo().setLocalScale({-1, 1, 1});
    moveTo({10, 3});
    frames(30);
    EXPECT_NEAR(view().x, before.x, 1e-4);
    EXPECT_NEAR(view().y, before.y, 1e-4);
}

// Falling at 10 units a second for a second, the view looks lower ahead of the fall than the
// dead zone alone would hold it.
TEST_F(CameraFollow, AFallLowersTheViewAheadOfIt) {
    float alturas[2];
    const char* follows[] = {R"({"bounds": [-100, -100, 100, 20], "lookDown": 0})",
                             R"({"bounds": [-100, -100, 100, 20], "lookDown": 2.5})"};
    for (int i = 0; i < 2; ++i) {
        open(follows[i]);
        frames(30);
        alvo().body()->setVelocity({0, -10});
        frames(60);
        alturas[i] = view().y - alvo().position().y;
        test.engine.reset();
    }
    EXPECT_GT(alturas[0], 1.0f) << "without a look down the view lags above the falling target";
    EXPECT_GT(alturas[0] - alturas[1], 2.0f) << "looking down, it shows 2.5 units more below";
}

// The most the view moves in a frame is its `maxStep`, however far its target jumps.
TEST_F(CameraFollow, TheViewMovesAtMostItsStepAFrame) {
    open(R"({"bounds": [-100, -20, 100, 20], "maxStep": 0.25})");
    frames(30);
    vz::Vec2 antes = view();
    moveTo({30, 0});
    float maior = 0;
    for (int i = 0; i < 200; ++i) {
        frames(1);
        maior = std::max(maior, (view() - antes).length());
        antes = view();
    }
    EXPECT_NEAR(maior, 0.25f, 1e-3);
    EXPECT_NEAR(view().x, 32, 1e-3) << "it gets there";
}

// Moved back along the depth axis from where it first stood, a camera shows more; one that
// stood on the world plane shows what its height says wherever it goes.
TEST_F(CameraFollow, MovedBackTheCameraShowsMore) {
    content.buildOrder({"S"});
    content.scene("S", R"([{"name": "Camera", "position": [0, 0, -10], "camera": {"height": 10}},
                           {"name": "Plano", "position": [0, 0, 0], "camera": {"height": 10}, "active": false}])");
    start();
    frames(1);
    struct Caso {
        float z;
        float altura;
    } casos[] = {{-10, 10}, {-15, 15}, {-20, 20}, {-5, 5}};
    for (const Caso& c : casos) {
        engine->find("Camera")->setPosition({0, 0, c.z});
        frames(1);
        EXPECT_NEAR(engine->cameraView()->halfSize.y * 2, c.altura, 1e-3) << "at z " << c.z;
    }
    engine->find("Camera")->setActive(false);
    engine->find("Plano")->setActive(true);
    frames(1);
    engine->find("Plano")->setPosition({0, 0, -5});
    frames(1);
    EXPECT_NEAR(engine->cameraView()->halfSize.y * 2, 10, 1e-3) << "a camera first framed on the plane";
}

}  // namespace
