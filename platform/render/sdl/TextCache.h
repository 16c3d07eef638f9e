#pragma once
// Fonts per pixel size and rendered text kept for reuse, so a HUD that rarely changes costs a copy.
#include <map>
#include <string>
#include <tuple>

#include "platform/render/Renderer.h"
#include "platform/render/sdl/SdlHandles.h"

namespace vz::sdl {

/// A piece of text rendered in white; the draw call tints it.
struct RenderedText {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
};

class TextCache {
public:
    /// Frames a rendered piece survives without being drawn.
    static constexpr long kFramesKeptUnused = 10;

    explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// Switches to a new TTF file; false with a one-line reason if it cannot be opened.
    bool setFont(const std::string& path, std::string& error);
    bool hasFont() const { return !fontPath_.empty(); }
    /// The text rendered for this box width and alignment; nullptr for empty text or a font failure.
    const RenderedText* render(const TextDraw& text, int wrapWidth);
    /// Drops pieces not used for kFramesKeptUnused frames.
    void endFrame();
    std::size_t size() const { return entries_.size(); }

private:
    struct Key {
        std::string utf8;
        int pixelSize;
        int wrapWidth;
        TextDraw::Align align;
        // Spelt out: the browser build's C++ library has no <=> for std::string.
        bool operator<(const Key& o) const {
            return std::tie(utf8, pixelSize, wrapWidth, align) < std::tie(o.utf8, o.pixelSize, o.wrapWidth, o.align);
        }
    };
    struct Entry {
        TexturePtr texture;
        RenderedText rendered;
        long lastUsedFrame;
    };
    TTF_Font* font(int pixelSize);
    TexturePtr renderTexture(const Key& key, int& width, int& height);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    std::map<int, FontPtr> fontsBySize_;
    std::map<Key, Entry> entries_;
    long frame_ = 0;
};

}  // namespace vz::sdl
