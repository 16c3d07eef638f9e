#pragma once
// Test support: what a window of SDL's dummy video driver shows. A renderer drawing straight
// into such a window writes into its surface, which the test reads back here.
#include <SDL.h>

#include <string>

#include "platform/render/Renderer.h"

namespace vztest {

/// The window with this title, or null.
inline SDL_Window* windowTitled(const std::string& title) {
    for (Uint32 id = 1; id < 1000; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id); window && title == SDL_GetWindowTitle(window)) return window;
    return nullptr;
}

/// Every pixel the window titled so shows, rows top to bottom; empty if there is no such window.
inline vz::FramePixels windowPixels(const std::string& title) {
    vz::FramePixels frame;
    SDL_Window* window = windowTitled(title);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) return frame;
    frame.width = surface->w;
    frame.height = surface->h;
    frame.pixels.resize(static_cast<std::size_t>(surface->w) * surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, frame.pixels.data(), surface->w * 4);
    return frame;
}

}  // namespace vztest
