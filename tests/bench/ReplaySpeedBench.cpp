// How many times faster than real time each stage's replay (tests/scenarios/replays) plays
// headless, with its save folder on disk as a player's would be: from reading the content to
// the last frame and the saves written to disk at shutdown, its scene loads and every save
// along the way included. A replay names its entry scene, and any seed or stored value it
// needs, in its first comment lines as the command line would ("--scene Est1BossPre --seed 7
// --set ataque=1"); it plays to its last event and 5 s more (the tally). Budget: the slowest
// replay plays at least 300 times real time.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "tests/bench/BenchGame.h"

namespace {

namespace fs = std::filesystem;

using Replay = bench::ReplayHeader;

/// One whole run; returns its seconds of wall time and of play.
std::pair<double, double> play(const Replay& r, const std::string& saveDir) {
    auto start = std::chrono::steady_clock::now();
    bench::Game game(r.scene, nullptr, bench::kContent, r.seed, r.sets, saveDir);
    vz::Engine& engine = *game.engine;
    vz::InputScript script = bench::replay(r.file);
    const int64_t frames = script.lastFrame() + 300;
    for (int64_t f = 0; f < frames; ++f)
        engine.runFrame(1.0 / 60, [&](vz::Input& input) {
            std::vector<std::string> calls;
            script.applyFrame(engine.time().frame(), input, &calls);
            engine.queueCalls(std::move(calls));
        });
    engine.shutdown();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {wall, frames / 60.0};
}

void BM_ReplaySpeed(benchmark::State& state, const std::string& file) {
    Replay replay;
    try {
        replay = bench::readHeader(file);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    fs::path saveDir = fs::temp_directory_path() / ("vz-bench-save-" + std::to_string(::getpid()));
    std::vector<double> speeds;
    double played = 0;
    for (auto _ : state) {
        fs::remove_all(saveDir);
        fs::create_directories(saveDir);  // a fresh install each run, on disk
        auto [seconds, ofPlay] = play(replay, saveDir.string());
        state.SetIterationTime(seconds);
        speeds.push_back(ofPlay / seconds);
        played = ofPlay;
    }
    fs::remove_all(saveDir);
    // The median run: on a loaded machine a run now and then waits long for the processor or the disk.
    std::sort(speeds.begin(), speeds.end());
    state.counters["play_s"] = played;
    state.counters["x_real_time"] = speeds[speeds.size() / 2];
    state.counters["slowest_run_x"] = speeds.front();
}

/// Every replay kept with the tests, in name order.
const bool registered = [] {
    std::vector<std::string> files;
    for (auto& entry : fs::directory_iterator(std::string(VZ_SOURCE_DIR) + "/tests/scenarios/replays"))
        if (entry.path().extension() == ".txt") files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    for (auto& file : files)
        benchmark::RegisterBenchmark(("BM_ReplaySpeed/" + file.substr(0, file.size() - 4)).c_str(), BM_ReplaySpeed, file)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    return true;
}();

}  // namespace
