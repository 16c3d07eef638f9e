// World drawing through the camera: placement, y-up, rotation direction, mirroring and tint.
#include <gtest/gtest.h>

#include "platform/render/Renderer.h"
#include "tests/platform/render/RenderTestSupport.h"

namespace vz::test {
namespace {

constexpr Rgba8 kBackground{0, 0, 64, 255};
// The same colour as kBackground in the float form beginFrame takes; 64 / 255 comes back as byte
// 64. The two must change together, or the background probes fail.
constexpr Color kBackgroundColor{0, 0, 64 / 255.0f, 1};

struct Probe {
    int x, y;
    Rgba8 expected;
};

// Each test gets its own renderer, so a camera or texture set in one test cannot affect the next.
// Texture ids come from that renderer, which is why SetUp creates it before loading images.
class WorldDraw : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = Renderer::createOffscreen();
        green = renderer->loadImage(writePng("green.png", 4, 4, std::vector<Rgba8>(16, kGreen)));
        // Left half red, right half blue: shows which way the image faces.
        redBlue = renderer->loadImage(writePng("red_blue.png", 2, 1, {kRed, kBlue}));
    }
    // Probe positions are frame pixels counted from the top-left corner. Every probe is checked
    // even after one fails, and the message names the pixel.
    void expectProbes(const FramePixels& frame, const std::vector<Probe>& probes) {
        for (const Probe& probe : probes)
            EXPECT_TRUE(colorNear(frame.at(probe.x, probe.y), probe.expected)) << "at " << probe.x << "," << probe.y;
    }
    std::unique_ptr<Renderer> renderer;
    TextureId green = 0, redBlue = 0;
};

TEST_F(WorldDraw, CameraPlacesSpritesAndRectsWithYUp) {
    // 9 units tall on 720 px: 80 px a unit, world (10, 5) at the screen middle (640, 360).
    renderer->setCamera({10, 5}, 9);
    // Two units right of the camera is 2 * 80 = 160 px right of the middle: 640 + 160 = 800.
    EXPECT_EQ(renderer->worldToLogical({12, 5}), Vec2(800, 360));
    Vec2 roundTrip = renderer->logicalToWorld(renderer->worldToLogical({3.5f, -2}));
    EXPECT_NEAR(roundTrip.x, 3.5f, 1e-4);
    EXPECT_NEAR(roundTrip.y, -2, 1e-4);

    renderer->beginFrame(kBackgroundColor);
    renderer->drawSprite({.texture = green, .center = {12, 5}, .size = {2, 2}});     // x 720..880, y 280..440
    renderer->drawWorldRect({8, 7}, {1, 0.5f}, 0, {1, 0, 0, 1});                      // x 440..520, y 180..220
    // World y 7 is two units above the camera, so the rect's centre is at row 360 - 160 = 200. The
    // probe at (480, 520) is where it would land if world y grew downwards, so it must be
    // background.
    expectProbes(finishFrame(*renderer), {{800, 360, kGreen}, {724, 360, kGreen}, {715, 360, kBackground},
                                          {800, 284, kGreen}, {800, 275, kBackground}, {876, 436, kGreen},
                                          {885, 360, kBackground}, {480, 200, kRed}, {444, 184, kRed},
                                          {516, 216, kRed}, {480, 225, kBackground}, {525, 200, kBackground},
                                          {480, 520, kBackground}});
}

// The flip is applied to the image before the turn. At 90 degrees the unflipped blue end points
// up; flipped first, red is on the right and turns up instead. Mirroring the screen after the turn
// would have left blue on top. A 90 degree turn also makes the sprite 160 px wide, so x = 740
// falls outside it.
TEST_F(WorldDraw, RotationIsCounterClockwiseAndFlipMirrors) {
    struct Case {
        float rotation;
        bool flipX;
        std::vector<Probe> probes;
    };
    // A 4x2 unit sprite at the middle of the screen: 320x160 px.
    const std::vector<Case> cases{
        {0, false, {{560, 360, kRed}, {720, 360, kBlue}}},
        {0, true, {{560, 360, kBlue}, {720, 360, kRed}}},
        {90, false, {{640, 280, kBlue}, {640, 440, kRed}, {740, 360, kBackground}}},  // right end turns up
        {90, true, {{640, 280, kRed}, {640, 440, kBlue}}},
        {-90, false, {{640, 280, kRed}, {640, 440, kBlue}}},
    };
    renderer->setCamera({0, 0}, 9);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rotation " << c.rotation << " flipX " << c.flipX);
        renderer->beginFrame(kBackgroundColor);
        renderer->drawSprite({.texture = redBlue, .size = {4, 2}, .rotation = c.rotation, .flipX = c.flipX});
        expectProbes(finishFrame(*renderer), c.probes);
    }
}

TEST_F(WorldDraw, RotatedWorldRectTurnsCounterClockwise) {
    renderer->setCamera({0, 0}, 9);
    renderer->beginFrame(kBackgroundColor);
    // The probed point is 1.5 units from the centre, inside the bar's half length of 2. Turned by
    // 30 degrees it is about (1.3, 0.75), near pixel (743, 300). The mirrored point near (743,
    // 420) must stay background, which rules out a clockwise turn.
    renderer->drawWorldRect({0, 0}, {4, 0.5f}, 30, {0, 1, 0, 1});
    // The right end of a bar turned 30 degrees counter-clockwise is above the middle line.
    Vec2 upperRight = renderer->worldToLogical(rotate({1.5f, 0}, 30));
    Vec2 lowerRight = renderer->worldToLogical(rotate({1.5f, 0}, -30));
    expectProbes(finishFrame(*renderer), {{int(upperRight.x), int(upperRight.y), kGreen},
                                          {int(lowerRight.x), int(lowerRight.y), kBackground}});
}

TEST_F(WorldDraw, TintMultipliesTheImage) {
    struct Case {
        Color tint;
        Rgba8 expected;
    };
    const Rgba8 source{200, 100, 50, 255};
    // Each channel is multiplied by its tint: 200 * 0.5 = 100, 100 * 1 = 100, 50 * 0 = 0. With
    // alpha 0.5 the image is then mixed with black, which halves all three channels.
    const std::vector<Case> cases{
        {{1, 1, 1, 1}, source},
        {{0.5f, 1, 0, 1}, {100, 100, 0, 255}},
        {{1, 1, 1, 0.5f}, {100, 50, 25, 255}},  // half alpha over black
    };
    TextureId plain = renderer->loadImage(writePng("plain.png", 1, 1, {source}));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tint " << c.tint.r << "," << c.tint.g << "," << c.tint.b << "," << c.tint.a);
        renderer->beginFrame({0, 0, 0, 1});
        renderer->drawSprite({.texture = plain, .size = {1, 1}, .tint = c.tint});
        // Fills x 100..139 and y 50..69, so (120, 60) is inside and (145, 60) just past the right
        // edge. The sprite and the UI image go through separate calls but must tint alike.
        renderer->drawUiImage(plain, {100, 50}, {40, 20}, c.tint);
        FramePixels frame = finishFrame(*renderer);
        EXPECT_TRUE(colorNear(frame.at(640, 360), c.expected));
        EXPECT_TRUE(colorNear(frame.at(120, 60), c.expected));
        EXPECT_TRUE(colorNear(frame.at(145, 60), kBlack));
    }
}

TEST_F(WorldDraw, TransparentPixelsShowWhatIsBehindFlippedOrNot) {
    // Left half red, right half clear; drawn over a green field, unflipped and flipped, as a
    // sprite and as a UI image (solid images skip blending; these must not).
    TextureId halfClear = renderer->loadImage(writePng("half_clear.png", 2, 1, {kRed, Rgba8{0, 0, 255, 0}}));
    renderer->setCamera({0, 0}, 9);  // 80 px a unit
    // The clear half stores blue with alpha 0. A draw that copied pixels without blending would
    // show blue there, where the probes want the green field.
    for (bool flip : {false, true}) {
        SCOPED_TRACE(flip ? "flipped" : "unflipped");
        renderer->beginFrame({0, 1, 0, 1});
        renderer->drawSprite({.texture = halfClear, .size = {4, 2}, .flipX = flip});  // x 480..800
        // The UI image is not flipped in either pass, so its red half stays at x 100..119 and its
        // clear half at 120..139.
        renderer->drawUiImage(halfClear, {100, 50}, {40, 20}, Color::white());
        expectProbes(finishFrame(*renderer), {{560, 360, flip ? kGreen : kRed}, {720, 360, flip ? kRed : kGreen},
                                              {110, 60, kRed}, {130, 60, kGreen}});
    }
}

TEST_F(WorldDraw, EachPartOfAPictureIsDrawnAsItsPixelsSayWhateverItsNeighbours) {
    // Four columns over two rows: clear, solid red, half-see-through blue and clear again over
    // a solid red row, drawn large (each column a run wide enough to be drawn apart) and small
    // (8 px columns, too narrow to be drawn apart, blended together).
    const Rgba8 clear{0, 0, 0, 0}, halfBlue{0, 0, 255, 128};
    TextureId mixed = renderer->loadImage(writePng("mixed.png", 4, 2, {clear, kRed, halfBlue, clear,  //
                                                                        kRed, kRed, kRed, kRed}));
    renderer->setCamera({0, 0}, 9);  // 80 px a unit: each picture pixel is 80 px wide, 80 tall
    for (bool flip : {false, true}) {
        SCOPED_TRACE(flip ? "flipped" : "unflipped");
        renderer->beginFrame({0, 1, 0, 1});
        renderer->drawSprite({.texture = mixed, .size = {4, 2}, .flipX = flip});  // x 480..800, y 280..440
        renderer->drawSprite({.texture = mixed, .center = {-5, 2}, .size = {0.4f, 0.2f}, .flipX = flip});  // x 224..256, y 192..208
        auto large = [&](int i) { return 480 + 80 * (flip ? 3 - i : i) + 40; };
        auto small = [&](int i) { return 224 + 8 * (flip ? 3 - i : i) + 4; };
        const Rgba8 blended{0, 127, 128, 255};
        expectProbes(finishFrame(*renderer),
                     {{large(0), 300, kGreen}, {large(1), 300, kRed}, {large(2), 300, blended}, {large(3), 300, kGreen},
                      {large(0), 420, kRed}, {large(3), 420, kRed}, {small(0), 196, kGreen}, {small(1), 196, kRed},
                      {small(2), 196, blended}, {small(3), 196, kGreen}, {small(0), 204, kRed}, {small(3), 204, kRed}});
    }
}

TEST_F(WorldDraw, UiRectFillsLogicalPixelsAndBlendsByAlpha) {
    renderer->beginFrame({0, 0, 0, 1});
    // Covers x 10..39 and y 20..59; column 40 and row 60 are already outside. White at half alpha
    // over black gives 127.5, compared as 128.
    renderer->drawUiRect({10, 20}, {30, 40}, {1, 1, 1, 0.5f});
    // 1200 + 80 = 1280 and 700 + 20 = 720, so the rect ends exactly on the frame's last pixel.
    renderer->drawUiRect({1200, 700}, {80, 20}, {0, 0, 1, 1});
    expectProbes(finishFrame(*renderer), {{10, 20, {128, 128, 128, 255}}, {39, 59, {128, 128, 128, 255}},
                                          {40, 30, kBlack}, {25, 60, kBlack}, {1279, 719, kBlue}});
}

TEST_F(WorldDraw, BadDrawCallsAreIgnored) {
    // Red would show up in the final count if this call were kept and drawn in the next frame.
    renderer->drawUiRect({0, 0}, {100, 100}, {1, 0, 0, 1});  // outside a frame
    // The world height divides the screen height to give pixels per unit, so zero has no usable
    // scale and a negative one would turn the view over.
    renderer->setCamera({0, 0}, 0);                           // kept at the previous camera
    renderer->setCamera({0, 0}, -3);
    EXPECT_EQ(renderer->camera().worldHeight, Camera2D{}.worldHeight);
    renderer->beginFrame(kBackgroundColor);
    // Three kinds of bad id follow: one that was not loaded, a negative one and 0. None may draw
    // or stop the frame.
    renderer->drawSprite({.texture = 999, .size = {4, 4}});
    renderer->drawUiImage(-1, {0, 0}, {100, 100}, Color::white());
    renderer->drawSprite({.texture = 0, .size = {4, 4}});
    FramePixels frame = finishFrame(*renderer);
    // Counts over the whole frame and not at chosen probes, so a stray pixel anywhere fails the
    // test.
    EXPECT_EQ(litArea(frame, kBackground).count, 0);
}

}  // namespace
}  // namespace vz::test
