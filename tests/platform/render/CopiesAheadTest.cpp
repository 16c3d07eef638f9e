// A large sprite whose drawn size lies between two whole pixels is drawn at the one or the other
// as it moves, each edge rounded on its own. The copies at the other sizes are made ahead,
// between frames, so a frame that moves it by a fraction of a pixel makes no copy of its own,
// and draws the same picture as a renderer that made nothing ahead.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Renderer.h"
#include "tests/platform/render/RenderTestSupport.h"

namespace vz::test {
namespace {

std::vector<Rgba8> pattern() {
    std::vector<Rgba8> pixels;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pixels.push_back({std::uint8_t(x * 30), std::uint8_t(y * 30), 90, std::uint8_t((x + y) % 3 ? 255 : 0)});
    return pixels;
}

FramePixels drawAt(Renderer& renderer, TextureId picture, Vec2 size, float shift) {
    renderer.beginFrame({0, 0, 0.25f, 1});
    renderer.setCamera({shift, shift}, 10);  // 72 pixels a unit
    renderer.drawSprite({picture, {0, 0}, size});
    return finishFrame(renderer);
}

TEST(CopiesAhead, ALargeSpriteMovedByPartsOfAPixelFindsItsCopiesMadeAhead) {
    auto renderer = Renderer::createOffscreen();
    const TextureId picture = renderer->loadImage(writePng("pattern.png", 8, 8, pattern()));
    const Vec2 between{6.51f, 5.51f};  // 468.72 x 396.72 pixels
    drawAt(*renderer, picture, between, 0);
    ASSERT_EQ(renderer->scaledCopyCount(), 1u);
    renderer->prepareAhead(1.0);
    EXPECT_EQ(renderer->scaledCopyCount(), 4u) << "469 or 468 wide, 397 or 396 high";
    auto fresh = Renderer::createOffscreen();
    const TextureId same = fresh->loadImage(writePng("pattern.png", 8, 8, pattern()));
    for (int eighth = 1; eighth <= 8; ++eighth) {
        const float shift = eighth / 8.0f / 72;
        FramePixels ahead = drawAt(*renderer, picture, between, shift);
        EXPECT_EQ(renderer->scaledCopyCount(), 4u) << "shifted " << eighth << "/8 of a pixel";
        EXPECT_TRUE(ahead.pixels == drawAt(*fresh, same, between, shift).pixels) << "shifted " << eighth << "/8 of a pixel";
    }
}

TEST(CopiesAhead, SmallSpritesAndWholeSizesWantNoneAhead) {
    auto renderer = Renderer::createOffscreen();
    const TextureId picture = renderer->loadImage(writePng("pattern.png", 8, 8, pattern()));
    for (Vec2 size : {Vec2{1.01f, 1.01f}, Vec2{6.5f, 5.5f}}) {  // 72.72 pixels; 468 x 396 exactly
        drawAt(*renderer, picture, size, 0);
        const size_t made = renderer->scaledCopyCount();
        renderer->prepareAhead(1.0);
        EXPECT_EQ(renderer->scaledCopyCount(), made) << size.x << " x " << size.y;
    }
}

}  // namespace
}  // namespace vz::test
