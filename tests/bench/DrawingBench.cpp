// Drawing one frame of a stage through the game's renderer (Engine::renderWith: the scene
// gathered, sorted and summed up, then drawn) against plain SDL calls drawing the same sprite
// list with a renderer of their own: one SDL_RenderCopyExF per sprite and tile in view, in
// sorting order, SDL_RenderFillRectF for plain shapes, the interface's pictures and texts
// (rendered once) on top. Both use SDL's software renderer, which the game picks where OpenGL
// is drawn by the processor (as under a virtual display); set SDL_RENDER_DRIVER to compare
// another. The frame is the first stage's at frame 700 of its replay (the player among the
// first rivals); both sides draw it in turns within one run.
//   offscreen: into memory, as a screenshot is drawn;
//   windowed:  into a 1280x720 window, presented each time (needs a display: run the
//              benchmarks under xvfb-run, see docs/performance.md).
// Budget: the game's frame costs at most 1.2 times the plain calls.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "platform/animation/Animator.h"
#include "platform/app/UiLayer.h"
#include "platform/core/Components.h"
#include "platform/render/Renderer.h"
#include "tests/bench/BenchGame.h"

namespace {

// The benchmark plays the replay up to a fixed frame, flattens the scene once into a list of
// rectangles and textures, then times the engine and the plain loop over that same unmoving frame.
// The textures belong to the plain side's cache, so that object has to outlive the list. Making
// the list stays outside the timing, while the game's side gathers its scene anew for each frame.
// The first number is how many frames are played before drawing (700 at 1/60 s is about 11.7 s of
// play), the second how many frames one side draws before the other takes over.
constexpr int kFrameOfPlay = 700, kTurn = 20;
using bench::kFont;

/// The frame's sprite list as plain SDL draws it.
struct PlainFrame {
    struct Item {
        // Borrowed from the cache in PlainSdl, which destroys it; several items may share one
        // texture.
        SDL_Texture* texture;  ///< null for a plain shape
        // In pixels of the 1280x720 picture, measured from the top left corner.
        SDL_FRect to;
        // In degrees, clockwise as SDL counts them; draw() uses it for textured items only.
        double angle;
        bool flip;
        SDL_Color tint;
    };
    // The background; draw() ignores its alpha and clears with 255.
    SDL_Color clear{};
    std::vector<Item> items;  ///< world in sorting order, then the interface
};

// Clamps before scaling, because a channel outside 0 to 1 would not fit a Uint8: 1.2 becomes 255,
// and 0.5 gives 127.5, which rounds to 128.
SDL_Color sdlColor(vz::Color c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

/// Plain SDL: a renderer, the pictures and texts as textures, and the draw loop.
class PlainSdl {
public:
    // The off-screen case needs no video subsystem, since its software renderer draws straight
    // into a surface in memory. A font that does not open is tolerated: text() then returns null
    // and the list goes without texts.
    explicit PlainSdl(bool windowed) {
        if (SDL_InitSubSystem(windowed ? SDL_INIT_VIDEO : 0) != 0 || TTF_Init() != 0) throw std::runtime_error(SDL_GetError());
        if (windowed) {
            window_ = SDL_CreateWindow("plain SDL", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
            if (!window_) throw std::runtime_error(SDL_GetError());
            renderer_ = SDL_CreateRenderer(window_, driverIndex(), 0);
        } else {
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
            renderer_ = SDL_CreateSoftwareRenderer(surface_);
        }
        if (!renderer_) throw std::runtime_error(SDL_GetError());
        font_ = TTF_OpenFont(kFont, 32);
    }
    // The order matters: textures go before the renderer that made them, the renderer before the
    // surface or window it draws to, and the font before TTF_Quit.
    ~PlainSdl() {
        for (auto& [key, texture] : textures_) SDL_DestroyTexture(texture);
        if (font_) TTF_CloseFont(font_);
        SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        if (window_) SDL_DestroyWindow(window_);
        TTF_Quit();
    }
    PlainSdl(const PlainSdl&) = delete;
    PlainSdl& operator=(const PlainSdl&) = delete;

    // Loads a picture at its first request and answers later ones from the cache. Throws if the
    // file cannot be loaded; size may be null when the caller has no use for it.
    SDL_Texture* picture(const std::string& path, vz::Vec2* size) {
        // A reference to the map's slot, so that assigning the new texture below also stores it in
        // the cache.
        SDL_Texture*& texture = textures_[path];
        if (!texture) {
            SDL_Surface* loaded = IMG_Load(path.c_str());
            if (!loaded) throw std::runtime_error(IMG_GetError());
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
            texture = SDL_CreateTextureFromSurface(renderer_, argb);
            SDL_FreeSurface(argb);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        if (size) *size = vz::Vec2(static_cast<float>(w), static_cast<float>(h));
        return texture;
    }
    // Unlike picture(), this needs a non-null size and reports failure as a null texture with size
    // 0 by 0.
    SDL_Texture* text(const std::string& utf8, int boxWidth, vz::Vec2* size) {
        // The prefix keeps a text from sharing a slot with a picture whose path reads the same.
        SDL_Texture*& texture = textures_["text:" + utf8];
        if (!texture && font_) {
            // Rendered in white so that the colour modulation in draw() can give it the label's
            // colour.
            SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font_, utf8.c_str(), SDL_Color{255, 255, 255, 255}, boxWidth);
            if (s) {
                texture = SDL_CreateTextureFromSurface(renderer_, s);
                SDL_FreeSurface(s);
            }
        }
        int w = 0, h = 0;
        if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        *size = vz::Vec2(static_cast<float>(w), static_cast<float>(h));
        return texture;
    }

    void draw(const PlainFrame& frame) {
        SDL_SetRenderDrawColor(renderer_, frame.clear.r, frame.clear.g, frame.clear.b, 255);
        SDL_RenderClear(renderer_);
        // This blend mode governs the filled rectangles; pictures carry a mode of their own, set
        // in picture().
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        for (const PlainFrame::Item& item : frame.items) {
            if (!item.texture) {
                SDL_SetRenderDrawColor(renderer_, item.tint.r, item.tint.g, item.tint.b, item.tint.a);
                SDL_RenderFillRectF(renderer_, &item.to);
                continue;
            }
            // Set anew for each item, because modulation stays on the texture and would otherwise
            // carry over to the next item sharing it.
            SDL_SetTextureColorMod(item.texture, item.tint.r, item.tint.g, item.tint.b);
            SDL_SetTextureAlphaMod(item.texture, item.tint.a);
            // The null centre makes SDL turn the picture about the middle of its rectangle.
            SDL_RenderCopyExF(renderer_, item.texture, nullptr, &item.to, item.angle, nullptr,
                              item.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
        if (window_) SDL_RenderPresent(renderer_);
    }

private:
    // Finds the driver by its exact name, "software" unless the environment names another. With no
    // match, -1 leaves the choice to SDL.
    static int driverIndex() {
        const char* wanted = SDL_getenv("SDL_RENDER_DRIVER");
        std::string name = wanted ? wanted : "software";
        for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
            SDL_RendererInfo info{};
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
        }
        return -1;
    }
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    TTF_Font* font_ = nullptr;
    std::map<std::string, SDL_Texture*> textures_;
};

/// The sprite list of the engine's current frame, read from the scene as the engine sees it.
PlainFrame spriteList(vz::Engine& engine, PlainSdl& plain) {
    PlainFrame frame;
    vz::Object* cam = engine.mainCamera();
    if (!cam) throw std::runtime_error("the frame has no camera");
    vz::Camera2D camera{cam->position().xy(), cam->camera()->worldHeight};
    frame.clear = sdlColor(cam->camera()->background);
    // Half the visible world, widened by the aspect ratio: a world height of 10 gives 5 up and
    // down and about 8.9 to each side.
    const float halfH = camera.worldHeight / 2, halfW = halfH * 1280.0f / 720.0f, ppu = camera.pixelsPerUnit();
    struct World {
        int order;
        PlainFrame::Item item;
    };
    std::vector<World> world;
    std::vector<PlainFrame::Item> ui;
    // Tests the circle around the rectangle, so the answer holds at any rotation. A 3 by 4 sprite
    // reaches 2.5 units and is kept until its centre lies further than that outside the view. Some
    // items just out of sight are therefore kept too.
    auto inView = [&](vz::Vec2 c, vz::Vec2 size) {
        float reach = 0.5f * std::hypot(size.x, size.y);
        return std::abs(c.x - camera.center.x) <= halfW + reach && std::abs(c.y - camera.center.y) <= halfH + reach;
    };
    // Turns a centre and size in world units into SDL's corner and size in pixels: at 72 pixels
    // per unit, a 2 by 1 sprite becomes 144 by 72, its corner 72 left of and 36 above the centre.
    auto rect = [&](vz::Vec2 c, vz::Vec2 size) {
        vz::Vec2 px = camera.worldToLogical(c);
        return SDL_FRect{px.x - size.x * ppu / 2, px.y - size.y * ppu / 2, size.x * ppu, size.y * ppu};
    };
    engine.visitLoaded([&](vz::Object& o) {
        if (!o.activeInHierarchy()) return;
        if (o.ui()) {
            if (!engine.ui().shown(o)) return;
            // Already in pixels, so interface items skip the camera conversion and the view test.
            auto [topLeft, size] = engine.uiRect(o);
            SDL_FRect to{topLeft.x, topLeft.y, size.x, size.y};
            if (vz::Sprite* s = o.sprite(); s && s->visible) {
                // An animator's current frame, when it has one, takes the place of the sprite's
                // own image.
                const std::string& image = o.animator() && !o.animator()->currentFrame().empty() ? o.animator()->currentFrame() : s->image;
                SDL_Texture* t = image.empty() ? nullptr : plain.picture(engine.content().path(image), nullptr);
                // A picture takes the tint alone; a plain shape has its fill multiplied by the
                // tint, so 0.5 times 0.5 gives 0.25, or 64 of 255.
                ui.push_back({t, to, 0, false, sdlColor(t ? s->tint : vz::Color{s->fill.r * s->tint.r, s->fill.g * s->tint.g, s->fill.b * s->tint.b, s->fill.a * s->tint.a})});
            }
            if (vz::TextLabel* t = o.text(); t && t->enabled && !t->text.empty()) {
                vz::Vec2 textSize;
                SDL_Texture* texture = plain.text(t->text, static_cast<int>(size.x), &textSize);
                // Centres the text in its box: 120 pixels of text in a box of 200 start 40 pixels
                // in. Text larger than the box hangs over equally on both sides.
                SDL_FRect at{topLeft.x + (size.x - textSize.x) / 2, topLeft.y + (size.y - textSize.y) / 2, textSize.x, textSize.y};
                if (texture) ui.push_back({texture, at, 0, false, sdlColor(t->color)});
            }
            return;
        }
        if (const vz::TileMap* map = o.tiles()) {
            for (int row = 0; row < map->rows; ++row)
                for (int col = 0; col < map->columns; ++col) {
                    int kind = map->at(col, row);
                    vz::Vec2 c = map->cellCenter(col, row), size{map->cellSize, map->cellSize};
                    // A negative kind has nothing to draw and must be skipped before it is used as
                    // an index below.
                    if (kind < 0 || !inView(c, size)) continue;
                    const auto& k = map->kinds[static_cast<size_t>(kind)];
                    SDL_Texture* t = k.image.empty() ? nullptr : plain.picture(engine.content().path(k.image), nullptr);
                    world.push_back({map->order, {t, rect(c, size), 0, false, sdlColor(t ? vz::Color::white() : k.fill)}});
                }
        }
        // An object with a tile map gets here as well, so it can add a sprite of its own.
        vz::Sprite* s = o.sprite();
        if (!s || !s->visible) return;
        const std::string& image = o.animator() && !o.animator()->currentFrame().empty() ? o.animator()->currentFrame() : s->image;
        vz::Vec2 imageSize, size = s->size, scale = o.lossyScale();
        SDL_Texture* t = image.empty() ? nullptr : plain.picture(engine.content().path(image), &imageSize);
        // A zero in either dimension means the picture's natural size: 64 by 32 pixels at 32
        // pixels per unit make 2 by 1 units.
        if (t && (size.x == 0 || size.y == 0)) size = imageSize * (1.0f / s->pixelsPerUnit);
        size = {size.x * std::abs(scale.x), size.y * std::abs(scale.y)};
        vz::Vec2 c = o.position().xy();
        if (!inView(c, size)) return;
        vz::Color tint = t ? s->tint : vz::Color{s->fill.r * s->tint.r, s->fill.g * s->tint.g, s->fill.b * s->tint.b, s->fill.a * s->tint.a};
        // The size above lost the sign of the scale, so a negative x scale becomes a flip here;
        // together with flipX the two cancel out. The rotation is negated because SDL turns
        // clockwise for positive angles.
        world.push_back({s->order, {t, rect(c, size), -o.rotation(), s->flipX != (scale.x < 0), sdlColor(tint)}});
    });
    // Stable, so that items of equal order keep the order in which they were visited.
    std::stable_sort(world.begin(), world.end(), [](const World& a, const World& b) { return a.order < b.order; });
    for (auto& w : world) frame.items.push_back(w.item);
    frame.items.insert(frame.items.end(), ui.begin(), ui.end());
    return frame;
}

// Times the whole batch with a clock that never jumps back, which spreads the cost of reading it
// over all the calls.
double secondsOf(int times, const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < times; ++i) work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_DrawingAgainstPlainSdl(benchmark::State& state, bool windowed) {
    std::unique_ptr<vz::Renderer> renderer;
    try {
        renderer = windowed ? vz::Renderer::createWindowed("game", 1280, 720) : vz::Renderer::createOffscreen();
    } catch (const std::exception& e) {
        state.SkipWithError((std::string("no window (run the benchmarks under xvfb-run): ") + e.what()).c_str());
        return;
    }
    const char* video = SDL_GetCurrentVideoDriver();
    // SDL's dummy and offscreen drivers can create a window without any display, so success above
    // does not prove there is one.
    if (windowed && (!video || std::string(video) == "dummy" || std::string(video) == "offscreen")) {
        state.SkipWithError("no display to open a window on (run the benchmarks under xvfb-run)");
        return;
    }
    renderer->setFont(kFont);
    PlainSdl plain(windowed);
    vz::InputScript script = bench::replay("est1fase1.txt");
    bench::Game g("Est1Fase1Pre", renderer.get());
    // Nothing advances the engine after this loop, so both sides keep drawing the same moment.
    for (int64_t frame = 0; frame < kFrameOfPlay; ++frame)
        g.engine->runFrame(1.0 / 60, [&](vz::Input& input) { script.applyFrame(frame, input, nullptr); });
    PlainFrame list = spriteList(*g.engine, plain);
    auto gameFrame = [&] {
        renderer->invalidate();  // a window that shows this frame already would skip it
        g.engine->renderWith(renderer.get());
    };
    gameFrame();  // both sides start with their scaled copies and texts made
    plain.draw(list);
    double gameSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        // Short alternating turns let a slowdown of the machine fall on both sides alike.
        gameSeconds += secondsOf(kTurn, gameFrame);
        plainSeconds += secondsOf(kTurn, [&] { plain.draw(list); });
    }
    // Frames drawn by each side: 30 iterations of 20 make 600.
    const double frames = static_cast<double>(state.iterations()) * kTurn;
    state.counters["game_ms"] = gameSeconds / frames * 1e3;
    state.counters["plain_ms"] = plainSeconds / frames * 1e3;
    // Equal frame counts cancel out, so 6 ms against 5 ms gives 1.2, the edge of the budget.
    state.counters["ratio"] = gameSeconds / plainSeconds;
    state.counters["sprites"] = static_cast<double>(list.items.size());
}
// The benchmark's own time per iteration covers both sides, 40 frames in all; the counters hold
// the time per frame.
BENCHMARK_CAPTURE(BM_DrawingAgainstPlainSdl, offscreen, false)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK_CAPTURE(BM_DrawingAgainstPlainSdl, windowed, true)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
