/*
 * Puts a picture through its structure check, its Scale check and a full decode, stops at the
 * first that fails, and returns that reason or an empty string.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "platform/render/Renderer.h"
#include "platform/render/sdl/PictureFile.h"
#include "platform/render/sdl/PictureScale.h"

namespace vz {

std::string Renderer::imageProblem(const std::string& path) {
    sdl::PictureFile picture = sdl::readPictureFile(path);
    if (!picture.problem.empty()) return picture.problem;
    SDL_RWops* file = SDL_RWFromConstMem(picture.bytes.data(), int(picture.bytes.size()));
    if (!file) return SDL_GetError();
    if (sdl::PictureScale read = sdl::readPictureScale(file); !read.problem.empty()) {
        SDL_RWclose(file);
        return read.problem;
    }
    // The decoder closes the stream even when it fails, so only the early return above closes it
    // by hand.
    SDL_Surface* surface = IMG_Load_RW(file, /*freesrc=*/1);
    if (!surface) return IMG_GetError();
    SDL_FreeSurface(surface);
    return "";
}

}  // namespace vz
