#include "platform/render/sdl/MediaLibraries.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace vz::sdl {

MediaLibraries::MediaLibraries(bool needVideo) : video_(needVideo) {
    if (video_ && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    if (TTF_Init() != 0) {
        std::string reason = TTF_GetError();
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot start SDL_ttf: " + reason);
    }
    // SDL_image needs no start-up call: it loads its PNG codec on first use.
}

MediaLibraries::~MediaLibraries() {
    TTF_Quit();
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace vz::sdl
