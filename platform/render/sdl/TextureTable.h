#pragma once
// Images loaded for one SDL renderer, addressed by TextureId.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/sdl/SdlHandles.h"

namespace vz::sdl {

class TextureTable {
public:
    explicit TextureTable(SDL_Renderer* renderer) : renderer_(renderer) {}
    TextureTable(const TextureTable&) = delete;
    TextureTable& operator=(const TextureTable&) = delete;

    /// Loads the image once per path; a file that cannot be loaded gets the checker texture.
    TextureId load(const std::string& path);
    /// The texture, or nullptr for 0 and unknown ids.
    SDL_Texture* find(TextureId id) const;
    /// Size in pixels, (0, 0) for unknown ids.
    Vec2 size(TextureId id) const;

private:
    struct Entry {
        TexturePtr texture;
        Vec2 size;
    };
    TextureId add(SurfacePtr surface);
    TextureId checker();

    SDL_Renderer* renderer_;
    std::vector<Entry> entries_;  // id = index + 1
    std::unordered_map<std::string, TextureId> byPath_;
    TextureId checker_ = 0;
};

}  // namespace vz::sdl
