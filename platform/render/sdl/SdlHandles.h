#pragma once
// Owning handles for SDL objects used by the render backend (private to platform/render).
#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <memory>

#include "platform/core/Math.h"

namespace vz::sdl {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

/// A colour channel 0..1 as a byte, clamped and rounded.
inline Uint8 channelByte(float channel) {
    if (!(channel > 0)) return 0;  // also catches NaN
    if (channel >= 1) return 255;
    return static_cast<Uint8>(std::lround(channel * 255));
}

inline SDL_Color toSdlColor(Color c) {
    return {channelByte(c.r), channelByte(c.g), channelByte(c.b), channelByte(c.a)};
}

/// Multiplies everything drawn from the texture by the colour (shared textures: set before each draw).
inline void applyTint(SDL_Texture* texture, Color tint) {
    SDL_Color c = toSdlColor(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

}  // namespace vz::sdl
