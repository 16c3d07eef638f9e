// The draw calls of vz::Renderer.
#include <array>
#include <chrono>
#include <cmath>

#include "platform/render/Renderer.h"
#include "platform/render/sdl/RendererBackend.h"

namespace vz {

namespace {

// Position and size are rounded separately, so x 10.4 with width 10.4 gives 10 and 10, ending at
// 20 although the exact edge is 20.8. drawSprite rounds both edges instead.
SDL_Rect roundedRect(Vec2 topLeft, Vec2 size) {
    return {static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
            static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
}

// SDL_ttf aligns the lines inside the rendered surface; the surface itself may be narrower than
// the box (left-aligned text comes back only as wide as its longest line), so place it too.
int alignedLeft(const SDL_Rect& box, int width, TextDraw::Align align) {
    // For a box at x 100, 200 wide, and text 50 wide: centred starts at 175, right-aligned at 250,
    // left-aligned at 100.
    switch (align) {
        case TextDraw::Align::Center: return box.x + (box.w - width) / 2;
        case TextDraw::Align::Right: return box.x + box.w - width;
        case TextDraw::Align::Left: break;
    }
    return box.x;
}

/// Copies a part of an image already at its drawn size: nothing if it is clear, without
/// blending if it is solid.
void copyPart(SDL_Renderer* renderer, SDL_Texture* texture, sdl::ScaledImage::Rows kind, const SDL_Rect& from,
              const SDL_Rect& whole) {
    if (kind == sdl::ScaledImage::Rows::Clear) return;
    SDL_SetTextureBlendMode(texture, kind == sdl::ScaledImage::Rows::Solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_Rect to{whole.x + from.x, whole.y + from.y, from.w, from.h};
    SDL_RenderCopy(renderer, texture, &from, &to);
}

/// Draws an image already at its drawn size, band by band of rows and, in mixed bands, span by
/// span of columns: clear parts are skipped, solid ones copied without blending (unless the
/// tint makes them translucent).
void drawScaled(SDL_Renderer* renderer, const sdl::ScaledImage& image, const SDL_Rect& whole, Color tint) {
    SDL_Texture* texture = image.texture.get();
    if (tint.a < 1) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer, texture, nullptr, &whole);
        return;
    }
    for (const sdl::ScaledImage::Band& band : image.bands) {
        if (band.spans.empty()) {
            copyPart(renderer, texture, band.rows, {0, band.top, whole.w, band.height}, whole);
            continue;
        }
        for (const sdl::ScaledImage::Span& span : band.spans)
            copyPart(renderer, texture, span.columns, {span.left, band.top, span.width, band.height}, whole);
    }
}

}  // namespace

void Renderer::drawSprite(const SpriteDraw& sprite) {
    if (!insideFrame("drawSprite") || sprite.texture == 0) return;
    SDL_Texture* texture = backend_->textures.tinted(sprite.texture, sprite.tint);
    if (!texture) {
        backend_->warnOnce("drawSprite with unknown texture id " + std::to_string(sprite.texture));
        return;
    }
    const Renderer::Backend::Edges edges = backend_->worldToLogicalEdges(sprite.center, sprite.size);
    if (sprite.rotation == 0) {
        // Placed in whole pixels of the screen itself, so neighbouring tiles share their edges
        // at any window size, and drawn from a copy made at that size where one is kept.
        SDL_Rect whole = backend_->snappedToOutput(edges);
        backend_->drawInOutputPixels(true);
        if (auto* ready = backend_->textures.scaled(sprite.texture, whole.w, whole.h, sprite.flipX, sprite.tint,
                                                    backend_->outputExtent(edges)))
            drawScaled(backend_->renderer.get(), *ready, whole, sprite.tint);
        else
            SDL_RenderCopyEx(backend_->renderer.get(), texture, nullptr, &whole, 0, nullptr,
                             sprite.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        backend_->drawInOutputPixels(false);
        return;
    }
    // SDL turns clockwise on a y-down screen; the world turns counter-clockwise with y up.
    const SDL_FRect target = edges.rect();
    SDL_RenderCopyExF(backend_->renderer.get(), texture, nullptr, &target, -sprite.rotation, nullptr,
                      sprite.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

bool Renderer::prepareSprite(const SpriteDraw& sprite, bool mayTakeLargeStep) {
    if (sprite.texture == 0 || sprite.rotation != 0) return true;  // a turned sprite is drawn from its picture
    if (!backend_->frameOpen) backend_->outputScale = backend_->scaleOfOutput();
    const Renderer::Backend::Edges edges = backend_->worldToLogicalEdges(sprite.center, sprite.size);
    SDL_Rect whole = backend_->snappedToOutput(edges);
    return backend_->textures.prepareScaled(sprite.texture, whole.w, whole.h, sprite.flipX, sprite.tint,
                                            backend_->outputExtent(edges), mayTakeLargeStep);
}

bool Renderer::prepareUiImage(TextureId texture, Vec2 topLeft, Vec2 size, Color tint, bool mayTakeLargeStep) {
    if (texture == 0) return true;
    const Vec2 scale = backend_->frameOpen ? backend_->outputScale : backend_->scaleOfOutput();
    SDL_Rect whole = roundedRect({topLeft.x * scale.x, topLeft.y * scale.y}, {size.x * scale.x, size.y * scale.y});
    return backend_->textures.prepareScaled(texture, whole.w, whole.h, false, tint, {size.x * scale.x, size.y * scale.y},
                                            mayTakeLargeStep);
}

void Renderer::prepareAhead(double budgetSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto spent = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    bool first = true;
    while (spent() < budgetSeconds && backend_->textures.makeAhead(first)) first = false;
}

void Renderer::prepareText(const TextDraw& text) {
    if (text.utf8.empty() || !backend_->text.hasFont() || text.pixelSize < 1 || text.pixelSize > kLogicalHeight) return;
    SDL_Rect box = roundedRect(text.position, text.boxSize);
    if (box.w > 0 && box.h > 0) backend_->text.render(text, box.w);
}

void Renderer::drawWorldRect(Vec2 center, Vec2 size, float rotation, Color fill) {
    if (!insideFrame("drawWorldRect")) return;
    SDL_Color color = sdl::toSdlColor(fill);
    if (rotation == 0) {  // in whole pixels of the screen, edge by edge, like an unturned sprite
        SDL_Rect whole = backend_->snappedToOutput(backend_->worldToLogicalEdges(center, size));
        backend_->drawInOutputPixels(true);
        SDL_SetRenderDrawColor(backend_->renderer.get(), color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(backend_->renderer.get(), &whole);
        backend_->drawInOutputPixels(false);
        return;
    }
    const Vec2 half = size * 0.5f;
    const std::array<Vec2, 4> corners{Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{half.x, half.y},
                                      Vec2{-half.x, half.y}};
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Vec2 px = backend_->camera.worldToLogical(center + rotate(corners[i], rotation));
        vertices[i] = SDL_Vertex{SDL_FPoint{px.x, px.y}, color, SDL_FPoint{0, 0}};
    }
    const std::array<int, 6> triangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(backend_->renderer.get(), nullptr, vertices.data(), 4, triangles.data(), 6);
}

void Renderer::drawUiRect(Vec2 topLeft, Vec2 size, Color fill) {
    if (!insideFrame("drawUiRect")) return;
    SDL_Color c = sdl::toSdlColor(fill);
    // A translucent fill relies on the blend mode beginFrame set after its clear.
    SDL_SetRenderDrawColor(backend_->renderer.get(), c.r, c.g, c.b, c.a);
    SDL_FRect rect{topLeft.x, topLeft.y, size.x, size.y};
    SDL_RenderFillRectF(backend_->renderer.get(), &rect);
}

void Renderer::drawUiImage(TextureId textureId, Vec2 topLeft, Vec2 size, Color tint) {
    if (!insideFrame("drawUiImage") || textureId == 0) return;
    SDL_Texture* texture = backend_->textures.tinted(textureId, tint);
    if (!texture) {
        backend_->warnOnce("drawUiImage with unknown texture id " + std::to_string(textureId));
        return;
    }
    // In whole pixels of the screen, so a copy made at that size is drawn without scaling.
    const Vec2 scale = backend_->outputScale;
    SDL_Rect whole = roundedRect({topLeft.x * scale.x, topLeft.y * scale.y}, {size.x * scale.x, size.y * scale.y});
    backend_->drawInOutputPixels(true);
    if (auto* ready = backend_->textures.scaled(textureId, whole.w, whole.h, false, tint, {size.x * scale.x, size.y * scale.y}))
        drawScaled(backend_->renderer.get(), *ready, whole, tint);
    else
        SDL_RenderCopy(backend_->renderer.get(), texture, nullptr, &whole);
    backend_->drawInOutputPixels(false);
}

void Renderer::drawText(const TextDraw& text) {
    if (!insideFrame("drawText") || text.utf8.empty()) return;
    if (!backend_->text.hasFont()) {
        backend_->warnOnce("drawText called before setFont; text skipped");
        return;
    }
    if (text.pixelSize < 1 || text.pixelSize > kLogicalHeight) {
        backend_->warnOnce("drawText needs a pixel size from 1 to 720, got " + std::to_string(text.pixelSize));
        return;
    }
    // Rounded before the check, so a box 0.4 pixels high becomes 0 and is refused.
    SDL_Rect box = roundedRect(text.position, text.boxSize);
    if (box.w <= 0 || box.h <= 0) {
        backend_->warnOnce("drawText needs a box with positive size for \"" + text.utf8 + "\"");
        return;
    }
    const sdl::RenderedText* rendered = backend_->text.render(text, box.w);
    if (!rendered) return;
    // Text sits in the middle of its box vertically, or at its top when it does not fit.
    int top = rendered->height < box.h ? box.y + (box.h - rendered->height) / 2 : box.y;
    // In a box at y 100, 60 high, text 40 high starts at 110; text 80 high starts at 100 and loses
    // its lower part to the clip.
    SDL_Rect target{alignedLeft(box, rendered->width, text.align), top, rendered->width, rendered->height};
    SDL_Renderer* renderer = backend_->renderer.get();
    sdl::applyTint(rendered->texture, text.color);
    // Set only around this one copy and lifted right after, or later draws in the frame would be
    // cut to this box.
    backend_->clipTo(&box);
    SDL_RenderCopy(renderer, rendered->texture, nullptr, &target);
    backend_->clipTo(nullptr);
}

}  // namespace vz
