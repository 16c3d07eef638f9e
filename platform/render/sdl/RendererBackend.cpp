#include "platform/render/sdl/RendererBackend.h"

#include <iostream>
#include <stdexcept>

namespace vz {

namespace {

std::runtime_error sdlFailure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

sdl::WindowPtr openWindow(const std::string& title, int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::runtime_error("window size must be positive, got " + std::to_string(width) + "x" +
                                 std::to_string(height));
    sdl::WindowPtr window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                           height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw sdlFailure("cannot open a " + std::to_string(width) + "x" + std::to_string(height) + " window");
    return window;
}

sdl::RendererPtr openWindowRenderer(SDL_Window* window) {
    sdl::RendererPtr renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, 0));  // e.g. software without vsync
    if (!renderer) throw sdlFailure("cannot create a renderer for the window");
    if (!SDL_RenderTargetSupported(renderer.get()))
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

Renderer::Backend::Backend(const std::string& title, int windowW, int windowH)
    : libraries(/*needVideo=*/true),
      window(openWindow(title, windowW, windowH)),
      renderer(openWindowRenderer(window.get())),
      canvas(makeCanvas(renderer.get())),
      textures(renderer.get()),
      text(renderer.get()) {}

Renderer::Backend::Backend(Offscreen)
    : libraries(/*needVideo=*/false),
      memorySurface(makeMemorySurface()),
      renderer(makeSoftwareRenderer(memorySurface.get())),
      textures(renderer.get()),
      text(renderer.get()) {}

void Renderer::Backend::targetCanvas() {
    if (canvas) SDL_SetRenderTarget(renderer.get(), canvas.get());
}

Vec2 Renderer::Backend::outputSize() const {
    int width = kLogicalWidth, height = kLogicalHeight;
    if (window) SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return Vec2(width, height);
}

SDL_FRect Renderer::Backend::worldToLogicalRect(Vec2 center, Vec2 size) const {
    Vec2 middle = camera.worldToLogical(center);
    Vec2 pixels = size * camera.pixelsPerUnit();
    return {middle.x - pixels.x / 2, middle.y - pixels.y / 2, pixels.x, pixels.y};
}

void Renderer::Backend::warnOnce(const std::string& message) {
    if (warningsGiven.insert(message).second) std::cerr << "warning: " << message << "\n";
}

}  // namespace vz
