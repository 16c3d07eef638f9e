// Text: UTF-8 glyphs, wrapping and clipping to the box, alignment, colour and the render cache.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/render/Renderer.h"
#include "tests/platform/render/RenderTestSupport.h"

namespace vz::test {
namespace {

class TextRendering : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = Renderer::createOffscreen();
        // If the font file is missing, the test stops here and its body does not run.
        ASSERT_TRUE(renderer->setFont(kTestFont));
    }
    /// Draws one piece of text white on black and returns the frame.
    FramePixels drawAlone(const TextDraw& text) {
        // Each call starts from a cleared black frame, so whatever is lit afterwards comes from
        // this text alone.
        renderer->beginFrame({0, 0, 0, 1});
        renderer->drawText(text);
        return finishFrame(*renderer);
    }
    std::unique_ptr<Renderer> renderer;
};

TEST_F(TextRendering, Utf8TextDrawsOnlyInsideItsBox) {
    const Vec2 position{200, 200}, box{600, 100};
    for (const char* utf8 : {"Troféus", "Score Máximo", "—", "Ação: 5 — Nível 3"}) {
        SCOPED_TRACE(utf8);
        FramePixels frame = drawAlone({.utf8 = utf8, .position = position, .boxSize = box});
        LitArea all = litArea(frame, kBlack);
        EXPECT_GT(all.count, 0);
        // The region is the box itself, 200 + 600 = 800 across and 200 + 100 = 300 down. If it
        // holds as many lit pixels as the whole frame, none can lie outside it.
        EXPECT_EQ(all.count, litArea(frame, kBlack, 200, 200, 800, 300).count) << "pixels outside the box";
    }
}

TEST_F(TextRendering, MultiByteCharactersAreDecodedAsOneGlyph) {
    // Read as Latin-1, "é" would be two glyphs ("Ã©") and the em dash three; as UTF-8 the accent
    // sits above an "e"-wide glyph and the dash is a long flat line.
    LitArea plainE = litArea(drawAlone({.utf8 = "e", .position = {100, 100}, .pixelSize = 64}), kBlack);
    LitArea accentedE = litArea(drawAlone({.utf8 = "é", .position = {100, 100}, .pixelSize = 64}), kBlack);
    // A second glyph would make the text far wider than 3 pixels over the plain letter. The accent
    // may only add height at the top, so the bottom edge has to match exactly.
    EXPECT_NEAR(accentedE.width(), plainE.width(), 3);
    EXPECT_LT(accentedE.minY, plainE.minY - 5);
    EXPECT_EQ(accentedE.maxY, plainE.maxY);

    LitArea dash = litArea(drawAlone({.utf8 = "—", .position = {100, 100}, .pixelSize = 64}), kBlack);
    EXPECT_GT(dash.width(), 5 * dash.height());
}

TEST_F(TextRendering, LongTextWrapsAtTheBoxWidthAndIsClippedToTheBox) {
    const std::string sentence = "Score Máximo — Troféus de todos os níveis desbloqueados";
    FramePixels wrapped = drawAlone({.utf8 = sentence, .position = {100, 100}, .boxSize = {300, 400}});
    LitArea area = litArea(wrapped, kBlack);
    EXPECT_GT(area.height(), 3 * 32) << "expected several lines";
    EXPECT_GE(area.minX, 100);
    // The box ends at 100 + 300 = 400, and that column is already outside it.
    EXPECT_LT(area.maxX, 400);

    // The same text in a box only 40 px high: the first line still shows, and whatever would fall
    // below y = 140 is cut off.
    FramePixels clipped = drawAlone({.utf8 = sentence, .position = {100, 100}, .boxSize = {300, 40}});
    LitArea clippedArea = litArea(clipped, kBlack);
    EXPECT_GT(clippedArea.count, 0);
    EXPECT_LT(clippedArea.maxY, 140);
}

TEST_F(TextRendering, AlignmentAppliesToEveryLine) {
    struct Case {
        TextDraw::Align align;
        float expectedLeft, expectedCenter, expectedRight;  // of each line's lit pixels; NaN = not checked
    };
    // NaN marks an edge that is not checked. It does not even equal itself, so the checks below
    // have to ask std::isnan rather than compare.
    const float any = std::numeric_limits<float>::quiet_NaN();
    // The box runs from x = 100 to 700, which puts its middle at 400. The checks allow 6 px, as a
    // glyph's lit pixels need not begin exactly at its edge.
    const std::vector<Case> cases{
        {TextDraw::Align::Left, 100, any, any},
        {TextDraw::Align::Center, any, 400, any},
        {TextDraw::Align::Right, any, any, 700},
    };
    // Two lines of different widths; at 32 px DejaVu lines are 38 px apart.
    const TextDraw twoLines{.utf8 = "Nível\nScore Máximo", .position = {100, 50}, .boxSize = {600, 100}};
    for (const Case& c : cases) {
        TextDraw text = twoLines;
        text.align = c.align;
        FramePixels frame = drawAlone(text);
        // The lines start at y = 50 and y = 88, and each band stays within one of them. Measured
        // together, the wider line would hide a misplaced shorter one.
        for (auto [top, bottom] : {std::pair{52, 86}, std::pair{90, 124}}) {
            SCOPED_TRACE(testing::Message() << "align " << static_cast<int>(c.align) << ", line at y " << top);
            // Scans the full screen width, so text that strays out of the box still moves the
            // measured edges.
            LitArea line = litArea(frame, kBlack, 0, top, kLogicalWidth, bottom);
            ASSERT_GT(line.count, 0);
            if (!std::isnan(c.expectedLeft)) {
                EXPECT_NEAR(line.minX, c.expectedLeft, 6);
            }
            if (!std::isnan(c.expectedCenter)) {
                EXPECT_NEAR((line.minX + line.maxX) / 2.0f, c.expectedCenter, 6);
            }
            if (!std::isnan(c.expectedRight)) {
                EXPECT_NEAR(line.maxX, c.expectedRight, 6);
            }
        }
    }
}

TEST_F(TextRendering, ColourChangesReachTheScreenAndUnusedTextIsDropped) {
    const TextDraw score{.utf8 = "Score 120", .position = {10, 10}, .boxSize = {400, 60}};
    // Both passes draw the same words in the same place, so a cached rendering that kept its first
    // colour would come out red again in the second.
    for (Color color : {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}}) {
        TextDraw tinted = score;
        tinted.color = color;
        FramePixels frame = drawAlone(tinted);
        LitArea area = litArea(frame, kBlack);
        ASSERT_GT(area.count, 0);
        // Summed over the whole area, so a single pixel with a trace of the wrong colour is enough
        // to fail.
        int red = 0, green = 0;
        for (int y = area.minY; y <= area.maxY; ++y)
            for (int x = area.minX; x <= area.maxX; ++x) {
                red += frame.at(x, y).r;
                green += frame.at(x, y).g;
            }
        EXPECT_EQ(red > 0, color.r > 0);
        EXPECT_EQ(green > 0, color.g > 0);
    }

    // A HUD line drawn every frame stays rendered once; a line shown once is dropped soon after.
    const TextDraw once{.utf8 = "Nível completo!", .position = {10, 100}, .boxSize = {400, 60}};
    for (int frame = 0; frame < 30; ++frame) {
        renderer->beginFrame({0, 0, 0, 1});
        renderer->drawText(score);
        // Drawn in the first frame only, while the score is asked for in all 30.
        if (frame == 0) renderer->drawText(once);
        renderer->endFrame();
        if (frame == 0) {
            // One entry for each of the two texts: the red and green drawings of the score above
            // must not have left extra ones behind.
            EXPECT_EQ(renderer->cachedTextCount(), 2u);
        }
    }
    // The second text has gone undrawn for 29 frames by now. How soon it must be dropped within
    // that time is not pinned down.
    EXPECT_EQ(renderer->cachedTextCount(), 1u);
}

TEST_F(TextRendering, BadFontsAndBoxesAreRefusedWithoutCrashing) {
    // Two different failures: a path with no file, and a file that exists but holds no font.
    // Neither may replace the font set in SetUp.
    EXPECT_FALSE(renderer->setFont(scratchPath("no_such_font.ttf")));
    EXPECT_FALSE(renderer->setFont(writeBytes("not_a_font.ttf", "this is not a font")));
    // The previous font is still in use.
    EXPECT_GT(litArea(drawAlone({.utf8 = "ok", .position = {0, 0}, .boxSize = {200, 60}}), kBlack).count, 0);
    // A width of zero draws nothing, unlike a box size that is left out, with which the
    // single-glyph tests above do get their text.
    EXPECT_EQ(litArea(drawAlone({.utf8 = "ok", .position = {0, 0}, .boxSize = {0, 60}}), kBlack).count, 0);
    EXPECT_EQ(litArea(drawAlone({.utf8 = "ok", .position = {0, 0}, .pixelSize = 0}), kBlack).count, 0);

    // The fixture's renderer already has a font, so this case needs one of its own. Drawing must
    // leave the frame black and still let it be finished and read back.
    auto fresh = Renderer::createOffscreen();  // no font set at all
    fresh->beginFrame({0, 0, 0, 1});
    fresh->drawText({.utf8 = "sem fonte"});
    EXPECT_EQ(litArea(finishFrame(*fresh), kBlack).count, 0);
}

}  // namespace
}  // namespace vz::test
