#include "platform/render/sdl/TextureTable.h"

#include <SDL_image.h>

#include <iostream>

namespace vz::sdl {

namespace {

constexpr int kCheckerSize = 16, kCheckerCell = 4;

/// PNG (or any format SDL_image knows) through SDL_RWops, so packaged Android assets load too.
SurfacePtr readImage(const std::string& path, std::string& error) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        error = SDL_GetError();
        return nullptr;
    }
    SurfacePtr surface(IMG_Load_RW(file, /*freesrc=*/1));
    if (!surface) error = IMG_GetError();
    return surface;
}

SurfacePtr makeChecker() {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kCheckerSize, kCheckerSize, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
    Uint32 black = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
    for (int y = 0; y < kCheckerSize; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < kCheckerSize; ++x)
            row[x] = ((x / kCheckerCell + y / kCheckerCell) % 2 == 0) ? magenta : black;
    }
    return surface;
}

}  // namespace

TextureId TextureTable::load(const std::string& path) {
    if (auto known = byPath_.find(path); known != byPath_.end()) return known->second;
    std::string error;
    TextureId id = 0;
    if (SurfacePtr surface = readImage(path, error)) {
        id = add(std::move(surface));
        if (id == 0) error = SDL_GetError();
    }
    if (id == 0) {
        std::cerr << "warning: cannot load image '" << path << "': " << error << "; drawing a checker instead\n";
        id = checker();
    }
    byPath_.emplace(path, id);
    return id;
}

SDL_Texture* TextureTable::find(TextureId id) const {
    if (id <= 0 || id > static_cast<int>(entries_.size())) return nullptr;
    return entries_[id - 1].texture.get();
}

Vec2 TextureTable::size(TextureId id) const {
    if (!find(id)) return {0, 0};
    return entries_[id - 1].size;
}

TextureId TextureTable::add(SurfacePtr surface) {
    if (!surface) return 0;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) return 0;
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);  // pixel art stays sharp
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    entries_.push_back({std::move(texture), Vec2(surface->w, surface->h)});
    return static_cast<TextureId>(entries_.size());
}

TextureId TextureTable::checker() {
    if (checker_ == 0) checker_ = add(makeChecker());  // stays 0 only if SDL is out of memory
    return checker_;
}

}  // namespace vz::sdl
