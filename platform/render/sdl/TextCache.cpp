/*
 * Turns text into white textures and keeps them while they stay in use. render looks a piece up by
 * its text, size, wrap width and alignment, and on a miss has renderTexture draw it with a font
 * opened on demand for that size. endFrame advances the frame counter that ages the pieces, so it
 * has to run once per frame.
 */
#include "platform/render/sdl/TextCache.h"

#include <iostream>

namespace vz::sdl {

namespace {

FontPtr openFont(const std::string& path, int pixelSize) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    // SDL_ttf reads glyphs from the stream while the font is open, so the font takes the stream
    // over and closes it.
    return FontPtr(TTF_OpenFontRW(file, /*freesrc=*/1, pixelSize));  // 72 dpi: points are pixels
}

int wrappedAlign(TextDraw::Align align) {
    switch (align) {
        case TextDraw::Align::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case TextDraw::Align::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case TextDraw::Align::Left: break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

bool TextCache::setFont(const std::string& path, std::string& error) {
    constexpr int kProbeSize = 32;
    // The new file is tried before anything is replaced, so a bad path leaves the old font and its
    // texts working. Success destroys the cached textures, and pointers from earlier render calls
    // end with them.
    FontPtr probe = openFont(path, kProbeSize);
    if (!probe) {
        error = "cannot open font '" + path + "': " + SDL_GetError();
        return false;
    }
    fontPath_ = path;
    fontsBySize_.clear();
    entries_.clear();
    fontsBySize_.emplace(kProbeSize, std::move(probe));
    return true;
}

const RenderedText* TextCache::render(const TextDraw& text, int wrapWidth) {
    if (text.utf8.empty() || !hasFont()) return nullptr;
    Key key{text.utf8, text.pixelSize, wrapWidth, text.align};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        // A failure is cached like a success, so a bad string warns once rather than every frame.
        Entry entry{nullptr, {}, frame_};
        entry.texture = renderTexture(key, entry.rendered.width, entry.rendered.height);
        // The plain pointer stays right when the entry moves into the map, since moving the owner
        // does not move the texture.
        entry.rendered.texture = entry.texture.get();
        found = entries_.emplace(std::move(key), std::move(entry)).first;
    }
    // Failed pieces are renewed too, so one asked for every frame is not tried again until it has
    // gone unused long enough to be dropped.
    found->second.lastUsedFrame = frame_;
    return found->second.texture ? &found->second.rendered : nullptr;
}

void TextCache::endFrame() {
    ++frame_;
    std::erase_if(entries_, [this](const auto& item) {
        // A piece last used in frame 5 is still kept when the counter reaches 15 and goes at 16.
        return frame_ - item.second.lastUsedFrame > kFramesKeptUnused;
    });
}

TTF_Font* TextCache::font(int pixelSize) {
    auto& slot = fontsBySize_[pixelSize];
    // A failed open leaves the slot empty, so the next request for this size tries again.
    if (!slot) slot = openFont(fontPath_, pixelSize);
    return slot.get();
}

TexturePtr TextCache::renderTexture(const Key& key, int& width, int& height) {
    TTF_Font* sized = font(key.pixelSize);
    if (!sized) {
        std::cerr << "warning: cannot open font '" << fontPath_ << "' at " << key.pixelSize
                  << " px: " << SDL_GetError() << "\n";
        return nullptr;
    }
    // One font serves every alignment at its size, so this is set before each rendering.
    TTF_SetFontWrappedAlign(sized, wrappedAlign(key.align));
    SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(sized, key.utf8.c_str(), SDL_Color{255, 255, 255, 255},
                                                      static_cast<Uint32>(key.wrapWidth)));
    if (!surface) {
        std::cerr << "warning: cannot render text \"" << key.utf8 << "\": " << TTF_GetError() << "\n";
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) {
        std::cerr << "warning: cannot upload text \"" << key.utf8 << "\": " << SDL_GetError() << "\n";
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);  // smooth when the window scales the screen
    width = surface->w;
    height = surface->h;
    return texture;
}

}  // namespace vz::sdl
