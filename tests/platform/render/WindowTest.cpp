// Windowed renderers (on SDL's dummy video driver): letterbox mapping and the frame canvas.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/render/Renderer.h"
#include "tests/platform/render/RenderTestSupport.h"

namespace vz::test {
namespace {

class Window : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", /*overwrite=*/0); }
};

TEST_F(Window, TouchesMapThroughTheLetterbox) {
    struct Case {
        const char* shape;
        int windowW, windowH;
        float normX, normY;
        Vec2 expected;
    };
    const std::vector<Case> cases{
        {"wider: bars left and right", 1920, 720, 0.5f, 0.5f, {640, 360}},
        {"wider: bars left and right", 1920, 720, 320.0f / 1920, 0, {0, 0}},
        {"wider: bars left and right", 1920, 720, 1600.0f / 1920, 1, {1280, 720}},
        {"wider: touch on the left bar", 1920, 720, 0, 0.5f, {-320, 360}},
        {"taller: bars top and bottom", 1280, 1440, 0.5f, 0.25f, {640, 0}},
        {"taller: bars top and bottom", 1280, 1440, 1, 0.75f, {1280, 720}},
        {"taller: touch on the top bar", 1280, 1440, 0.5f, 0, {640, -360}},
        {"smaller and taller", 640, 720, 0, 0.25f, {0, 0}},
        {"twice the size", 2560, 1440, 0.25f, 0.25f, {320, 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shape << " " << c.windowW << "x" << c.windowH);
        auto renderer = Renderer::createWindowed("letterbox", c.windowW, c.windowH);
        Vec2 logical = renderer->windowToLogical(c.normX, c.normY);
        EXPECT_NEAR(logical.x, c.expected.x, 0.01f);
        EXPECT_NEAR(logical.y, c.expected.y, 0.01f);
    }
    EXPECT_EQ(Renderer::createOffscreen()->windowToLogical(0.25f, 0.75f), Vec2(320, 540));
}

TEST_F(Window, FramesAreComposedAtLogicalSizeWhateverTheWindow) {
    auto renderer = Renderer::createWindowed("canvas", 1920, 720);
    renderer->beginFrame({0, 0, 1, 1});
    renderer->drawUiRect({1180, 620}, {100, 100}, {1, 0, 0, 1});
    FramePixels frame = finishFrame(*renderer);
    EXPECT_EQ(frame.width, 1280);
    EXPECT_EQ(frame.height, 720);
    EXPECT_EQ(frame.at(1279, 719), kRed);
    EXPECT_EQ(frame.at(1179, 719), kBlue);
    EXPECT_EQ(frame.at(0, 0), kBlue);
}

TEST_F(Window, RenderersShareSdlAndOutliveEachOther) {
    auto offscreen = Renderer::createOffscreen();
    ASSERT_TRUE(offscreen->setFont(kTestFont));
    {
        auto windowed = Renderer::createWindowed("second", 640, 360);
        ASSERT_TRUE(windowed->setFont(kTestFont));
        windowed->beginFrame({0, 0, 0, 1});
        windowed->drawText({.utf8 = "Troféus"});
        EXPECT_GT(litArea(finishFrame(*windowed), kBlack).count, 0);
    }
    offscreen->beginFrame({0, 0, 0, 1});
    offscreen->drawText({.utf8 = "Troféus", .pixelSize = 40});  // a size not opened before
    EXPECT_GT(litArea(finishFrame(*offscreen), kBlack).count, 0);
}

TEST_F(Window, ImpossibleWindowsThrowAOneLineError) {
    for (auto [w, h] : {std::pair{0, 720}, std::pair{1280, -1}}) {
        try {
            Renderer::createWindowed("bad", w, h);
            ADD_FAILURE() << "no exception for " << w << "x" << h;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(std::to_string(w) + "x" + std::to_string(h)), std::string::npos)
                << e.what();
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace vz::test
