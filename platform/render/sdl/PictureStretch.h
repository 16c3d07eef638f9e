#pragma once
// Nearest-neighbour scaling of a 32-bit picture into pixels of the same format, with a mirror
// and a colour multiplied in on the way: one pass over the copy instead of three.
#include <SDL.h>

#include <optional>

namespace vz::sdl {

/// Fills the rows [firstRow, firstRow + rows) of a w x h copy (pixels with `pitch` bytes a row,
/// in `from`'s 32-bit format) with `from` scaled to w x h: source column (x * sw + half a step) /
/// w in 16.16 fixed point, as SDL_BlitScaled picks it between surfaces of one format, so the
/// copy is the same to the bit. `flipX` mirrors it; `tint` multiplies each colour channel by
/// the tint's (c * m / 255, as SDL's colour modulation does), alpha kept.
void stretchRows(const SDL_Surface& from, void* pixels, int pitch, int w, int h, int firstRow, int rows, bool flipX,
                 std::optional<SDL_Color> tint);

}  // namespace vz::sdl
