#pragma once
// SDL state behind vz::Renderer (private to platform/render).
#include <set>
#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/sdl/MediaLibraries.h"
#include "platform/render/sdl/SdlHandles.h"
#include "platform/render/sdl/TextCache.h"
#include "platform/render/sdl/TextureTable.h"

namespace vz {

// Every frame is composed on a 1280x720 canvas: a target texture shown letterboxed in the window,
// or, offscreen, the memory surface itself. Screenshots and read-back therefore always see the
// logical picture, whatever the window size.
struct Renderer::Backend {
    struct Offscreen {};
    Backend(const std::string& title, int windowW, int windowH);
    explicit Backend(Offscreen);
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // Declaration order is destruction order in reverse: textures go before their renderer,
    // the renderer before its window, and SDL itself last.
    sdl::MediaLibraries libraries;
    sdl::WindowPtr window;          // windowed only
    sdl::SurfacePtr memorySurface;  // offscreen only
    sdl::RendererPtr renderer;
    sdl::TexturePtr canvas;         // windowed only
    sdl::TextureTable textures;
    sdl::TextCache text;

    Camera2D camera;
    bool frameOpen = false;
    bool frameFinished = false;
    std::set<std::string> warningsGiven;

    /// Points later draw calls and read-back at the canvas.
    void targetCanvas();
    /// Pixel size of what the window shows; the logical size offscreen.
    Vec2 outputSize() const;
    /// An axis-aligned world rectangle in logical pixels.
    SDL_FRect worldToLogicalRect(Vec2 center, Vec2 size) const;
    /// Prints the message on stderr the first time it comes up.
    void warnOnce(const std::string& message);
};

}  // namespace vz
