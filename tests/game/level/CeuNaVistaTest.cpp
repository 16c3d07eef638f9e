// Every stage shows its sky picture behind the whole view wherever the camera goes in the tile
// grid: drawn with nothing but the sky over a magenta camera background, no pixel of magenta
// shows, at the ground, at the top of the climbs and below the deepest floors.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/common/Niveis.h"
#include "platform/core/Components.h"
#include "platform/render/Renderer.h"
#include "tests/game/level/MotorDoJogo.h"

namespace gametest {
namespace {

constexpr vz::Rgba8 kMagentaCeu{255, 0, 255, 255};

TEST(CeuNaVista, OCeuDeCadaFaseCobreAVistaEmQualquerAltura) {
    auto renderer = vz::Renderer::createOffscreen();
    for (const game::Nivel& nivel : game::kTabelaNiveis) {
        if (nivel.chefe()) continue;
        const std::string fase = nivel.operacao;
        SCOPED_TRACE(fase);
        MotorDoJogo jogo(fase);
        vz::Engine& engine = *jogo.engine;
        engine.runFrame(1.0 / 60, [](vz::Input&) {});
        ASSERT_EQ(engine.currentSceneName(), fase);

        vz::Object* camera = nullptr;
        const vz::TileMap* grid = nullptr;
        int skies = 0;
        engine.visitLoaded([&](vz::Object& o) {
            if (o.camera() && o.activeInHierarchy() && !camera) camera = &o;
            if (o.tiles() && !grid) grid = o.tiles();
            if (vz::Sprite* s = o.sprite()) {
                s->visible = o.name() == "Ceu";
                skies += s->visible;
            }
            if (o.tiles()) o.setActive(false);
        });
        ASSERT_TRUE(camera && grid);
        ASSERT_GT(skies, 0);
        camera->camera()->background = {1, 0, 1, 1};
        const float top = grid->origin.y + grid->rows * grid->cellSize, right = grid->origin.x + grid->columns * grid->cellSize;
        for (float y = grid->origin.y; y <= top; y += 4) {
            for (float x = grid->origin.x; x <= right; x += 37) {
                camera->setPosition({x, y, -10});
                engine.renderWith(renderer.get());
                vz::FramePixels frame;
                ASSERT_TRUE(renderer->readLastFrame(frame, nullptr));
                long shown = std::count(frame.pixels.begin(), frame.pixels.end(), kMagentaCeu);
                ASSERT_EQ(shown, 0) << "the view centred on " << x << "," << y << " shows past the sky";
            }
        }
    }
}

}  // namespace
}  // namespace gametest
