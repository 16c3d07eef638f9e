// The shipped stages' tile layers show no seams at any window size: drawn straight into
// windows of common screen sizes, with every sprite hidden and a magenta sky behind the tiles,
// no line of sky one pixel thin runs between tiles that cover the pixels on both its sides.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Components.h"
#include "platform/render/Renderer.h"
#include "tests/game/level/MotorDoJogo.h"
#include "tests/support/WindowPixels.h"

namespace gametest {
namespace {

constexpr vz::Rgba8 kCeuMagenta{255, 0, 255, 255};

bool sky(const vz::FramePixels& frame, int x, int y) { return frame.at(x, y) == kCeuMagenta; }

/// Runs of at least four sky pixels, one pixel thick, with something drawn on both sides.
struct Seams {
    int count = 0;
    std::string first;
};
Seams seamsIn(const vz::FramePixels& frame) {
    Seams seams;
    auto note = [&](const char* way, int x, int y) {
        if (seams.count++ == 0) seams.first = std::string(way) + " at " + std::to_string(x) + "," + std::to_string(y);
    };
    constexpr int kRun = 4;
    for (int y = 1; y + 1 < frame.height; ++y) {
        int run = 0;
        for (int x = 0; x < frame.width; ++x) {
            bool thin = sky(frame, x, y) && !sky(frame, x, y - 1) && !sky(frame, x, y + 1);
            run = thin ? run + 1 : 0;
            if (run == kRun) note("across", x, y);
        }
    }
    for (int x = 1; x + 1 < frame.width; ++x) {
        int run = 0;
        for (int y = 0; y < frame.height; ++y) {
            bool thin = sky(frame, x, y) && !sky(frame, x - 1, y) && !sky(frame, x + 1, y);
            run = thin ? run + 1 : 0;
            if (run == kRun) note("down", x, y);
        }
    }
    return seams;
}

TEST(FaseSemCosturas, OsBlocosSeEncontramEmQualquerTamanhoDeJanela) {
    setenv("SDL_VIDEODRIVER", "dummy", /*overwrite=*/0);
    struct Tamanho {
        int w, h;
    };
    const std::vector<Tamanho> tamanhos{{960, 540}, {1366, 768}, {1600, 900}, {1920, 1080}, {1280, 720}};
    const std::vector<std::string> fases{"Est1Fase1", "Est2Fase2", "Est3Fase5"};
    for (const Tamanho& t : tamanhos) {
        auto renderer = vz::Renderer::createWindowed("costuras", t.w, t.h);
        for (const std::string& fase : fases) {
            SCOPED_TRACE(fase + " at " + std::to_string(t.w) + "x" + std::to_string(t.h));
            MotorDoJogo jogo(fase, renderer.get());
            vz::Engine& engine = *jogo.engine;
            for (int frame = 0; frame < 30; ++frame) engine.runFrame(1.0 / 60, [](vz::Input&) {});
            ASSERT_EQ(engine.currentSceneName(), fase);
            int tiles = 0;
            engine.visitLoaded([&](vz::Object& o) {
                if (o.sprite()) o.sprite()->visible = false;
                if (o.camera()) o.camera()->background = {1, 0, 1, 1};
                if (o.tiles() && o.activeInHierarchy()) ++tiles;
            });
            ASSERT_GT(tiles, 0);
            renderer->invalidate();
            engine.renderWith(renderer.get());
            vz::FramePixels shown = vztest::windowPixels("costuras");
            ASSERT_EQ(shown.width, t.w);
            Seams seams = seamsIn(shown);
            EXPECT_EQ(seams.count, 0) << "the sky shows through between tiles, first " << seams.first;
        }
    }
}

}  // namespace
}  // namespace gametest
