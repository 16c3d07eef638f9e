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
    /// Points later draw calls at the whole window in output pixels: no viewport, scale or clip.
    void targetWholeWindow();
    /// Limits drawing to the box (logical pixels), or, for null, to the logical screen.
    void clipTo(const SDL_Rect* box);
    /// Draws straight into the window (no canvas).
    bool direct() const { return window && !canvas; }
    /// Pixel size of what the window shows; the logical size offscreen.
    Vec2 outputSize() const;
    /// The edges of an axis-aligned world rectangle, in logical pixels.
    struct Edges {
        float left, top, right, bottom;
        SDL_FRect rect() const { return {left, top, right - left, bottom - top}; }
    };
    /// Each edge is mapped from its own world coordinate, so two tiles that share an edge in
    /// the world (one's centre plus half its size, the other's minus) share it exactly here.
    Edges worldToLogicalEdges(Vec2 center, Vec2 size) const;
    /// Those edges in whole pixels of what the draw calls land on (inside the viewport), each
    /// rounded on its own: rectangles that meet in logical pixels meet on the screen too, at any
    /// window size, so no line of what lies behind shows between neighbouring tiles.
    SDL_Rect snappedToOutput(const Edges& logical) const;
    /// Their width and height in output pixels before rounding.
    Vec2 outputExtent(const Edges& logical) const {
        return {(logical.right - logical.left) * outputScale.x, (logical.bottom - logical.top) * outputScale.y};
    }
    /// Draws to come are given in output pixels (scale 1), or again in logical pixels.
    void drawInOutputPixels(bool on);

    /// Output pixels per logical pixel while drawing straight into a window; 1 on a canvas.
    Vec2 outputScale{1, 1};
    /// What outputScale is inside a frame, worked out from the window's size as it is now.
    Vec2 scaleOfOutput() const;
    /// Prints the message on stderr the first time it comes up.
    void warnOnce(const std::string& message);
};

}  // namespace vz
