// Renderer lifecycle, frames, read-back and coordinate mapping; the draw calls are in RendererDraw.cpp.
#include "platform/render/Renderer.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <utility>

#include "platform/render/sdl/RendererBackend.h"

namespace vz {

// Runs the frame cycle over the state held in the backend and copies finished frames back into
// memory or a PNG file. beginFrame clears the target and opens a frame; endFrame closes it and,
// when there is a window, presents it directly or scales the canvas into the letterbox.
// readLastFrame needs a finished frame, none open and a canvas to read from, and saveScreenshot
// builds on it. alreadyShows, endFrame and invalidate share a content key that tells a caller when
// drawing can be skipped.
Rgba8 FramePixels::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    // Rows lie one after another without padding: at width 1280, (5, 2) is element 2 * 1280 + 5 =
    // 2565. The cast comes before the multiplication so that the product is not computed in int.
    return pixels[static_cast<std::size_t>(y) * width + x];
}

Renderer::Renderer(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::createWindowed(const std::string& title, int windowW, int windowH,
                                                   WindowMode mode) {
    // The constructor is private, so std::make_unique cannot reach it; plain new inside a member
    // can.
    return std::unique_ptr<Renderer>(new Renderer(std::make_unique<Backend>(title, windowW, windowH, mode)));
}

std::unique_ptr<Renderer> Renderer::createOffscreen() {
    return std::unique_ptr<Renderer>(new Renderer(std::make_unique<Backend>(Backend::Offscreen{})));
}

TextureId Renderer::loadImage(const std::string& path) { return backend_->textures.load(path); }

void Renderer::loadImages(const std::vector<std::string>& paths) { backend_->textures.loadAll(paths); }

bool Renderer::hasImage(const std::string& path) const { return backend_->textures.has(path); }

std::size_t Renderer::imageCount() const { return backend_->textures.count(); }

std::vector<std::string> Renderer::imagePaths() const { return backend_->textures.paths(); }

Vec2 Renderer::imageSize(TextureId texture) const { return backend_->textures.size(texture); }

bool Renderer::setFont(const std::string& ttfPath) {
    std::string error;
    if (backend_->text.setFont(ttfPath, error)) return true;
    backend_->warnOnce(error + "; keeping the previous font");
    return false;
}

void Renderer::beginFrame(Color clear) {
    if (backend_->frameOpen) backend_->warnOnce("beginFrame called twice without endFrame; starting over");
    SDL_Renderer* renderer = backend_->renderer.get();
    SDL_Color c = sdl::toSdlColor(clear);
    backend_->targetCanvas();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);  // the clear colour replaces, alpha included
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer);  // the whole target, whatever the viewport: a window's bars too
    // The clear has just coloured the bars as well. With a canvas this is not needed, because
    // endFrame clears the window to black before it copies the picture in.
    if (backend_->direct()) backend_->blackenBars();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    backend_->frameOpen = true;
}

void Renderer::setCamera(Vec2 center, float worldHeight) {
    // Written as !(worldHeight > 0) so that NaN is refused along with zero and negatives; infinity
    // passes that test and needs isfinite. The height later divides in pixelsPerUnit.
    if (!(worldHeight > 0) || !std::isfinite(worldHeight) || !std::isfinite(center.x) || !std::isfinite(center.y)) {
        std::ostringstream message;
        message << "setCamera needs a finite centre and a positive world height, got centre (" << center.x << ", "
                << center.y << ") height " << worldHeight << "; camera unchanged";
        backend_->warnOnce(message.str());
        return;
    }
    backend_->camera = {center, worldHeight};
}

const Camera2D& Renderer::camera() const { return backend_->camera; }

void Renderer::endFrame() {
    if (!insideFrame("endFrame")) return;
    backend_->frameOpen = false;
    backend_->frameFinished = true;
    // The key noted by alreadyShows becomes the shown one, and the pending slot is emptied. After
    // alreadyShows(7) returns false, finishing a frame makes the next alreadyShows(7) true; a
    // frame finished with no key pending leaves no key shown, so a stale one cannot match.
    backend_->shownKey = std::exchange(backend_->pendingKey, std::nullopt);
    ++backend_->framesDrawn;
    backend_->text.endFrame();
    backend_->textures.endFrame();
    // Offscreen frames stop here, counted and marked finished like the others, with their picture
    // left on the canvas for readLastFrame.
    if (!backend_->window) return;

    SDL_Renderer* renderer = backend_->renderer.get();
    if (backend_->direct()) {
        SDL_RenderPresent(renderer);
        // SDL's renderer rewrites each finger position, as it arrives, into a share of the
        // viewport set at that moment; left on the letterbox, a finger on a window of another
        // shape than the screen would be letterboxed twice (once more by windowToLogical).
        // Between frames the viewport is the whole window, so fingers come as the mouse does.
        backend_->targetWholeWindow();
        return;
    }
    // A null target selects the window itself, so the canvas can then be used as the source of the
    // copy.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);  // the letterbox bars
    SDL_RenderClear(renderer);
    Letterbox box = Letterbox::fit(backend_->outputSize());
    // On a 1920x1200 output the scale is 1.5, so the picture is 1920x1080 with its origin at (0,
    // 60).
    SDL_FRect picture{box.origin.x, box.origin.y, kLogicalWidth * box.scale, kLogicalHeight * box.scale};
    SDL_RenderCopyF(renderer, backend_->canvas.get(), nullptr, &picture);
    SDL_RenderPresent(renderer);
}

bool Renderer::readLastFrame(FramePixels& out, std::string* error) {
    auto fail = [error](const char* reason) {
        if (error) *error = reason;
        return false;
    };
    if (backend_->frameOpen) return fail("cannot read the frame while it is being drawn; call after endFrame");
    if (!backend_->frameFinished) return fail("no frame has been finished yet");
    if (backend_->direct()) return fail("this window draws straight to the screen; open it with a canvas to read frames back");

    FramePixels frame;
    frame.width = kLogicalWidth;
    frame.height = kLogicalHeight;
    frame.pixels.resize(static_cast<std::size_t>(kLogicalWidth) * kLogicalHeight);
    static_assert(sizeof(Rgba8) == 4, "Rgba8 must match SDL_PIXELFORMAT_RGBA32");
    // endFrame leaves the window as the render target when it shows a canvas, so the canvas has to
    // be selected again before reading.
    backend_->targetCanvas();
    int status = SDL_RenderReadPixels(backend_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                      frame.pixels.data(), kLogicalWidth * 4);
    if (status != 0) {
        if (error) *error = std::string("cannot read the frame back: ") + SDL_GetError();
        return false;
    }
    // Reached only on success, so a failed read leaves the caller's frame untouched.
    out = std::move(frame);
    return true;
}

bool Renderer::saveScreenshot(const std::string& pngPath, std::string* error) {
    FramePixels frame;
    // readLastFrame has already filled in the reason, so it is passed on as it is.
    if (!readLastFrame(frame, error)) return false;
    auto fail = [&](const std::string& reason) {
        if (error) *error = "cannot write screenshot '" + pngPath + "': " + reason;
        return false;
    };
    // The surface borrows the pixels without copying them, so frame must outlive it; being
    // declared earlier, frame is destroyed later.
    sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(frame.pixels.data(), frame.width, frame.height, 32,
                                                               frame.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return fail(SDL_GetError());
    // Written beside the target first so a failed write never replaces an earlier screenshot.
    std::string partial = pngPath + ".tmp";
    if (IMG_SavePNG(surface.get(), partial.c_str()) != 0) {
        std::string reason = IMG_GetError();
        std::remove(partial.c_str());
        return fail(reason);
    }
    if (std::rename(partial.c_str(), pngPath.c_str()) != 0) {
        std::remove(partial.c_str());
        return fail("cannot move the finished file into place");
    }
    return true;
}

Vec2 Renderer::windowToLogical(float normX, float normY) const {
    // The fit is computed afresh on each call, so a resize takes effect at once. On a 1920x1200
    // output, (0.5, 0.05) is pixel (960, 60), which becomes logical (640, 0).
    return Letterbox::fit(backend_->outputSize()).normalisedToLogical(normX, normY);
}

Vec2 Renderer::worldToLogical(Vec2 world) const { return backend_->camera.worldToLogical(world); }

Vec2 Renderer::logicalToWorld(Vec2 px) const { return backend_->camera.logicalToWorld(px); }

bool Renderer::setFullscreen(bool on) {
    if (!backend_->window) return false;
    if (SDL_SetWindowFullscreen(backend_->window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        backend_->warnOnce(std::string("cannot switch fullscreen: ") + SDL_GetError());
        return false;
    }
    // The output size may have changed, so the key of the frame on show must no longer let a
    // caller skip drawing.
    invalidate();
    return true;
}

bool Renderer::fullscreen() const {
    // This SDL flag has more than one bit and shares one with exclusive fullscreen, so the whole
    // mask is compared, not just tested for non-zero.
    return backend_->window && (SDL_GetWindowFlags(backend_->window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                                   SDL_WINDOW_FULLSCREEN_DESKTOP;
}

bool Renderer::alreadyShows(std::uint64_t contentKey) {
    if (!backend_->window) return false;
    if (backend_->shownKey == contentKey) return true;
    // Kept apart from shownKey until endFrame, since the window still shows the older picture
    // while the new one is drawn.
    backend_->pendingKey = contentKey;
    return false;
}

// An empty optional equals no key, not even 0, so the next alreadyShows returns false.
void Renderer::invalidate() { backend_->shownKey.reset(); }

std::uint64_t Renderer::framesDrawn() const { return backend_->framesDrawn; }

std::size_t Renderer::cachedTextCount() const { return backend_->text.size(); }

std::size_t Renderer::scaledCopyCount() const { return backend_->textures.scaledCount(); }

// The caller must return when this is false; only the warning is issued here.
bool Renderer::insideFrame(const char* call) {
    if (backend_->frameOpen) return true;
    backend_->warnOnce(std::string(call) + " called outside beginFrame/endFrame; ignored");
    return false;
}

}  // namespace vz
