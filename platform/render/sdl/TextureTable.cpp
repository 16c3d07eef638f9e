#include "platform/render/sdl/TextureTable.h"

#include "platform/core/MessageText.h"
#include "platform/render/sdl/PictureFile.h"
#include "platform/render/sdl/PictureScale.h"
#include "platform/render/sdl/PictureStretch.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>

namespace vz::sdl {

namespace {

constexpr int kCheckerSize = 16, kCheckerCell = 4;

/// A PNG through SDL_RWops, so packaged Android assets load too, with the scale the picture
/// gives itself. The file is read whole and its structure checked first (see PictureFile.h);
/// reading it whole also spares SDL_image's twenty or so seeks while it works out the format.
SurfacePtr readImage(const std::string& path, int& scale, std::string& error) {
    PictureFile picture = readPictureFile(path);
    if (!picture.problem.empty()) {
        error = picture.problem;
        return nullptr;
    }
    SDL_RWops* memory = SDL_RWFromConstMem(picture.bytes.data(), int(picture.bytes.size()));
    if (!memory) {
        error = SDL_GetError();
        return nullptr;
    }
    PictureScale read = readPictureScale(memory);
    if (!read.problem.empty())
        std::cerr << "warning: picture '" << shownText(path) << "': " << shownText(read.problem) << "; drawn at its own size\n";
    scale = read.scale;
    SurfacePtr surface(IMG_Load_RW(memory, /*freesrc=*/1));
    if (!surface) error = IMG_GetError();
    return surface;
}

bool everyPixelOpaque(SDL_Surface* surface) {
    SurfacePtr converted;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
        // When in doubt the answer is false, which costs a blend; a wrong true would draw
        // see-through pixels as solid.
        if (!converted) return false;
        surface = converted.get();
    }
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] >> 24) != 255) return false;
    }
    return true;
}

/// A picture read and put in the format windows and SDL's blitters handle fastest.
DecodedImage decode(const std::string& path) {
    DecodedImage out;
    out.surface = readImage(path, out.scale, out.error);
    if (!out.surface) return out;
    if (out.surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        // If the conversion fails, the picture goes on in the format it was read in.
        if (SurfacePtr converted{SDL_ConvertSurfaceFormat(out.surface.get(), SDL_PIXELFORMAT_ARGB8888, 0)})
            out.surface = std::move(converted);
    }
    out.opaque = everyPixelOpaque(out.surface.get());
    return out;
}

/// Spans narrower than this are blended with their neighbours: each span is a blit of its own.
constexpr int kNarrowestSpan = 16;

/// The columns of a band of mixed rows, as spans clear, solid or mixed all the way down it.
std::vector<ScaledImage::Span> spansOf(SDL_Surface* surface, int top, int height) {
    using Rows = ScaledImage::Rows;
    // Row by row, in the order the pixels lie in memory: whether each column has shown any
    // colour and any transparency so far.
    std::vector<Uint8> anySeen(static_cast<size_t>(surface->w)), anyClear(static_cast<size_t>(surface->w));
    for (int y = top; y < top + height; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            Uint8 alpha = static_cast<Uint8>(row[x] >> 24);  // ARGB8888
            anySeen[x] |= alpha != 0;
            anyClear[x] |= alpha != 255;
        }
    }
    std::vector<ScaledImage::Span> spans;
    for (int x = 0; x < surface->w; ++x) {
        Rows kind = !anySeen[x] ? Rows::Clear : anyClear[x] ? Rows::Mixed : Rows::Solid;
        if (!spans.empty() && spans.back().columns == kind)
            ++spans.back().width;
        else
            spans.push_back({x, 1, kind});
    }
    // Narrow clear or solid spans join the mixed ones beside them (blending gives the same pixels).
    std::vector<ScaledImage::Span> merged;
    for (ScaledImage::Span span : spans) {
        if (span.width < kNarrowestSpan) span.columns = Rows::Mixed;
        if (!merged.empty() && merged.back().columns == span.columns)
            merged.back().width += span.width;
        else
            merged.push_back(span);
    }
    return merged;
}

std::vector<ScaledImage::Band> bandsOf(SDL_Surface* surface) {
    std::vector<ScaledImage::Band> bands;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        bool anySeen = false, anyClear = false;
        for (int x = 0; x < surface->w; ++x) {
            Uint8 alpha = static_cast<Uint8>(row[x] >> 24);  // ARGB8888
            anySeen = anySeen || alpha != 0;
            anyClear = anyClear || alpha != 255;
        }
        auto rows = !anySeen ? ScaledImage::Rows::Clear : anyClear ? ScaledImage::Rows::Mixed : ScaledImage::Rows::Solid;
        if (!bands.empty() && bands.back().rows == rows)
            ++bands.back().height;
        else
            bands.push_back({y, 1, rows, {}});
    }
    for (ScaledImage::Band& band : bands)
        if (band.rows == ScaledImage::Rows::Mixed) band.spans = spansOf(surface, band.top, band.height);
    SDL_UnlockSurface(surface);
    return bands;
}

SurfacePtr makeChecker() {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kCheckerSize, kCheckerSize, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
    Uint32 black = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
    for (int y = 0; y < kCheckerSize; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        // Cells are 4 pixels wide: pixel (5, 0) is in cell (1, 0), an odd sum, so black; pixel (5,
        // 5) is in cell (1, 1), so magenta.
        for (int x = 0; x < kCheckerSize; ++x)
            row[x] = ((x / kCheckerCell + y / kCheckerCell) % 2 == 0) ? magenta : black;
    }
    return surface;
}

}  // namespace

TextureTable::TextureTable(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    // Only the software renderer gains from ready-scaled copies, so the decoded pixels are kept in
    // memory for that one alone.
    keepPixels_ = SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "software";
}

TextureId TextureTable::load(const std::string& path) {
    if (auto known = byPath_.find(path); known != byPath_.end()) return known->second;
    return keep(path, decode(path));
}

std::vector<std::string> TextureTable::paths() const {
    std::vector<std::string> all;
    for (auto& [path, id] : byPath_) all.push_back(path);
    std::sort(all.begin(), all.end());
    return all;
}

void TextureTable::loadAll(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) load(path);
}

TextureId TextureTable::keep(const std::string& path, DecodedImage image) {
    std::string error = std::move(image.error);
    TextureId id = 0;
    if (image.surface) {
        id = add(std::move(image.surface), image.opaque, image.scale);
        if (id == 0) error = SDL_GetError();
    }
    if (id == 0) {
        std::cerr << "warning: cannot load image '" << shownText(path) << "': " << shownText(error)
                  << "; drawing a checker instead\n";
        id = checker();
    }
    byPath_.emplace(path, id);
    return id;
}

SDL_Texture* TextureTable::find(TextureId id) const {
    // Ids start at 1 and are one more than the index, so id 1 is entries_[0] and 0 never names a
    // picture.
    if (id <= 0 || id > static_cast<int>(entries_.size())) return nullptr;
    return entries_[id - 1].texture.get();
}

SDL_Texture* TextureTable::tinted(TextureId id, Color tint) const {
    SDL_Texture* texture = find(id);
    if (!texture) return nullptr;
    applyTint(texture, tint);
    // An opaque picture under a fully opaque tint needs no blending, so it is copied outright. At
    // a tint alpha of 0.5 the same picture must blend. The mode stays on the shared texture, so it
    // is set again on each call.
    bool solid = entries_[id - 1].opaque && tint.a >= 1;
    SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return texture;
}

std::optional<TextureTable::ScaledKey> TextureTable::scaledKey(TextureId id, int w, int h, bool flipX, Color tint) const {
    constexpr int kLargest = 4096;
    if (!keepPixels_ || !find(id) || w <= 0 || h <= 0 || w > kLargest || h > kLargest) return std::nullopt;
    if (!entries_[id - 1].pixels) return std::nullopt;
    SDL_Color mod = toSdlColor(tint);
    return ScaledKey{id, w, h, flipX, mod.a == 255 ? Uint32(mod.r) << 16 | Uint32(mod.g) << 8 | mod.b : 0xffffffu};
}

TextureTable::Scaled* TextureTable::startCopy(const ScaledKey& key) {
    if (auto found = scaled_.find(key); found != scaled_.end()) return &found->second;
    TexturePtr texture(SDL_CreateTexture(renderer_, entries_[key.id - 1].pixels->format->format,
                                         SDL_TEXTUREACCESS_STREAMING, key.w, key.h));
    if (!texture) return nullptr;
    return &scaled_.emplace(key, Scaled{{std::move(texture), {}}, frame_, false}).first->second;
}

bool TextureTable::finishCopy(const ScaledKey& key, Scaled& copy) {
    if (copy.filled) return true;
    // Scaled straight into the texture's own pixels (the software renderer's texture is a
    // surface): a finished surface copied into it would go over every pixel once more.
    const Entry& entry = entries_[key.id - 1];
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(copy.image.texture.get(), nullptr, &pixels, &pitch) != 0) return false;
    std::optional<SDL_Color> baked;
    if (key.colour != 0xffffffu)
        baked = SDL_Color{Uint8(key.colour >> 16), Uint8(key.colour >> 8), Uint8(key.colour), 255};
    stretchRows(*entry.pixels, pixels, pitch, key.w, key.h, 0, key.h, key.flipX, baked);
    SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(pixels, key.w, key.h, 32, pitch, entry.pixels->format->format));
    // A copy of a picture without transparency is solid all over: its rows need no looking at.
    if (entry.opaque)
        copy.image.bands = {{0, key.h, ScaledImage::Rows::Solid, {}}};
    else if (view)
        copy.image.bands = bandsOf(view.get());
    SDL_UnlockTexture(copy.image.texture.get());
    copy.filled = view != nullptr || entry.opaque;
    return copy.filled;
}

void TextureTable::wantNeighbours(const ScaledKey& key, Vec2 exact) {
    if (static_cast<long>(key.w) * key.h < kLargeCopyPixels / 4) return;
    // A drawn edge is rounded on its own, so a size between two whole numbers is drawn at the
    // one or the other as the sprite moves; the other is the neighbour.
    auto other = [](int whole, float size) {
        if (std::abs(size - std::round(size)) < 1e-3f) return whole;
        return whole == static_cast<int>(std::floor(size)) ? whole + 1 : whole - 1;
    };
    const int w = other(key.w, exact.x), h = other(key.h, exact.y);
    for (ScaledKey near : {ScaledKey{key.id, w, key.h, key.flipX, key.colour}, ScaledKey{key.id, key.w, h, key.flipX, key.colour},
                           ScaledKey{key.id, w, h, key.flipX, key.colour}}) {
        if (near == key || near.w <= 0 || near.h <= 0 || scaled_.count(near)) continue;
        if (std::find(wanted_.begin(), wanted_.end(), near) == wanted_.end()) wanted_.push_back(near);
    }
}

bool TextureTable::makeAhead(bool mayTakeLargeStep) {
    while (!wanted_.empty()) {
        const ScaledKey key = wanted_.front();
        auto found = scaled_.find(key);
        if (found != scaled_.end() && found->second.filled) {
            wanted_.erase(wanted_.begin());
            continue;
        }
        if (static_cast<long>(key.w) * key.h >= kLargeCopyPixels && !mayTakeLargeStep) return false;
        Scaled* copy = startCopy(key);
        // Large: its memory in this step, its pixels in the next.
        if (copy && found == scaled_.end() && static_cast<long>(key.w) * key.h >= kLargeCopyPixels) return true;
        if (copy) finishCopy(key, *copy);
        wanted_.erase(wanted_.begin());
        return true;
    }
    return false;
}

const ScaledImage* TextureTable::scaled(TextureId id, int w, int h, bool flipX, Color tint, Vec2 exact) {
    std::optional<ScaledKey> key = scaledKey(id, w, h, flipX, tint);
    if (!key) return nullptr;
    if (!scaled_.count(*key)) wantNeighbours(*key, exact);
    Scaled* copy = startCopy(*key);
    if (!copy || !finishCopy(*key, *copy)) return nullptr;
    copy->lastUsedFrame = frame_;
    applyTint(copy->image.texture.get(), key->colour != 0xffffffu ? Color::white() : tint);
    return &copy->image;
}

bool TextureTable::prepareScaled(TextureId id, int w, int h, bool flipX, Color tint, Vec2 exact, bool mayTakeLargeStep) {
    std::optional<ScaledKey> key = scaledKey(id, w, h, flipX, tint);
    if (!key) return true;  // drawn without a copy
    auto found = scaled_.find(*key);
    if (found != scaled_.end() && found->second.filled) return true;
    const bool large = static_cast<long>(key->w) * key->h >= kLargeCopyPixels;
    if (large && !mayTakeLargeStep) return false;
    if (found == scaled_.end()) wantNeighbours(*key, exact);
    Scaled* copy = startCopy(*key);
    if (!copy) return true;
    // A large copy takes two turns: its memory first, then its pixels.
    if (large && found == scaled_.end()) return false;
    finishCopy(*key, *copy);
    return true;
}

void TextureTable::endFrame() {
    ++frame_;
    std::erase_if(scaled_, [this](const auto& item) { return frame_ - item.second.lastUsedFrame > kFramesKeptUnused; });
    // A wanted copy not made by the time its picture's copies go is not wanted any more.
    std::erase_if(wanted_, [this](const ScaledKey& key) {
        return std::none_of(scaled_.begin(), scaled_.end(), [&](const auto& item) { return item.first.id == key.id; });
    });
}

Vec2 TextureTable::size(TextureId id) const {
    if (!find(id)) return {0, 0};
    return entries_[id - 1].size;
}

TextureId TextureTable::add(SurfacePtr surface, bool opaque, int scale) {
    if (!surface) return 0;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) return 0;
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);  // pixel art stays sharp
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // The size counts the pixels the picture stands for, not those it holds: a 32x16 surface with
    // scale 2 reports 64x32. It is worked out before the surface is moved away below.
    Vec2 size(surface->w * scale, surface->h * scale);
    entries_.push_back({std::move(texture), size, opaque, keepPixels_ ? std::move(surface) : nullptr});
    // The count after the push is the new entry's id, which holds because entries are only ever
    // appended.
    return static_cast<TextureId>(entries_.size());
}

TextureId TextureTable::checker() {
    // Made on first need and then shared by every picture that fails.
    if (checker_ == 0) checker_ = add(makeChecker(), /*opaque=*/true, /*scale=*/1);  // stays 0 only if SDL is out of memory
    return checker_;
}

}  // namespace vz::sdl
