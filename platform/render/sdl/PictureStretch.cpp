/*
 * Scales a 32-bit picture by picking one source pixel for each target pixel, and tints and mirrors
 * it in the same pass. channelTable works out the tint's products once per call, so the inner loop
 * only looks them up.
 */
#include "platform/render/sdl/PictureStretch.h"

#include <array>
#include <cstdint>

namespace vz::sdl {

namespace {
/// c * m / 255 for every c, one table a channel.
std::array<Uint32, 256> channelTable(Uint8 m) {
    // With m = 128 the value 200 becomes 25600 / 255 = 100, rounded down; m = 255 changes nothing.
    std::array<Uint32, 256> table{};
    for (Uint32 c = 0; c < 256; ++c) table[c] = c * m / 255;
    return table;
}
}  // namespace

void stretchRows(const SDL_Surface& from, void* pixels, int pitch, int w, int h, int firstRow, int rows, bool flipX,
                 std::optional<SDL_Color> tint) {
    if (w <= 0 || h <= 0 || from.w <= 0 || from.h <= 0) return;
    const Uint32 stepX = (static_cast<Uint32>(from.w) << 16) / static_cast<Uint32>(w);
    const Uint32 stepY = (static_cast<Uint32>(from.h) << 16) / static_cast<Uint32>(h);
    std::array<Uint32, 256> red{}, green{}, blue{};
    if (tint) {
        red = channelTable(tint->r);
        green = channelTable(tint->g);
        blue = channelTable(tint->b);
    }
    // The channels' places in the pixel, from the format (ARGB8888 for every picture here).
    const SDL_PixelFormat& format = *from.format;
    const Uint32 alphaMask = format.Amask;
    const int lastRow = firstRow + rows < h ? firstRow + rows : h;
    for (int y = firstRow < 0 ? 0 : firstRow; y < lastRow; ++y) {
        // Starting half a step in samples the middle: from 4 rows to 2 the step is 2.0, and rows 1
        // and 3 are taken. y counts from the top of the whole copy, so bands filled by separate
        // calls join up as one pass would.
        const Uint32 sourceY = (stepY / 2 + static_cast<Uint32>(y) * stepY) >> 16;
        const auto* source = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from.pixels) + sourceY * from.pitch);
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
        Uint32 at = stepX / 2;
        for (int x = 0; x < w; ++x, at += stepX) {
            Uint32 p = source[at >> 16];
            if (tint) {
                p = (p & alphaMask) | red[(p & format.Rmask) >> format.Rshift] << format.Rshift |
                    green[(p & format.Gmask) >> format.Gshift] << format.Gshift |
                    blue[(p & format.Bmask) >> format.Bshift] << format.Bshift;
            }
            row[flipX ? w - 1 - x : x] = p;
        }
    }
}

}  // namespace vz::sdl
