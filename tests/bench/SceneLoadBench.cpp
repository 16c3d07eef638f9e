// A scene loaded from cold against reading the same files with the libraries alone. The load is
// the frame that carries it out from the start-up scene: the scene's documents read and parsed,
// its objects built, their creation hooks run and every picture it can show decoded (an
// offscreen renderer of its own each time, so no picture is decoded already), followed by the
// scene's first draw, which makes the renderer's scaled copies and renders the texts
// (`first_draw_ms`, part of `load_ms`): the player waits for both. The other sides
// read and parse, with a fresh content library, exactly the documents that load read
// (`parse_ms`), and then also decode with SDL_image exactly the pictures it decoded
// (`read_ms`). All are timed in turns within one run. Budget: a load costs at most 3 times
// reading its files, and under 100 ms; `ratio_to_parsing` compares it with its documents alone.
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/render/Renderer.h"
#include "tests/bench/BenchGame.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::vector<std::string> newFiles(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    std::vector<std::string> added;
    for (auto& file : after)
        if (std::find(before.begin(), before.end(), file) == before.end()) added.push_back(file);
    return added;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void BM_SceneLoadAgainstParsing(benchmark::State& state, const char* scene) {
    std::vector<double> loads, draws, parses, reads;
    size_t pictures = 0, documents = 0;
    for (auto _ : state) {
        auto renderer = vz::Renderer::createOffscreen();
        renderer->setFont(bench::kFont);
        auto game = std::make_unique<bench::Game>(scene, renderer.get());
        std::vector<std::string> before = game->content.documentsRead();
        std::vector<std::string> picturesBefore = renderer->imagePaths();

        auto start = Clock::now();
        game->engine->runFrame(1.0 / 60);
        auto drawStart = Clock::now();
        game->engine->renderWith(renderer.get());
        double load = secondsSince(start), draw = secondsSince(drawStart);
        if (game->engine->currentSceneName() != scene) throw std::runtime_error(std::string("did not load ") + scene);

        std::vector<std::string> read = newFiles(before, game->content.documentsRead());
        vz::ContentLibrary fresh(bench::kContent);
        start = Clock::now();
        for (auto& file : read) benchmark::DoNotOptimize(&fresh.document(file));
        double parse = secondsSince(start);
        std::vector<std::string> decoded = newFiles(picturesBefore, renderer->imagePaths());
        start = Clock::now();
        for (auto& picture : decoded) SDL_FreeSurface(IMG_Load(picture.c_str()));
        double pictureReading = secondsSince(start);

        state.SetIterationTime(load);
        loads.push_back(load);
        draws.push_back(draw);
        parses.push_back(parse);
        reads.push_back(parse + pictureReading);
        pictures = decoded.size();
        documents = read.size();
    }
    // Medians: on a loaded machine a turn now and then loses its processor half way.
    state.counters["load_ms"] = median(loads) * 1e3;
    state.counters["slowest_load_ms"] = *std::max_element(loads.begin(), loads.end()) * 1e3;
    state.counters["first_draw_ms"] = median(draws) * 1e3;
    state.counters["parse_ms"] = median(parses) * 1e3;
    state.counters["read_ms"] = median(reads) * 1e3;
    state.counters["ratio"] = median(loads) / median(reads);
    state.counters["ratio_to_parsing"] = median(loads) / median(parses);
    state.counters["pictures"] = static_cast<double>(pictures);
    state.counters["documents"] = static_cast<double>(documents);
}
// The first stage, the stage with the most objects, the first boss, the title menu and the level select.
BENCHMARK_CAPTURE(BM_SceneLoadAgainstParsing, Est1Fase1, "Est1Fase1")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(BM_SceneLoadAgainstParsing, Est1Fase3, "Est1Fase3")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(BM_SceneLoadAgainstParsing, Est1Boss, "Est1Boss")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(BM_SceneLoadAgainstParsing, TelaInicial, "TelaInicial")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(BM_SceneLoadAgainstParsing, Fases, "Fases")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

namespace {

/// The first frame drawn after a scene loads, offscreen: with the pictures decoded at the load
/// (the engine has the renderer) or, as before, at that first draw (the engine has none).
void BM_FirstDrawAfterLoad(benchmark::State& state, const char* scene, bool decodedAtLoad) {
    std::vector<double> draws;
    for (auto _ : state) {
        auto renderer = vz::Renderer::createOffscreen();
        renderer->setFont(bench::kFont);
        bench::Game game(scene, decodedAtLoad ? renderer.get() : nullptr);
        game.engine->runFrame(1.0 / 60);
        auto start = Clock::now();
        game.engine->renderWith(renderer.get());
        double seconds = secondsSince(start);
        state.SetIterationTime(seconds);
        draws.push_back(seconds);
    }
    state.counters["draw_ms"] = median(draws) * 1e3;
    state.counters["slowest_ms"] = *std::max_element(draws.begin(), draws.end()) * 1e3;
}
BENCHMARK_CAPTURE(BM_FirstDrawAfterLoad, Est1Fase1_decodedAtLoad, "Est1Fase1", true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_FirstDrawAfterLoad, Est1Fase1_decodedAtFirstDraw, "Est1Fase1", false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_FirstDrawAfterLoad, TelaInicial_decodedAtLoad, "TelaInicial", true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_FirstDrawAfterLoad, TelaInicial_decodedAtFirstDraw, "TelaInicial", false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
