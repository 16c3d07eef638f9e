// The frames of a level start, each timed on its own: from the entry scene's first frame through
// the stage's first seconds, playing the stage's replay, every frame drawn as the game draws it.
// Each turn starts a fresh game (nothing read, parsed or decoded yet, as on a stage's first visit)
// at the start-up scene, whose first frame loads the entry scene; that frame is not counted.
//   headless:    no renderer, as `--headless` plays;
//   window WxH:  SDL's renderer into a window of that size, presented each frame (needs a
//                display: run the benchmarks under xvfb-run, see docs/performance.md).
// Counters (medians over the turns): slowest_ms, the slowest frame; load_ms, the frame that loads
// the stage (the entry scene's last tick, the load and the stage's first picture); median_ms;
// over_4ms, the frames over 4 ms; slowest_after_load, where the slowest frame came (frames after
// the load frame; negative: in the entry scene). Goal: no frame of a level start over 4 ms.
// VZ_DEBUG_FRAMES=1 prints every frame over 2 ms, to see where they come.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "tests/bench/BenchGame.h"

namespace {

using Clock = std::chrono::steady_clock;

/// The entry scene's 0.9 s and three seconds of the stage.
constexpr int kFramesTimed = 60 + 180;

double medianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct LevelStart {
    std::vector<double> frameMs;  ///< from the entry scene's first frame
    int loadFrame = -1;           ///< the frame whose tick loaded the stage
};

LevelStart playLevelStart(const bench::ReplayHeader& header, const vz::InputScript& script, int windowW, int windowH) {
    std::unique_ptr<vz::Renderer> renderer;
    if (windowW > 0) {
        renderer = vz::Renderer::createWindowed("level start", windowW, windowH);
        renderer->setFont(bench::kFont);
    }
    bench::Game game(header.scene, renderer.get(), bench::kContent, header.seed, header.sets);
    vz::Engine& engine = *game.engine;
    // The game's window has drawn menus before a level starts: its first frame's setting up is not counted.
    if (renderer) engine.renderWith(renderer.get());
    LevelStart out;
    for (int f = 0; f <= kFramesTimed; ++f) {
        const std::string scene = engine.currentSceneName();
        auto start = Clock::now();
        engine.runFrame(1.0 / 60, [&](vz::Input& input) {
            std::vector<std::string> calls;
            script.applyFrame(engine.time().frame(), input, &calls);
            engine.queueCalls(std::move(calls));
        });
        if (renderer) engine.render();  // as the game loop draws
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (f == 0) continue;  // the start-up scene's frame, which loads the entry scene
        if (out.loadFrame < 0 && scene == header.scene && engine.currentSceneName() != header.scene)
            out.loadFrame = static_cast<int>(out.frameMs.size());
        out.frameMs.push_back(ms);
        if (std::getenv("VZ_DEBUG_FRAMES") && ms > 2) std::fprintf(stderr, "frame %d %s %.2f\n", f, engine.currentSceneName().c_str(), ms);
    }
    return out;
}

void BM_LevelStartFrames(benchmark::State& state, const char* replayFile, int windowW, int windowH) {
    if (windowW > 0 && !std::getenv("DISPLAY")) {
        state.SkipWithError("a window needs a display: run under xvfb-run");
        return;
    }
    bench::ReplayHeader header = bench::readHeader(replayFile);
    vz::InputScript script = bench::replay(replayFile);
    std::vector<double> slowest, loads, medians, over, where;
    for (auto _ : state) {
        LevelStart run = playLevelStart(header, script, windowW, windowH);
        if (run.loadFrame < 0) {
            state.SkipWithError("the entry scene did not hand over to its stage");
            return;
        }
        auto worstAt = std::max_element(run.frameMs.begin(), run.frameMs.end());
        double worst = *worstAt;
        where.push_back(static_cast<double>(worstAt - run.frameMs.begin() - run.loadFrame));
        state.SetIterationTime(worst / 1e3);
        slowest.push_back(worst);
        loads.push_back(run.frameMs[static_cast<size_t>(run.loadFrame)]);
        medians.push_back(medianOf(run.frameMs));
        over.push_back(static_cast<double>(std::count_if(run.frameMs.begin(), run.frameMs.end(), [](double ms) { return ms > 4; })));
    }
    state.counters["slowest_ms"] = medianOf(slowest);
    state.counters["load_ms"] = medianOf(loads);
    state.counters["median_ms"] = medianOf(medians);
    state.counters["over_4ms"] = medianOf(over);
    state.counters["slowest_after_load"] = medianOf(where);
}

#define VZ_LEVEL_START(name, file)                                                                                       \
    BENCHMARK_CAPTURE(BM_LevelStartFrames, name##_headless, file, 0, 0)                                                  \
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);                                                \
    BENCHMARK_CAPTURE(BM_LevelStartFrames, name##_window1280x720, file, 1280, 720)                                       \
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);                                                \
    BENCHMARK_CAPTURE(BM_LevelStartFrames, name##_window1600x900, file, 1600, 900)                                       \
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7)

VZ_LEVEL_START(Est1Fase1, "est1fase1.txt");
VZ_LEVEL_START(Est2Fase3, "est2fase3.txt");
VZ_LEVEL_START(Est3Fase1, "est3fase1.txt");
VZ_LEVEL_START(Est1Boss, "est1boss.txt");

}  // namespace
