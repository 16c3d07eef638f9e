// Windowed renderers (on SDL's dummy video driver): letterbox mapping and the frame canvas.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/render/Renderer.h"
#include "tests/platform/render/RenderTestSupport.h"
#include "tests/support/WindowPixels.h"

namespace vz::test {
namespace {

// Puts the windowed tests on SDL's dummy driver, so they need no real display. The variable is set
// once, before the first test of the suite creates a window, and a driver already chosen in the
// environment is kept because overwrite is 0.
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
    // The picture is scaled by the smaller of width / 1280 and height / 720 and centred. At
    // 1920x720 the scale is 1 with bars of 320, so 0.5 across is 960 - 320 = 640. At 640x720 it is
    // 0.5 with bars of 180, so 0.25 down is the picture's top edge. A touch on a bar is not
    // clamped and lands outside the screen, at -320 for example.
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
    // Without a window there are no bars, so the fractions apply to 1280x720 directly: 0.25 gives
    // 320 and 0.75 gives 540.
    EXPECT_EQ(Renderer::createOffscreen()->windowToLogical(0.25f, 0.75f), Vec2(320, 540));
}

TEST_F(Window, FramesAreComposedAtLogicalSizeWhateverTheWindow) {
    // With a canvas the frame can be read back, and at 1280x720 although the window is 1920 wide.
    auto renderer = Renderer::createWindowed("canvas", 1920, 720, {.canvas = true});
    renderer->beginFrame({0, 0, 1, 1});
    renderer->drawUiRect({1180, 620}, {100, 100}, {1, 0, 0, 1});
    FramePixels frame = finishFrame(*renderer);
    EXPECT_EQ(frame.width, 1280);
    EXPECT_EQ(frame.height, 720);
    EXPECT_EQ(frame.at(1279, 719), kRed);
    // The square starts at column 1180, so 1179 is the last blue one. Had the window's bars or
    // scale leaked into the frame, this edge would have moved.
    EXPECT_EQ(frame.at(1179, 719), kBlue);
    EXPECT_EQ(frame.at(0, 0), kBlue);
}

/// What the dummy driver's window shows at a pixel.
Rgba8 shownAt(const char* title, int x, int y) {
    // Reads the window itself and not the renderer, since a renderer without a canvas refuses to
    // hand back its last frame.
    FramePixels shown = vztest::windowPixels(title);
    if (shown.pixels.empty()) ADD_FAILURE() << "no window titled " << title;
    return shown.at(x, y);
}

TEST_F(Window, WithoutACanvasTheWindowShowsTheScreenLetterboxed) {
    struct Case {
        int windowW, windowH;
        int x, y;  ///< window pixel
        Rgba8 expected;
    };
    // Blue screen, a red square in its bottom-right corner (logical 1180..1280 x 620..720).
    const std::vector<Case> cases{
        {1920, 720, 1599, 719, kRed},  {1920, 720, 1499, 719, kBlue},  {1920, 720, 100, 360, kBlack},
        {1920, 720, 1700, 360, kBlack}, {640, 360, 639, 359, kRed},    {640, 360, 0, 0, kBlue},
        {1280, 1440, 640, 100, kBlack}, {1280, 1440, 1279, 1079, kRed}, {1280, 1440, 640, 1200, kBlack},
        {2560, 1440, 2560 - 201, 1440 - 201, kBlue}, {2560, 1440, 2560 - 199, 1440 - 199, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.windowW << "x" << c.windowH << " at " << c.x << "," << c.y);
        auto renderer = Renderer::createWindowed("direct", c.windowW, c.windowH);
        renderer->beginFrame({0, 0, 1, 1});
        renderer->drawUiRect({1180, 620}, {100, 100}, {1, 0, 0, 1});
        renderer->drawUiRect({1250, 690}, {500, 500}, {1, 0, 0, 1});  // hangs off the screen: clipped at its edge
        renderer->endFrame();
        EXPECT_TRUE(colorNear(shownAt("direct", c.x, c.y), c.expected));
        FramePixels frame;
        std::string error;
        // Nothing is kept to read back when drawing goes straight to the window, and the error has
        // to name the canvas as the reason.
        EXPECT_FALSE(renderer->readLastFrame(frame, &error));
        EXPECT_NE(error.find("canvas"), std::string::npos) << error;
    }
}

TEST_F(Window, TilesMeetWithoutSeamsAtEveryWindowSize) {
    struct Case {
        int windowW, windowH;
        float worldHeight;
        Vec2 cameraCenter;
    };
    // Window sizes of common screens, and cameras whose tiles span fractions of a pixel.
    const std::vector<Case> cases{
        {960, 540, 9, {0.37f, 0.21f}},     {1366, 768, 9, {0.37f, 0.21f}},  {1600, 900, 11.3f, {2.71f, -0.4f}},
        {1920, 1080, 9, {0.05f, 0.93f}},   {1280, 720, 13.7f, {0.5f, 0.5f}}, {1000, 700, 7.9f, {-3.33f, 1.1f}},
        {2560, 1080, 9.6f, {0.61f, 0.12f}},
    };
    // The tiles are plain green over a blue background, so any pixel that is not green is a seam.
    const std::string greenTile = writePng("tile.png", 4, 4, std::vector<Rgba8>(16, kGreen));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.windowW << "x" << c.windowH << ", " << c.worldHeight << " units tall");
        auto renderer = Renderer::createWindowed("tiles", c.windowW, c.windowH);
        TextureId tile = renderer->loadImage(greenTile);
        renderer->setCamera(c.cameraCenter, c.worldHeight);
        renderer->beginFrame({0, 0, 1, 1});
        // The field spans 33x21 units, from -16.5 to 16.5 and from -10.5 to 10.5. The furthest
        // view, 11.3 units high with its centre at 2.71, reaches about 12.8 to the right, so the
        // field's own edge stays out of sight. Widen the field if a case with a larger view is
        // added.
        for (int row = -10; row <= 10; ++row)
            for (int col = -16; col <= 16; ++col)  // a field of one-unit tiles over the whole view, some mirrored
                renderer->drawSprite({.texture = tile, .center = {float(col), float(row)}, .size = {1, 1},
                                      .flipX = (row + col) % 2 == 0});
        renderer->endFrame();

        FramePixels shown = vztest::windowPixels("tiles");
        // Must hold before pixels are looked up by window coordinates below.
        ASSERT_EQ(shown.width, c.windowW);
        float scale = std::min(c.windowW / 1280.0f, c.windowH / 720.0f);
        // Works out the picture's rectangle in window pixels, rounding its corner and its size
        // separately. At 1000x700 the scale is 0.78125, the picture 1000x562.5 and the bar 68.75,
        // so the rows run from 69 up to, but not including, 69 + 563 = 632.
        int left = int(std::lround((c.windowW - 1280 * scale) / 2)), top = int(std::lround((c.windowH - 720 * scale) / 2));
        int right = left + int(std::lround(1280 * scale)), bottom = top + int(std::lround(720 * scale));
        int gaps = 0;
        std::string first;
        // Every pixel of the picture is checked, bars excluded. The count goes up for each gap,
        // but only the first position is kept for the message.
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (!colorNear(shown.at(x, y), kGreen) && gaps++ == 0)
                    first = std::to_string(x) + "," + std::to_string(y);
        EXPECT_EQ(gaps, 0) << "the blue behind the tiles shows through, first at " << first;
        EXPECT_TRUE(colorNear(shown.at(left, top), kGreen));
        EXPECT_TRUE(colorNear(shown.at(right - 1, bottom - 1), kGreen));
    }
}

using vztest::windowTitled;

/// The picture's top-left and bottom-right corners fit the window as it is now, centred.
void expectLetterboxFitsTheWindow(const Renderer& renderer, const char* title) {
    int w = 0, h = 0;
    // The size is asked for at each call, because a switch to or from fullscreen may have changed
    // it.
    SDL_GetWindowSize(windowTitled(title), &w, &h);
    SCOPED_TRACE(testing::Message() << "window " << w << "x" << h);
    float scale = std::min(w / 1280.0f, h / 720.0f);
    // Holds both bars in logical units, the side bar in x and the top bar in y: 1920x720 gives 320
    // and 0. The window's corners must then map to minus the bar and to the screen size plus the
    // bar.
    Vec2 barX{(w - 1280 * scale) / 2 / scale, (h - 720 * scale) / 2 / scale};
    EXPECT_NEAR(renderer.windowToLogical(0, 0).x, -barX.x, 0.5f);
    EXPECT_NEAR(renderer.windowToLogical(0, 0).y, -barX.y, 0.5f);
    EXPECT_NEAR(renderer.windowToLogical(1, 1).x, 1280 + barX.x, 0.5f);
    EXPECT_NEAR(renderer.windowToLogical(1, 1).y, 720 + barX.y, 0.5f);
}

TEST_F(Window, FullscreenTogglesAndTheLetterboxFollows) {
    auto renderer = Renderer::createWindowed("full", 1280, 720, {.fullscreen = true});
    ASSERT_TRUE(renderer->fullscreen());
    SDL_DisplayMode desktop{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
    int w = 0, h = 0;
    SDL_GetWindowSize(windowTitled("full"), &w, &h);
    // The fullscreen window takes the desktop's size and not the 1280x720 it was asked for.
    EXPECT_EQ(std::pair(w, h), std::pair(desktop.w, desktop.h)) << "the window covers the screen";
    expectLetterboxFitsTheWindow(*renderer, "full");

    // Leaving and entering again checks that the mapping is worked out anew on each switch, not
    // only at creation.
    ASSERT_TRUE(renderer->setFullscreen(false));
    EXPECT_FALSE(renderer->fullscreen());
    expectLetterboxFitsTheWindow(*renderer, "full");
    ASSERT_TRUE(renderer->setFullscreen(true));
    EXPECT_TRUE(renderer->fullscreen());
    expectLetterboxFitsTheWindow(*renderer, "full");
    // With no window there is nothing to switch, so the call reports failure.
    EXPECT_FALSE(Renderer::createOffscreen()->setFullscreen(true));
}

TEST_F(Window, RenderersShareSdlAndOutliveEachOther) {
    auto offscreen = Renderer::createOffscreen();
    ASSERT_TRUE(offscreen->setFont(kTestFont));
    {
        // The inner block destroys this renderer while the offscreen one lives on. If its end shut
        // down SDL or the font library for everyone, the drawing after the block would fail.
        auto windowed = Renderer::createWindowed("second", 640, 360, {.canvas = true});
        ASSERT_TRUE(windowed->setFont(kTestFont));
        windowed->beginFrame({0, 0, 0, 1});
        windowed->drawText({.utf8 = "Troféus"});
        EXPECT_GT(litArea(finishFrame(*windowed), kBlack).count, 0);
    }
    offscreen->beginFrame({0, 0, 0, 1});
    // A new size cannot be served from glyphs or fonts prepared earlier, so the font must be
    // opened after the other renderer is gone.
    offscreen->drawText({.utf8 = "Troféus", .pixelSize = 40});  // a size not opened before
    EXPECT_GT(litArea(finishFrame(*offscreen), kBlack).count, 0);
}

TEST_F(Window, ImpossibleWindowsThrowAOneLineError) {
    // One side at a time is impossible, a zero width and then a negative height, so each is shown
    // to be refused by itself.
    for (auto [w, h] : {std::pair{0, 720}, std::pair{1280, -1}}) {
        try {
            Renderer::createWindowed("bad", w, h);
            // Reached only when creation did not throw.
            ADD_FAILURE() << "no exception for " << w << "x" << h;
        } catch (const std::runtime_error& e) {
            // The message must name the size that was asked for, such as 0x720 or 1280x-1.
            EXPECT_NE(std::string(e.what()).find(std::to_string(w) + "x" + std::to_string(h)), std::string::npos)
                << e.what();
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace vz::test
