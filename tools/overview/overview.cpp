// overview: draws a whole stage into one PNG with the game's own renderer, so a reviewer sees
// the layout at a glance.
//
//   build/overview SCENE OUT.png [PIXELS_PER_UNIT] [CONTENT_DIR]
//
// The scene is loaded as the game loads it (creation hooks run, nothing moves yet), the HUD and
// touch buttons are hidden, and the camera visits the stage's tile grid frame by frame; the
// frames are laid side by side into the picture.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "game/registry.h"
#include "platform/app/Application.h"
#include "platform/app/ContentLibrary.h"
#include "platform/app/Engine.h"
#include "platform/core/Components.h"
#include "platform/render/Renderer.h"
#include "platform/services/NullServices.h"
#include "platform/settings/SettingsStore.h"

namespace {

// A rectangle in world units, held by its upper left corner. World y grows upwards, so the area
// reaches from top down to top - height.
struct Extent {
    float left = 0, top = 0, width = 0, height = 0;
};

/// The rectangle of the scene's tile grids; false when the scene has none.
bool tileExtent(vz::Engine& engine, Extent& out) {
    // The limits start inside out, so any grid replaces them, and l > r afterwards means that none
    // was found. Grids spanning x 0 to 20 and 30 to 40 give left 0 and width 40, gap included.
    float l = 1e9f, r = -1e9f, b = 1e9f, t = -1e9f;
    engine.visitLoaded([&](vz::Object& o) {
        if (!o.tiles()) return;
        const vz::TileMap& m = *o.tiles();
        l = std::min(l, m.origin.x);
        b = std::min(b, m.origin.y);
        r = std::max(r, m.origin.x + m.columns * m.cellSize);
        t = std::max(t, m.origin.y + m.rows * m.cellSize);
    });
    if (l > r) return false;
    out = {l, t, r - l, t - b};
    return true;
}

// The surface borrows the vector's memory instead of copying it, so pixels has to outlive it;
// freeing the surface leaves the vector intact. The row length w * 4 relies on Rgba8 being four
// bytes in the order r, g, b, a.
bool savePng(std::vector<vz::Rgba8>& pixels, int w, int h, const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// Returns the exit code, so that main can print the reason and leave in one statement.
int fail(const std::string& why) {
    std::cerr << "overview: " << why << "\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return fail("usage: overview SCENE OUT.png [PIXELS_PER_UNIT] [CONTENT_DIR]");
    std::string scene = argv[1], out = argv[2];
    float ppu = argc > 3 ? std::stof(argv[3]) : 16.0f;
    // Written as a negated range so that NaN, which stof accepts, is refused too: comparisons with
    // it are false.
    if (!(ppu >= 2 && ppu <= 128)) return fail("pixels per unit must be from 2 to 128");
    std::string contentDir = argc > 4 ? argv[4] : vz::defaultContentDir();

    try {
        // The setup passes on the addresses of these objects. They are declared before the engine
        // and so are destroyed after it.
        vz::ContentLibrary content(contentDir);
        vz::SettingsStore settings("");
        vz::NullServices services;
        auto renderer = vz::Renderer::createOffscreen();
        vz::EngineSetup setup;
        setup.registry = &game::behaviours();
        setup.content = &content;
        setup.settings = &settings;
        setup.services = &services;
        setup.renderer = renderer.get();
        setup.redirectFirstLoad = scene;
        vz::Engine engine(setup);
        engine.start();
        // Gives the scene up to ten frames to become current and stops as soon as it is, so it
        // runs no further than needed.
        for (int i = 0; i < 10 && engine.currentSceneName() != scene; ++i) engine.runFrame(1.0 / 60);
        if (engine.currentSceneName() != scene) return fail("scene '" + scene + "' did not load");

        Extent e;
        if (!tileExtent(engine, e)) return fail("scene '" + scene + "' has no tile grid");
        // Collected first and switched off afterwards, so no object changes state while the engine
        // is still visiting them.
        std::vector<vz::Object*> ui;
        engine.visitLoaded([&](vz::Object& o) {
            if (o.ui() && o.activeSelf()) ui.push_back(&o);
        });
        for (auto* o : ui) o->setActive(false);
        vz::Object* cam = engine.mainCamera();
        if (!cam) return fail("scene '" + scene + "' has no camera");
        cam->setParent(nullptr);
        // Makes one world unit ppu pixels tall: the frame's kLogicalH pixels then show kLogicalH /
        // ppu units.
        cam->camera()->worldHeight = vz::Renderer::kLogicalH / ppu;

        // Rounded up so that a partly covered pixel at the edge is kept: 30.1 units at 16 pixels
        // make 481.6, so 482.
        const int w = static_cast<int>(std::ceil(e.width * ppu)), h = static_cast<int>(std::ceil(e.height * ppu));
        const int fw = vz::Renderer::kLogicalW, fh = vz::Renderer::kLogicalH;
        // Widened before multiplying, so the pixel count of a large stage is not computed in int.
        std::vector<vz::Rgba8> picture(static_cast<size_t>(w) * h);
        // Steps by whole frames until the picture is covered; a picture 2.5 frames wide takes
        // three columns.
        for (int fy = 0; fy * fh < h; ++fy) {
            for (int fx = 0; fx * fw < w; ++fx) {
                // The camera aims at the middle of its frame, hence the half frame added; for fx =
                // 0 the frame's left edge falls on e.left. Picture rows run down while world y
                // runs up, so the vertical part is subtracted.
                float cx = e.left + (fx * fw + fw / 2.0f) / ppu, cy = e.top - (fy * fh + fh / 2.0f) / ppu;
                cam->setPosition({cx, cy, cam->position().z});
                engine.render();
                vz::FramePixels frame;
                std::string error;
                // Has to follow render() for the same camera position, since it fetches the frame
                // drawn last.
                if (!renderer->readLastFrame(frame, &error)) return fail(error);
                // The second condition in each loop cuts off the part of the last row and column
                // of frames that lies beyond the picture.
                for (int y = 0; y < fh && fy * fh + y < h; ++y)
                    for (int x = 0; x < fw && fx * fw + x < w; ++x)
                        picture[static_cast<size_t>(fy * fh + y) * w + fx * fw + x] = frame.at(x, y);
            }
        }
        if (!savePng(picture, w, h, out)) return fail("cannot write '" + out + "': " + IMG_GetError());
        std::cout << "overview: " << scene << " " << w << "x" << h << " -> " << out << "\n";
    } catch (const std::exception& ex) {
        return fail(ex.what());
    }
    return 0;
}
