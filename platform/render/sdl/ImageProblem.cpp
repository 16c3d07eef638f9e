/*
 * Gives the reason a picture file cannot be used, or an empty string: it opens the file, checks
 * its Scale text, then decodes it once on trial and drops the surface.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "platform/render/Renderer.h"
#include "platform/render/sdl/PictureScale.h"

namespace vz {

std::string Renderer::imageProblem(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return SDL_GetError();
    if (sdl::PictureScale read = sdl::readPictureScale(file); !read.problem.empty()) {
        SDL_RWclose(file);
        return read.problem;
    }
    SDL_Surface* surface = IMG_Load_RW(file, /*freesrc=*/1);
    if (!surface) return IMG_GetError();
    SDL_FreeSurface(surface);
    return "";
}

}  // namespace vz
