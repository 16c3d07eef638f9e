// A sprite that fills the view covers it wholly wherever the camera goes and at any height of
// view, in its own sorting order among the other sprites.
#include <cstdlib>

#include "platform/core/Components.h"
#include "platform/render/Renderer.h"
#include "tests/platform/app/EngineFixture.h"

namespace vztest {
namespace {

constexpr vz::Rgba8 kSky{255, 0, 0, 255}, kStand{0, 0, 255, 255};

class ViewFillingSprite : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The camera's own green must never show; a stand at the ground in front of the sky,
        // a cloud behind it (its order is lower than the sky's).
        content.scene("Stage", R"([
            {"name": "Camera", "camera": {"height": 10, "background": [0, 1, 0, 1]}},
            {"name": "Ceu", "position": [300, -80], "sprite": {"fill": [1, 0, 0, 1], "size": [1, 1], "fillsView": true, "order": -40}},
            {"name": "Stand", "position": [0, 0], "sprite": {"fill": [0, 0, 1, 1], "size": [4, 2], "order": -30}},
            {"name": "Cloud", "position": [0, 3], "sprite": {"fill": [1, 1, 1, 1], "size": [4, 1], "order": -50}}])");
        content.buildOrder({"Stage"});
        start();
    }
};

TEST_F(ViewFillingSprite, CoversTheWholeViewAtEveryHeightAndZoomBehindWhatIsInFront) {
    struct Case {
        vz::Vec3 camera;
        float height;
        bool standInView;
    };
    const std::vector<Case> cases{
        {{0, 0, -10}, 10, true},    {{0, 40, -10}, 10, false},  {{-500, -25, -10}, 10, false},
        {{0, 0, -10}, 30, true},    {{3.3f, 1.7f, -10}, 7.5f, true}, {{120, 300, -10}, 60, false},
    };
    auto renderer = vz::Renderer::createOffscreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "camera at " << c.camera.x << "," << c.camera.y << ", " << c.height << " tall");
        engine->find("Camera")->setLocalPosition(c.camera);
        engine->find("Camera")->camera()->worldHeight = c.height;
        frames(1);
        engine->renderWith(renderer.get());
        vz::FramePixels frame;
        ASSERT_TRUE(renderer->readLastFrame(frame, nullptr));
        int sky = 0, stand = 0, other = 0;
        for (const vz::Rgba8& p : frame.pixels) (p == kSky ? sky : p == kStand ? stand : other)++;
        EXPECT_EQ(other, 0) << "the camera's background or the cloud behind the sky shows";
        EXPECT_GT(sky, 0);
        EXPECT_EQ(stand > 0, c.standInView) << "the stand in front of the sky";
    }
}

}  // namespace
}  // namespace vztest
