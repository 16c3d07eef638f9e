#pragma once
// Immediate draw calls composed on a 1280x720 logical canvas, then shown letterboxed in the
// window. World drawing goes through a Camera2D; UI drawing is in logical pixels (y down).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Camera.h"
#include "platform/render/LogicalScreen.h"

namespace vz {

using TextureId = int;  // 0 = none

struct SpriteDraw {
    TextureId texture = 0;
    Vec2 center{};         ///< world units
    Vec2 size{1, 1};       ///< world units
    float rotation = 0;    ///< degrees, counter-clockwise
    Color tint = Color::white();
    bool flipX = false;
};

struct TextDraw {
    enum class Align { Left, Center, Right };
    std::string utf8{};
    Vec2 position{};                              ///< logical px, top-left of the box
    Vec2 boxSize{kLogicalWidth, kLogicalHeight};  ///< wraps at the box width; clipped to the box
    int pixelSize = 32;
    Color color = Color::white();
    Align align = Align::Left;
};

/// One pixel, 8 bits a channel, in memory order R, G, B, A.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

/// A finished frame copied out of the renderer, rows top to bottom.
struct FramePixels {
    int width = 0, height = 0;
    std::vector<Rgba8> pixels;
    /// The pixel at (x, y) from the top-left; transparent black outside the frame.
    Rgba8 at(int x, int y) const;
};

/// How a window draws.
struct WindowMode {
    /// Compose each frame on a 1280x720 canvas first, so it can be read back (screenshots); else
    /// draw straight to the window, scaled and letterboxed, which costs far less.
    bool canvas = false;
    /// Start as a borderless window over the whole screen.
    bool fullscreen = false;
};

class Renderer {
public:
    static constexpr int kLogicalW = kLogicalWidth, kLogicalH = kLogicalHeight;

    /// Opens a resizable window (with vsync where the driver has it); throws std::runtime_error
    /// with a one-line reason on failure.
    static std::unique_ptr<Renderer> createWindowed(const std::string& title, int windowW, int windowH,
                                                    WindowMode mode = {});
    /// A software renderer drawing into memory: needs no display and no video driver.
    static std::unique_ptr<Renderer> createOffscreen();
    /// Why the picture at path cannot be shown (unreadable, or not an image SDL_image decodes);
    /// "" if it can. Needs no renderer.
    static std::string imageProblem(const std::string& path);

    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Loads a PNG once per path (nearest-neighbour scaling). A missing or broken file gives a
    /// magenta/black checker texture and one warning on stderr.
    TextureId loadImage(const std::string& path);
    /// Loads every picture not loaded yet, as loadImage would (a scene's pictures at its load).
    void loadImages(const std::vector<std::string>& paths);
    /// Whether loadImage has already decoded the picture at this path (or given it the checker).
    bool hasImage(const std::string& path) const;
    /// Pictures decoded so far, one per path.
    std::size_t imageCount() const;
    /// Their paths, sorted.
    std::vector<std::string> imagePaths() const;
    /// Size of the image in pixels, times the scale a picture may give itself (a "Scale" text
    /// chunk: each of its pixels stands for a block); (0, 0) for an unknown id.
    Vec2 imageSize(TextureId texture) const;
    /// Uses this TTF file for all text; false (old font kept) with a warning if it cannot be opened.
    bool setFont(const std::string& ttfPath);

    /// Starts a frame cleared to the given colour; draw calls are only taken inside a frame.
    void beginFrame(Color clear);
    /// Centres the camera on a world point showing worldHeight units vertically (must be > 0).
    void setCamera(Vec2 center, float worldHeight);
    /// The camera used by world draw calls.
    const Camera2D& camera() const;

    /// Draws a sprite in world space; the caller sorts by depth.
    void drawSprite(const SpriteDraw& sprite);
    /// Fills a rectangle in world space, rotated counter-clockwise by degrees about its centre.
    void drawWorldRect(Vec2 center, Vec2 size, float rotation, Color fill);
    /// Fills a rectangle in logical pixels.
    void drawUiRect(Vec2 topLeft, Vec2 size, Color fill);
    /// Draws an image stretched over a rectangle in logical pixels.
    void drawUiImage(TextureId texture, Vec2 topLeft, Vec2 size, Color tint);
    /// Draws UTF-8 text inside its box, wrapped at the box width and centred vertically.
    void drawText(const TextDraw& text);
    /// Makes, or makes a step toward, what drawing this sprite through the current camera would
    /// make at its first draw (a copy at its drawn size), inside or outside a frame, drawing
    /// nothing. True once it is made or none is needed; false while a large copy has had only
    /// its first step (it is made in two, so that one call never does it all at once), or when
    /// a large copy needs a step and `mayTakeLargeStep` is false (a pass already half spent).
    bool prepareSprite(const SpriteDraw& sprite, bool mayTakeLargeStep);
    /// The same for drawUiImage.
    bool prepareUiImage(TextureId texture, Vec2 topLeft, Vec2 size, Color tint, bool mayTakeLargeStep);
    /// The same for drawText (the text rendered by the font).
    void prepareText(const TextDraw& text);
    /// Spends about `budgetSeconds` making ahead the copies that large sprites drawn so far will
    /// need when they move by a pixel (their edges round to the neighbouring whole size).
    void prepareAhead(double budgetSeconds);
    /// Finishes the frame and shows it in the window (offscreen: keeps it for read-back).
    void endFrame();
    /// For a window: true when it already shows the frame drawn after the last call with this
    /// key (a sum of everything the frame draws) and nothing has covered or resized it since, so
    /// the caller may skip drawing it again. Else false, and the next frame finished is that key's.
    /// Always false offscreen, where every frame is wanted.
    bool alreadyShows(std::uint64_t contentKey);
    /// The window must be drawn again (it was shown again or resized).
    void invalidate();
    /// Frames finished so far.
    std::uint64_t framesDrawn() const;

    /// Copies the last finished frame (1280x720). False with a reason inside a frame, before the first,
    /// or for a window that draws without a canvas.
    bool readLastFrame(FramePixels& out, std::string* error);
    /// Writes the last finished frame as a 1280x720 PNG; false with a one-line reason on failure.
    bool saveScreenshot(const std::string& pngPath, std::string* error);

    /// Normalised window coordinates (0..1, e.g. a touch) to logical pixels, through the letterbox.
    Vec2 windowToLogical(float normX, float normY) const;
    /// World point to logical pixels through the current camera.
    Vec2 worldToLogical(Vec2 world) const;
    /// Logical pixels to world point through the current camera.
    Vec2 logicalToWorld(Vec2 px) const;

    /// Switches a window between borderless fullscreen and its windowed size; false (and the mode
    /// unchanged) if the system refuses, or offscreen. The letterbox follows the new size.
    bool setFullscreen(bool on);
    /// Whether the window is fullscreen now.
    bool fullscreen() const;

    /// Number of rendered text pieces kept for reuse (unused ones are dropped after a few frames).
    std::size_t cachedTextCount() const;
    /// Number of scaled copies kept (SDL's software renderer only; 0 elsewhere).
    std::size_t scaledCopyCount() const;

    struct Backend;  // SDL state, private to the render module

private:
    explicit Renderer(std::unique_ptr<Backend> backend);
    bool insideFrame(const char* call);
    std::unique_ptr<Backend> backend_;
};

}  // namespace vz
