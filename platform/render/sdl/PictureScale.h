#pragma once
// A picture may say that each of its pixels stands for a block of N x N: a PNG text chunk
// "Scale" with N from 1 to 16, before its pixel data. It then takes the place of a picture N
// times its size (sprites sized by their pixels, pixels per unit), for 1/N^2 of the decoding.
#include <SDL.h>

#include <string>

namespace vz::sdl {

struct PictureScale {
    int scale = 1;
    std::string problem;  ///< why a Scale chunk was refused ("" if none); the scale is then 1
};

/// Reads the Scale of the PNG at the file's current position and seeks back there; other
/// formats and PNGs without the chunk are scale 1.
PictureScale readPictureScale(SDL_RWops* file);

}  // namespace vz::sdl
