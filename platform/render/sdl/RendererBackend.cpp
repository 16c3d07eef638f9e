/*
 * Opens the window or the memory surface that frames are drawn on, picks an SDL renderer for it,
 * and converts between world units, the logical screen and output pixels. targetCanvas sets up the
 * renderer's state for drawing and stores outputScale; snappedToOutput and drawInOutputPixels rely
 * on that value, so it has to be current before they run. blackenBars leaves this state for a
 * moment and calls targetCanvas to restore it.
 */
#include "platform/render/sdl/RendererBackend.h"

#include <cmath>
#include <iostream>
#include <string_view>
#include <stdexcept>

namespace vz {

namespace {

// Reads SDL's last error, so call it before another SDL call can replace that text.
std::runtime_error sdlFailure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

sdl::WindowPtr openWindow(const std::string& title, int width, int height, bool fullscreen) {
    if (width <= 0 || height <= 0)
        throw std::runtime_error("window size must be positive, got " + std::to_string(width) + "x" +
                                 std::to_string(height));
    sdl::WindowPtr window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                           height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                                       (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)));
    if (!window) throw sdlFailure("cannot open a " + std::to_string(width) + "x" + std::to_string(height) + " window");
    return window;
}

/// Whether the renderer's OpenGL is drawn by the processor (Mesa's llvmpipe, softpipe, swrast),
/// as on machines without a graphics card or under a virtual display.
bool drawsGlOnTheProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // The name only has to start with "opengl", so opengles2 counts too. Failing to read the
    // driver or its name counts as no, which keeps the renderer already made.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    if (!name) return false;
    std::string_view text(reinterpret_cast<const char*>(name));
    for (std::string_view soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (text.find(soft) != std::string_view::npos) return true;
    return false;
}

/// SDL's own software renderer, writing into the window's surface.
sdl::RendererPtr openSoftwareRenderer(SDL_Window* window) {
    // Else SDL would put the window's surface on OpenGL again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL_CreateRenderer takes a driver by its index, so the one named software is searched for;
    // null tells the caller to fall back.
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string_view(info.name) == "software")
            return sdl::RendererPtr(SDL_CreateRenderer(window, i, 0));
    }
    return nullptr;
}

sdl::RendererPtr openWindowRenderer(SDL_Window* window, bool needsTargets) {
    sdl::RendererPtr renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, 0));  // e.g. software without vsync
    if (!renderer) throw sdlFailure("cannot create a renderer for the window");
    // An OpenGL emulated on the processor spreads every frame over a thread per core and costs
    // far more than SDL's plain software blits; use those unless the user chose a driver.
    if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && drawsGlOnTheProcessor(renderer.get())) {
        // A window can hold only one renderer, so the old one must go before the next is created.
        renderer.reset();
        renderer = openSoftwareRenderer(window);
        if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
        if (!renderer) throw sdlFailure("cannot create a renderer for the window");
    }
    // Asked of the renderer that is kept, since the swap above may have changed the driver.
    if (needsTargets && !SDL_RenderTargetSupported(renderer.get()))
        throw std::runtime_error("the window renderer cannot draw into textures");
    return renderer;
}

sdl::TexturePtr makeCanvas(SDL_Renderer* renderer) {
    sdl::TexturePtr canvas(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                             kLogicalWidth, kLogicalHeight));
    if (!canvas) throw sdlFailure("cannot create the 1280x720 frame texture");
    SDL_SetTextureScaleMode(canvas.get(), SDL_ScaleModeLinear);  // smooth at non-integer window scales
    return canvas;
}

sdl::SurfacePtr makeMemorySurface() {
    sdl::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) throw sdlFailure("cannot allocate the 1280x720 offscreen frame");
    return surface;
}

sdl::RendererPtr makeSoftwareRenderer(SDL_Surface* surface) {
    sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface));
    if (!renderer) throw sdlFailure("cannot create the offscreen renderer");
    return renderer;
}

}  // namespace

// The renderer needs the window, and canvas, textures and text need the renderer, so the members
// must be declared in this order: declaration order, not this list, decides which is built first.
Renderer::Backend::Backend(const std::string& title, int windowW, int windowH, WindowMode mode)
    : libraries(/*needVideo=*/true),
      window(openWindow(title, windowW, windowH, mode.fullscreen)),
      renderer(openWindowRenderer(window.get(), mode.canvas)),
      canvas(mode.canvas ? makeCanvas(renderer.get()) : nullptr),
      textures(renderer.get()),
      text(renderer.get()) {}

// Needs no display: the renderer draws into memorySurface, which it does not own and must not
// outlive.
Renderer::Backend::Backend(Offscreen)
    : libraries(/*needVideo=*/false),
      memorySurface(makeMemorySurface()),
      renderer(makeSoftwareRenderer(memorySurface.get())),
      textures(renderer.get()),
      text(renderer.get()) {}

namespace {
/// Where the logical screen lies in the window, in whole output pixels.
SDL_Rect pictureRect(Vec2 outputSize) {
    Letterbox box = Letterbox::fit(outputSize);
    return {static_cast<int>(std::lround(box.origin.x)), static_cast<int>(std::lround(box.origin.y)),
            static_cast<int>(std::lround(kLogicalWidth * box.scale)),
            static_cast<int>(std::lround(kLogicalHeight * box.scale))};
}
}  // namespace

// Without direct() the output scale is 1, so logical and output pixels are the same. Otherwise the
// clip is set last, because its rectangle is given in logical pixels and needs the new scale.
void Renderer::Backend::targetCanvas() {
    if (canvas) SDL_SetRenderTarget(renderer.get(), canvas.get());
    outputScale = {1, 1};
    if (!direct()) return;
    // The viewport is set in output pixels at scale 1; the scale then maps logical pixels into it.
    SDL_Rect picture = pictureRect(outputSize());
    SDL_RenderSetScale(renderer.get(), 1, 1);
    SDL_RenderSetViewport(renderer.get(), &picture);
    outputScale = scaleOfOutput();
    SDL_RenderSetScale(renderer.get(), outputScale.x, outputScale.y);
    clipTo(nullptr);
}

Vec2 Renderer::Backend::scaleOfOutput() const {
    if (!direct()) return {1, 1};
    SDL_Rect picture = pictureRect(outputSize());
    // Taken from the rounded rectangle, so the axes can differ slightly: a letterbox scale of 768
    // / 720 gives a picture of 1365 x 768, hence 1365 / 1280 = 1.0664 across and 1.0667 down.
    return {static_cast<float>(picture.w) / kLogicalWidth, static_cast<float>(picture.h) / kLogicalHeight};
}

// The bars are left, right, top and bottom, and empty ones are skipped. A 1280 x 720 picture at x
// = 160 in a 1600 x 720 output gets two bars 160 wide, at 0 and at 1440.
void Renderer::Backend::blackenBars() {
    Vec2 output = outputSize();
    SDL_Rect picture = pictureRect(output);
    int width = static_cast<int>(output.x), height = static_cast<int>(output.y);
    SDL_Rect bars[] = {{0, 0, picture.x, height},
                       {picture.x + picture.w, 0, width - picture.x - picture.w, height},
                       {0, 0, width, picture.y},
                       {0, picture.y + picture.h, width, height - picture.y - picture.h}};
    targetWholeWindow();
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer.get(), &bar);
    targetCanvas();
}

// outputScale keeps its value here, so targetCanvas has to run again before anything is drawn in
// logical pixels.
void Renderer::Backend::targetWholeWindow() {
    SDL_RenderSetScale(renderer.get(), 1, 1);
    SDL_RenderSetViewport(renderer.get(), nullptr);
    SDL_RenderSetClipRect(renderer.get(), nullptr);
}

// Null ends a clip: back to the whole logical screen if direct(), else to no clip at all.
void Renderer::Backend::clipTo(const SDL_Rect* box) {
    static constexpr SDL_Rect kScreen{0, 0, kLogicalWidth, kLogicalHeight};
    SDL_RenderSetClipRect(renderer.get(), box ? box : direct() ? &kScreen : nullptr);
}

Vec2 Renderer::Backend::outputSize() const {
    int width = kLogicalWidth, height = kLogicalHeight;
    if (window) SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return Vec2(width, height);
}

// World y points up, so the top edge is the centre plus half the height.
Renderer::Backend::Edges Renderer::Backend::worldToLogicalEdges(Vec2 center, Vec2 size) const {
    const Vec2 half = size * 0.5f;
    Vec2 topLeft = camera.worldToLogical({center.x - half.x, center.y + half.y});
    Vec2 bottomRight = camera.worldToLogical({center.x + half.x, center.y - half.y});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

SDL_Rect Renderer::Backend::snappedToOutput(const Edges& logical) const {
    int left = static_cast<int>(std::lround(logical.left * outputScale.x));
    int top = static_cast<int>(std::lround(logical.top * outputScale.y));
    int right = static_cast<int>(std::lround(logical.right * outputScale.x));
    int bottom = static_cast<int>(std::lround(logical.bottom * outputScale.y));
    return {left, top, right - left, bottom - top};
}

// Each call with true needs one with false after it, or later logical coordinates would be taken
// as output pixels.
void Renderer::Backend::drawInOutputPixels(bool on) {
    // The scale only maps the coordinates of later draw calls; the viewport and the clip
    // rectangle were turned into output pixels when they were set.
    if (outputScale.x != 1 || outputScale.y != 1)
        SDL_RenderSetScale(renderer.get(), on ? 1 : outputScale.x, on ? 1 : outputScale.y);
}

// Compares the whole text, so messages that name different texture ids are each printed once,
// while a draw call repeated every frame warns a single time.
void Renderer::Backend::warnOnce(const std::string& message) {
    if (warningsGiven.insert(message).second) std::cerr << "warning: " << message << "\n";
}

}  // namespace vz
