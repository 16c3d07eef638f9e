// Engine::render: the world through the main camera (tiles, then sprites by sorting
// order), then the UI canvas in tree order (thumb controls only while shown) with the
// focus frame around the focused button, then an open services screen on top. What is to
// be drawn is gathered first and summed up in a key, so that a window that already shows
// exactly that (a menu where nothing moves) is not drawn again.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <type_traits>

#include "platform/animation/Animator.h"
#include "platform/app/ContentLibrary.h"
#include "platform/app/Engine.h"
#include "platform/app/UiLayer.h"
#include "platform/core/Components.h"
#include "platform/render/Renderer.h"
#include "platform/services/Services.h"

namespace vz {

namespace {
struct WorldItem {
    int order;
    size_t sequence;
    SpriteDraw draw;
    bool plain;
    const TextLabel* text = nullptr;  ///< written over the sprite, in its box (a sign)
    std::string words{};  ///< the text in the player's language
};



// Works per channel, so a white tint leaves a fill as it is, and two alphas of 0.5 give 0.25.
Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

/// A 64-bit FNV-1a sum of everything a frame draws.
class DrawKey {
public:
    // Sums the raw bytes of the value, so padding inside a struct would get into the key. Vec2 and
    // Color have overloads of their own that go number by number. Values that compare equal but
    // differ in bytes, such as 0.0 and -0.0, give different keys, which costs at most one extra
    // drawing.
    template <class T>
    DrawKey& add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) mix(b);
        return *this;
    }
    // The length goes in first, so that neighbouring texts can't run together: "ab" then "c" gives
    // other bytes than "a" then "bc".
    DrawKey& add(const std::string& text) {
        add(text.size());
        for (char c : text) mix(static_cast<unsigned char>(c));
        return *this;
    }
    DrawKey& add(Vec2 v) { return add(v.x).add(v.y); }
    DrawKey& add(Color c) { return add(c.r).add(c.g).add(c.b).add(c.a); }
    std::uint64_t value() const { return hash_; }

private:
    // Each step depends on the sum so far, so the order of the `add` calls counts as much as the
    // values. The product wraps around at 64 bits, which is well defined for an unsigned type.
    void mix(unsigned char b) { hash_ = (hash_ ^ b) * 1099511628211ull; }
    std::uint64_t hash_ = 14695981039346656037ull;
};

void addItem(DrawKey& key, const WorldItem& item) {
    const SpriteDraw& d = item.draw;
    key.add(item.order).add(item.plain).add(d.texture).add(d.center).add(d.size).add(d.rotation).add(d.tint).add(d.flipX);
    if (item.text) key.add(item.words).add(item.text->pixelSize).add(item.text->color);
}

TextDraw::Align alignOf(TextLabel::Align a) {
    switch (a) {
        case TextLabel::Align::Left: return TextDraw::Align::Left;
        case TextLabel::Align::Right: return TextDraw::Align::Right;
        default: return TextDraw::Align::Center;
    }
}

constexpr float kPixelsPerUnitAtTen = 72;  ///< a world text's size is given for a view 10 units high

/// A world text's box and size on the logical screen, through the camera.
TextDraw worldText(const WorldItem& item, Vec2 camera, float height) {
    const float k = Renderer::kLogicalH / height;
    const SpriteDraw& d = item.draw;
    Vec2 topLeft{Renderer::kLogicalW / 2.0f + (d.center.x - d.size.x / 2 - camera.x) * k,
                 Renderer::kLogicalH / 2.0f - (d.center.y + d.size.y / 2 - camera.y) * k};
    const TextLabel& t = *item.text;
    int px = std::max(1, static_cast<int>(std::lround(t.pixelSize * k / kPixelsPerUnitAtTen)));
    return {item.words, topLeft, {d.size.x * k, d.size.y * k}, px, t.color, alignOf(t.align)};
}

// The animator's current frame wins over the sprite's own image. The object must have a sprite,
// since the fallback reads it unchecked; both callers test for one first.
const std::string& imageOf(const Object& o) {
    if (o.animator() && !o.animator()->currentFrame().empty()) return o.animator()->currentFrame();
    return o.sprite()->image;
}

/// The cells of a tile grid that are in view, as world items sorted with the sprites.
void addTiles(std::vector<WorldItem>& items, size_t& sequence, Renderer& r, ContentLibrary& content,
              const TileMap& map, Vec2 camCenter, float camHalfW, float camHalfH) {
    for (int row = 0; row < map.rows; ++row) {
        for (int col = 0; col < map.columns; ++col) {
            int kind = map.at(col, row);
            // A negative kind marks an empty cell; any other value is used as an index into
            // `map.kinds`.
            if (kind < 0) continue;
            Vec2 c = map.cellCenter(col, row);
            // The margin of a whole cell keeps tiles that are partly in view. With a half width of
            // 10 and cells of 1, a centre 11 away is still drawn and one 11.5 away is not.
            if (std::abs(c.x - camCenter.x) > camHalfW + map.cellSize || std::abs(c.y - camCenter.y) > camHalfH + map.cellSize)
                continue;
            const TileMap::Kind& k = map.kinds[static_cast<size_t>(kind)];
            WorldItem item{map.order, sequence++, {}, k.image.empty()};
            // Pictures are loaded just for cells that passed the view test. The fill serves as the
            // tint in both cases, so it also colours a tile that has a picture.
            item.draw = {item.plain ? 0 : r.loadImage(content.path(k.image)), c, {map.cellSize, map.cellSize}, 0, k.fill, false};
            items.push_back(item);
        }
    }
}

struct UiDraw {
    Vec2 topLeft, size;
    const Sprite* sprite;
    TextureId image;
    const TextLabel* text;
    std::string words;
};

TextDraw uiText(const UiDraw& d) {
    const TextLabel& t = *d.text;
    return {d.words, d.topLeft, d.size, t.pixelSize, t.color, alignOf(t.align)};
}

/// Makes what the frame's draw calls would make at their first use (scaled copies, texts), in
/// drawing order, until about `budgetSeconds` are spent: true once all of it is there and little
/// of the budget went on it, so the frame may be drawn in the same pass. A step of a large copy
/// (about as long as the budget) is only taken at the start of a call.
bool madeReady(Renderer& r, const std::vector<WorldItem>& items, const std::vector<UiDraw>& uiDraws, Vec2 center,
               float height, double budgetSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto spent = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    const double largeStepsUntil = budgetSeconds / 8;
    for (const WorldItem& item : items) {
        const double now = spent();
        if (now > budgetSeconds || (!item.plain && !r.prepareSprite(item.draw, now < largeStepsUntil))) return false;
        if (item.text) r.prepareText(worldText(item, center, height));
    }
    for (const UiDraw& d : uiDraws) {
        const double now = spent();
        if (now > budgetSeconds ||
            (d.sprite && d.image != 0 && !r.prepareUiImage(d.image, d.topLeft, d.size, d.sprite->tint, now < largeStepsUntil)))
            return false;
        if (d.text) r.prepareText(uiText(d));
    }
    return spent() < budgetSeconds / 4;
}

/// A frame just outside the focused button, so it shows on any fill.
void drawFocusFrame(Renderer& r, Vec2 topLeft, Vec2 size) {
    // For a button at (100, 100) sized 200 by 50, the frame starts at (92, 92) and spans 216 by
    // 66. Its lower bar begins at 92 + 66 - 5 = 153, which is 3 below the button's edge at 150.
    constexpr float kGap = 3, kWidth = 5;
    const Color colour{1.0f, 0.85f, 0.29f, 1};
    Vec2 outer{topLeft.x - kGap - kWidth, topLeft.y - kGap - kWidth};
    Vec2 span{size.x + 2 * (kGap + kWidth), size.y + 2 * (kGap + kWidth)};
    r.drawUiRect(outer, {span.x, kWidth}, colour);
    r.drawUiRect({outer.x, outer.y + span.y - kWidth}, {span.x, kWidth}, colour);
    r.drawUiRect(outer, {kWidth, span.y}, colour);
    r.drawUiRect({outer.x + span.x - kWidth, outer.y}, {kWidth, span.y}, colour);
}

void drawScreen(Renderer& r, const ServicesScreen& screen, const std::string& hint) {
    r.drawUiRect({0, 0}, {1280, 720}, {0, 0, 0, 0.75f});
    r.drawUiRect({190, 60}, {900, 600}, {0.12f, 0.16f, 0.22f, 1});
    TextDraw title{screen.title, {190, 80}, {900, 60}, 44, Color::white(), TextDraw::Align::Center};
    r.drawText(title);
    float y = 160;
    for (auto& line : screen.lines) {
        r.drawText({line, {230, y}, {820, 40}, 28, Color::white(), TextDraw::Align::Left});
        y += 44;
    }
    r.drawText({hint, {190, 600}, {900, 40}, 24, {0.8f, 0.8f, 0.8f, 1}, TextDraw::Align::Center});
}
}  // namespace

const std::string& Engine::servicesCloseHint(const ServicesScreen& screen) const {
    Device d = input_.device();
    return screen.closeHint(d == Device::Touch, d == Device::Gamepad);
}

// A services line is a name and its state ("Colecionador — 3/50"), each looked up alone.
std::string Engine::shownServicesLine(const std::string& line) const {
    static const std::string kDash = " — ";
    const size_t dash = line.find(kDash);
    if (dash == std::string::npos) return shownWords(line);
    return shownWords(line.substr(0, dash)) + kDash + shownWords(line.substr(dash + kDash.size()));
}

void Engine::render() {
    Renderer* r = setup_.renderer;
    if (!r) return;
    if (newScenePasses_ == 0) {
        // The pass that loaded a scene has spent its time on the load: the window goes on
        // showing the last picture, and the new scene's first one comes in the next passes.
        newScenePasses_ = 1;
        return;
    }
    drawFrame(r, newScenePasses_ > 0);
}

void Engine::renderWith(Renderer* r) {
    if (r) drawFrame(r, false);
}

void Engine::drawFrame(Renderer* r, bool firstPicture) {
    Object* cam = mainCamera();
    Color background = cam ? cam->camera()->background : Color{0, 0, 0, 1};
    std::optional<View> view = cameraView();
    Vec2 center = view ? view->center : Vec2{0, 0};
    float halfH = view ? view->halfSize.y : 5, halfW = halfH * 1280.0f / 720.0f;
    float height = halfH * 2;

    std::vector<WorldItem> items;
    std::vector<Object*> ui;
    size_t sequence = 0;
    auto gather = [&](Object& o) {
        if (!o.activeInHierarchy()) return;
        if (o.ui()) {
            if (ui_->shown(o)) ui.push_back(&o);
            return;
        }
        if (o.tiles()) addTiles(items, sequence, *r, *setup_.content, *o.tiles(), center, halfW, halfH);
        Sprite* s = o.sprite();
        if (!s || !s->visible) return;
        Vec2 scale = o.lossyScale();
        WorldItem item{s->order, sequence++, {}, false};
        const std::string& image = imageOf(o);
        item.plain = image.empty();
        Vec2 size = s->size;
        if (!item.plain) {
            item.draw.texture = r->loadImage(setup_.content->path(image));
            if (size.x == 0 || size.y == 0) size = r->imageSize(item.draw.texture) * (1.0f / s->pixelsPerUnit);
        }
        item.draw.center = o.position().xy();
        item.draw.size = {size.x * std::abs(scale.x), size.y * std::abs(scale.y)};
        item.draw.rotation = o.rotation();
        item.draw.tint = item.plain ? multiply(s->fill, s->tint) : s->tint;
        item.draw.flipX = s->flipX != (scale.x < 0);
        if (s->fillsView) {
            item.draw.center = center;
            item.draw.size = {2 * halfW, 2 * halfH};
            item.draw.rotation = 0;
        }
        if (TextLabel* t = o.text(); t && t->enabled && !t->text.empty()) {
            item.text = t;
            item.words = shownWords(t->text);
        }
        // Out of view, a sprite is skipped (whatever its turn, it lies within its half diagonal).
        float reach = 0.5f * std::hypot(item.draw.size.x, item.draw.size.y);
        if (std::abs(item.draw.center.x - center.x) > halfW + reach || std::abs(item.draw.center.y - center.y) > halfH + reach)
            return;
        items.push_back(item);
    };
    forEachIndex([&](const SceneIndex& index) {
        for (Object* o : index.drawn) gather(*o);
    });
    std::stable_sort(items.begin(), items.end(), [](auto& a, auto& b) { return a.order < b.order; });

    std::vector<UiDraw> uiDraws;
    DrawKey key;
    key.add(background).add(center).add(height);
    for (auto& item : items) addItem(key, item);
    for (Object* o : ui) {
        auto [topLeft, size] = uiRect(*o);
        UiDraw d{topLeft, size, nullptr, 0, nullptr, {}};
        key.add(topLeft).add(size);
        if (Sprite* s = o->sprite(); s && s->visible) {
            d.sprite = s;
            // A picture with words in it (a story caption) has one per language, by path.
            const std::string image = shownWords(imageOf(*o));
            if (!image.empty()) d.image = r->loadImage(setup_.content->path(image));
            key.add(d.image).add(s->tint).add(s->fill);
        }
        if (TextLabel* t = o->text(); t && t->enabled && !t->text.empty()) {
            d.text = t;
            d.words = shownWords(t->text);
            key.add(d.words).add(t->pixelSize).add(t->color).add(static_cast<int>(t->align));
        }
        uiDraws.push_back(d);
    }
    std::optional<ServicesScreen> screen;
    if (setup_.services) screen = setup_.services->screen();
    std::string hint;
    if (screen) {
        hint = shownWords(servicesCloseHint(*screen));
        screen->title = shownWords(screen->title);
        for (auto& line : screen->lines) line = shownServicesLine(line);
        key.add(screen->title).add(hint);
        for (auto& line : screen->lines) key.add(line);
    }
    std::optional<std::pair<Vec2, Vec2>> focus;
    if (Object* focused = ui_->focus()) {
        focus = uiRect(*focused);
        key.add(focus->first).add(focus->second);
    }
    r->setCamera(center, height);
    if (firstPicture) {
        // A new scene's first picture waits, a few passes at most, until the copies of its
        // pictures at their drawn sizes and its texts are made, a slice each pass, so that no
        // pass makes them all at once.
        if (!madeReady(*r, items, uiDraws, center, height, kFirstPictureSlice) && newScenePasses_ < kFirstPictureMostPasses) {
            ++newScenePasses_;
            return;
        }
        newScenePasses_ = -1;
    }
    if (r->alreadyShows(key.value())) return;

    r->beginFrame(background);
    for (auto& item : items) {
        if (item.plain)
            r->drawWorldRect(item.draw.center, item.draw.size, item.draw.rotation, item.draw.tint);
        else
            r->drawSprite(item.draw);
        if (item.text) r->drawText(worldText(item, center, height));
    }

    for (const UiDraw& d : uiDraws) {
        if (d.sprite) {
            if (d.image == 0)
                r->drawUiRect(d.topLeft, d.size, multiply(d.sprite->fill, d.sprite->tint));
            else
                r->drawUiImage(d.image, d.topLeft, d.size, d.sprite->tint);
        }
        if (d.text) r->drawText(uiText(d));
    }
    if (focus) drawFocusFrame(*r, focus->first, focus->second);
    if (screen) drawScreen(*r, *screen, hint);
    r->endFrame();
}

}  // namespace vz
