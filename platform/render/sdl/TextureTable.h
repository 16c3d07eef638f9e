#pragma once
// Images loaded for one SDL renderer, addressed by TextureId.
#include <map>
#include <optional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/sdl/SdlHandles.h"

namespace vz::sdl {

/// An image scaled to the size it is drawn at, cut into bands of rows that are wholly clear,
/// wholly solid or mixed, so that only the mixed rows pay for blending; a band of mixed rows is
/// cut again into spans of columns that are clear, solid or mixed all the way down the band.
struct ScaledImage {
    enum class Rows { Clear, Solid, Mixed };
    struct Span {
        int left, width;
        Rows columns;
    };
    struct Band {
        int top, height;
        Rows rows;
        std::vector<Span> spans;  ///< mixed bands only, left to right
    };
    TexturePtr texture;
    std::vector<Band> bands;
};

/// A picture decoded from its file, not yet handed to a renderer.
struct DecodedImage {
    SurfacePtr surface;  ///< ARGB8888; null when the file could not be read or decoded
    bool opaque = false; ///< every pixel has full alpha
    int scale = 1;       ///< each pixel stands for a scale x scale block
    std::string error;
};

class TextureTable {
public:
    /// Frames a scaled copy survives without being drawn.
    static constexpr long kFramesKeptUnused = 120;

    explicit TextureTable(SDL_Renderer* renderer);
    TextureTable(const TextureTable&) = delete;
    TextureTable& operator=(const TextureTable&) = delete;

    /// Loads the image once per path; a file that cannot be loaded gets the checker texture.
    TextureId load(const std::string& path);
    /// Loads every image not loaded yet.
    void loadAll(const std::vector<std::string>& paths);
    /// Whether load has seen this path.
    bool has(const std::string& path) const { return byPath_.count(path) > 0; }
    /// Paths loaded so far.
    std::size_t count() const { return byPath_.size(); }
    /// Those paths, sorted.
    std::vector<std::string> paths() const;
    /// The texture, or nullptr for 0 and unknown ids.
    SDL_Texture* find(TextureId id) const;
    /// Size in pixels, times the picture's own scale; (0, 0) for unknown ids.
    Vec2 size(TextureId id) const;
    /// The texture tinted for its next draw, or nullptr for 0 and unknown ids. An image without
    /// transparent pixels drawn without translucency skips blending, which costs the most.
    SDL_Texture* tinted(TextureId id, Color tint) const;
    /// For SDL's software renderer, which blits a scaled or flipped texture pixel by pixel in its
    /// slowest paths: a copy of the image scaled to w x h pixels (and flipped), kept while it is
    /// drawn, tinted (its blend mode is left to the caller). The colour of a tint without
    /// translucency is baked into the copy's pixels (as SDL's colour modulation would work it
    /// out), so its solid parts are copied as they are. nullptr on other renderers, for unknown
    /// ids and huge sizes.
    /// `exact`, the size before rounding to whole pixels, tells which neighbouring sizes the copy
    /// may be drawn at as it moves: those of a large copy are made ahead (see makeAhead).
    const ScaledImage* scaled(TextureId id, int w, int h, bool flipX, Color tint, Vec2 exact);
    /// Makes a step toward the copy scaled() would give, without drawing: true once it is made
    /// (or none is needed), false when a large one has only its memory yet (see kLargeCopyPixels)
    /// or, unless `mayTakeLargeStep`, when a large one would need a step now.
    bool prepareScaled(TextureId id, int w, int h, bool flipX, Color tint, Vec2 exact, bool mayTakeLargeStep);
    /// Makes a step toward a copy at a neighbouring size of a large copy made before (a step of
    /// a large one only if `mayTakeLargeStep`): true if it did something.
    bool makeAhead(bool mayTakeLargeStep);
    /// Copies of at least this many pixels are prepared in two steps, each about as long as the
    /// other: getting the memory (which the system clears page by page) and filling it.
    static constexpr long kLargeCopyPixels = 512L * 512;
    /// Scaled copies kept, made or begun.
    std::size_t scaledCount() const { return scaled_.size(); }
    /// Drops scaled copies not drawn for kFramesKeptUnused frames.
    void endFrame();

private:
    struct Entry {
        TexturePtr texture;
        Vec2 size;
        bool opaque;          ///< every pixel has full alpha
        SurfacePtr pixels;    ///< the image, kept to scale it from (software renderer only)
    };
    struct ScaledKey {
        TextureId id;
        int w, h;
        bool flipX;
        Uint32 colour;  ///< the tint's colour baked into the copy's pixels (0xffffff: none)
        auto operator<=>(const ScaledKey&) const = default;
    };
    struct Scaled {
        ScaledImage image;
        long lastUsedFrame;
        bool filled;  ///< its pixels and bands are made (else only its texture is there)
    };
    /// The key of the copy for these, or none where no copy is made (other renderers, huge sizes).
    std::optional<ScaledKey> scaledKey(TextureId id, int w, int h, bool flipX, Color tint) const;
    /// The copy with its texture made, found or new; nullptr if SDL cannot make it.
    Scaled* startCopy(const ScaledKey& key);
    /// Scales the picture into the copy's texture and finds its bands; false if SDL cannot.
    bool finishCopy(const ScaledKey& key, Scaled& copy);
    /// Notes the copies at the neighbouring whole sizes of a new copy of `exact` size (large ones only).
    void wantNeighbours(const ScaledKey& key, Vec2 exact);
    TextureId keep(const std::string& path, DecodedImage image);
    /// The picture scaled to w x h (nearest neighbour), flipped, its colour multiplied by `baked`.
    std::optional<ScaledImage> makeScaled(const Entry& entry, int w, int h, bool flipX, std::optional<SDL_Color> baked);
    TextureId add(SurfacePtr surface, bool opaque, int scale);
    TextureId checker();

    SDL_Renderer* renderer_;
    std::vector<Entry> entries_;  // id = index + 1
    std::unordered_map<std::string, TextureId> byPath_;
    bool keepPixels_ = false;
    std::map<ScaledKey, Scaled> scaled_;
    std::vector<ScaledKey> wanted_;  ///< copies to make ahead, the next first
    long frame_ = 0;
    TextureId checker_ = 0;
};

}  // namespace vz::sdl
