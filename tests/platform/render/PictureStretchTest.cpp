// The copies the software renderer draws from are scaled by our own loop, a row at a time; they
// must be the pixels SDL_BlitScaled gives (the screenshots before and after are compared byte for
// byte), mirrored and tinted as the draw would have done it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/render/sdl/PictureStretch.h"
#include "platform/render/sdl/SdlHandles.h"

namespace {

using vz::sdl::SurfacePtr;

Uint32 pixelAt(const SDL_Surface& s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch)[x];
}

/// A picture whose every pixel differs from its neighbours, with alpha that varies too.
SurfacePtr patterned(int w, int h) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
                Uint32((x * 37 + y * 11) & 0xff) << 24 | Uint32(x & 0xff) << 16 | Uint32(y & 0xff) << 8 | Uint32((x ^ y) & 0xff);
    return s;
}

SurfacePtr blank(int w, int h) { return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)); }

struct Sizes {
    int fromW, fromH, toW, toH;
};

TEST(PictureStretch, GivesTheSamePixelsAsSdlsOwnScalingAtEverySize) {
    // Twice and two and a half times (the pictures' own scale on 1280x720 and 1600x900 windows),
    // shrinking, odd sizes, one pixel, a full-screen sky.
    const std::vector<Sizes> cases{{8, 8, 16, 16},   {8, 8, 20, 20},    {16, 16, 71, 71},   {100, 55, 333, 181},
                                   {64, 32, 40, 20}, {1, 1, 37, 5},     {37, 5, 1, 1},      {800, 450, 1600, 900},
                                   {640, 360, 1280, 720}, {13, 7, 13, 7}, {250, 3, 997, 1000}};
    for (const Sizes& c : cases) {
        SurfacePtr from = patterned(c.fromW, c.fromH), expected = blank(c.toW, c.toH), ours = blank(c.toW, c.toH);
        SDL_SetSurfaceBlendMode(from.get(), SDL_BLENDMODE_NONE);
        SDL_Rect whole{0, 0, c.toW, c.toH};
        ASSERT_EQ(SDL_BlitScaled(from.get(), nullptr, expected.get(), &whole), 0) << SDL_GetError();
        vz::sdl::stretchRows(*from, ours->pixels, ours->pitch, c.toW, c.toH, 0, c.toH, false, std::nullopt);
        int differing = 0;
        for (int y = 0; y < c.toH; ++y)
            for (int x = 0; x < c.toW; ++x) differing += pixelAt(*expected, x, y) != pixelAt(*ours, x, y);
        EXPECT_EQ(differing, 0) << c.fromW << "x" << c.fromH << " to " << c.toW << "x" << c.toH;
    }
}

TEST(PictureStretch, MirrorsTintsAndFillsOnlyTheRowsAsked) {
    SurfacePtr from = patterned(10, 6), plain = blank(25, 15), turned = blank(25, 15);
    vz::sdl::stretchRows(*from, plain->pixels, plain->pitch, 25, 15, 0, 15, false, std::nullopt);
    const SDL_Color tint{200, 100, 51, 255};
    // Two slices, as a copy made over two turns would be.
    vz::sdl::stretchRows(*from, turned->pixels, turned->pitch, 25, 15, 0, 7, true, tint);
    vz::sdl::stretchRows(*from, turned->pixels, turned->pitch, 25, 15, 7, 8, true, tint);
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 25; ++x) {
            Uint32 p = pixelAt(*plain, 24 - x, y);
            Uint32 expected = (p & 0xff000000u) | (((p >> 16) & 0xff) * tint.r / 255) << 16 |
                              (((p >> 8) & 0xff) * tint.g / 255) << 8 | ((p & 0xff) * tint.b / 255);
            ASSERT_EQ(pixelAt(*turned, x, y), expected) << x << ", " << y;
        }
    }
    SurfacePtr part = blank(25, 15);
    vz::sdl::stretchRows(*from, part->pixels, part->pitch, 25, 15, 3, 2, false, std::nullopt);
    for (int y = 0; y < 15; ++y)
        EXPECT_EQ(pixelAt(*part, 12, y), y == 3 || y == 4 ? pixelAt(*plain, 12, y) : 0u) << "row " << y;
}

}  // namespace
