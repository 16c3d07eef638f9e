// How long a frame and a scene load take on the game's own content, headless (no
// drawing, silent audio): the game logic, physics and scene building a phone must afford.
#include <benchmark/benchmark.h>

#include "tests/bench/BenchGame.h"

namespace {
using bench::Game;

vz::InputScript replay() { return bench::replay("est1fase1.txt"); }

/// One frame of the first stage while the replay plays it (runs, fights, swims, rides).
void BM_FrameOfTheFirstStage(benchmark::State& state) {
    vz::InputScript script = replay();
    Game g("Est1Fase1Pre");
    int64_t frame = 0;
    for (auto _ : state) {
        if (frame == 2000) {  // start over so every measured frame is one of play
            state.PauseTiming();
            g.engine->loadScene("Est1Fase1Pre");
            g.engine->runFrame(1.0 / 60);
            frame = 0;
            state.ResumeTiming();
        }
        g.engine->runFrame(1.0 / 60, [&](vz::Input& input) { script.applyFrame(frame, input, nullptr); });
        ++frame;
    }
}
BENCHMARK(BM_FrameOfTheFirstStage)->Unit(benchmark::kMicrosecond);

/// One frame of the title menu with the shop open: the interface layer finds the buttons in
/// reach for the key focus every frame, by hit-testing each button's centre.
void BM_FrameOfTheTitleMenuWithTheShopOpen(benchmark::State& state) {
    Game g("TelaInicial");
    g.engine->runFrame(1.0 / 60);
    g.engine->queueCalls({"MenuGeral.Loja"});
    g.engine->runFrame(1.0 / 60);
    for (auto _ : state) g.engine->runFrame(1.0 / 60);
}
BENCHMARK(BM_FrameOfTheTitleMenuWithTheShopOpen)->Unit(benchmark::kMicrosecond);

/// Building a scene from its document: the level with every object, and the title menu.
void BM_SceneLoad(benchmark::State& state, const char* scene) {
    Game g("TelaInicial");
    g.engine->runFrame(1.0 / 60);
    for (auto _ : state) {
        g.engine->loadScene(scene);
        g.engine->runFrame(1.0 / 60);
    }
}
BENCHMARK_CAPTURE(BM_SceneLoad, Est1Fase1, "Est1Fase1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneLoad, TelaInicial, "TelaInicial")->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
