#pragma once
// SDL state behind vz::Renderer (private to platform/render).
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/sdl/MediaLibraries.h"
#include "platform/render/sdl/SdlHandles.h"
#include "platform/render/sdl/TextCache.h"
#include "platform/render/sdl/TextureTable.h"

namespace vz {

// Draw calls are in 1280x720 logical pixels. A window draws them straight into itself through a
// viewport and scale that letterbox the logical screen, or, when it keeps a canvas, on a target
// texture that is then shown letterboxed; offscreen, the memory surface is the canvas. Read-back
// and screenshots need a canvas, so they always see the logical picture, whatever the window size.
struct Renderer::Backend {
    struct Offscreen {};
    Backend(const std::string& title, int windowW, int windowH, WindowMode mode);
    explicit Backend(Offscreen);
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // Declaration order is destruction order in reverse: textures go before their renderer,
    // the renderer before its window, and SDL itself last.
    sdl::MediaLibraries libraries;
    sdl::WindowPtr window;          // windowed only
    sdl::SurfacePtr memorySurface;  // offscreen only
    sdl::RendererPtr renderer;
    sdl::TexturePtr canvas;         // windowed with WindowMode::canvas only
    sdl::TextureTable textures;
    sdl::TextCache text;

    Camera2D camera;
    bool frameOpen = false;
    bool frameFinished = false;
    std::optional<std::uint64_t> shownKey, pendingKey;  // what the window shows, what is being drawn
    std::uint64_t framesDrawn = 0;
    std::set<std::string> warningsGiven;

    /// Points later draw calls and read-back at the canvas, or at the letterboxed window.
    void targetCanvas();
    /// Fills the window's letterbox bars black (a cleared window has them in the clear colour).
    void blackenBars();
    /// Limits drawing to the box (logical pixels), or, for null, to the logical screen.
    void clipTo(const SDL_Rect* box);
    /// Draws straight into the window (no canvas).
    bool direct() const { return window && !canvas; }
    /// Pixel size of what the window shows; the logical size offscreen.
    Vec2 outputSize() const;
    /// An axis-aligned world rectangle in logical pixels.
    SDL_FRect worldToLogicalRect(Vec2 center, Vec2 size) const;
    /// Prints the message on stderr the first time it comes up.
    void warnOnce(const std::string& message);
};

}  // namespace vz
