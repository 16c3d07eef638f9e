// How the frame's cost grows with the number of things that move: a shipped stage with its
// enemies and moving platforms multiplied by 1, 4 and 16, against the same stage with none of
// them. The stage's ground is laid 16 times side by side in every version, and copy j of each
// enemy and platform stands on the j-th stretch, where it has the ground, walls and ceilings of
// the original around it (not its pits, water or spikes, which are objects and not copied); so
// the copies do not crowd one another (copies crowded in one place would make every ground
// probe and sight ray pass through all of them). Cost per object is what the copies add to a
// headless frame, divided by their number; it should not grow with the count. The four
// versions are played in turns within one run: each turn loads its version afresh, lets half a
// second pass and times the next two seconds, the player standing at the start. Budget: the
// cost per object within 1.2 times the smallest.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/bench/BenchGame.h"

namespace {

namespace fs = std::filesystem;

constexpr std::array<int, 4> kCopies{0, 1, 4, 16};
constexpr int kStretches = 16;
constexpr int kSettle = 30, kTimed = 120;

nlohmann::json readJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

/// An enemy or a moving platform: tagged so itself or by its template.
bool multiplied(const nlohmann::json& object) {
    std::string tag = object.value("tag", "");
    if (tag.empty() && object.contains("template"))
        tag = readJson(fs::path(bench::kContent) / "templates" / (object["template"].get<std::string>() + ".json")).value("tag", "");
    return tag == "Inimigo" || tag == "Movel";
}

/// A copy of the content folder (links to the shipped files) whose stage has `copies` of each
/// enemy and moving platform; returns how many objects that makes.
int writeVersion(const fs::path& root, const std::string& stage, int copies) {
    fs::remove_all(root);
    fs::create_directories(root / "scenes");
    for (auto& entry : fs::directory_iterator(bench::kContent))
        if (entry.path().filename() != "scenes") fs::create_symlink(entry.path(), root / entry.path().filename());
    for (auto& entry : fs::directory_iterator(fs::path(bench::kContent) / "scenes"))
        if (entry.path().stem() != stage) fs::create_symlink(entry.path(), root / "scenes" / entry.path().filename());
    nlohmann::json scene = readJson(fs::path(bench::kContent) / "scenes" / (stage + ".json"));
    nlohmann::json& tiles = scene["tiles"];
    const float width = static_cast<float>(tiles["rows"][0].get<std::string>().size()) * tiles.value("size", 1.0f);
    for (auto& row : tiles["rows"]) {
        std::string once = row.get<std::string>(), laid;
        for (int i = 0; i < kStretches; ++i) laid += once;
        row = laid;
    }
    nlohmann::json objects = nlohmann::json::array();
    int count = 0;
    for (auto& object : scene["objects"]) {
        if (!multiplied(object)) {
            objects.push_back(object);
            continue;
        }
        for (int i = 0; i < copies; ++i, ++count) {
            nlohmann::json copy = object;
            nlohmann::json position = object.value("position", nlohmann::json::array({0, 0}));
            position[0] = position[0].get<float>() + width * static_cast<float>(i);
            copy["position"] = position;
            if (i > 0 && copy.contains("name")) copy["name"] = copy["name"].get<std::string>() + " " + std::to_string(i);
            objects.push_back(copy);
        }
    }
    scene["objects"] = objects;
    std::ofstream(root / "scenes" / (stage + ".json")) << scene.dump(1);
    return count;
}

/// Loads the stage afresh, lets it settle and returns the seconds of the timed frames.
double turn(bench::Game& g, const std::string& stage, int& restarts) {
    g.engine->loadScene(stage);
    g.engine->runFrame(1.0 / 60);
    for (int i = 0; i < kSettle; ++i) g.engine->runFrame(1.0 / 60);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kTimed; ++i) g.engine->runFrame(1.0 / 60);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (g.engine->currentSceneName() != stage) ++restarts;
    return seconds;
}

void BM_ScalingOfMovingObjects(benchmark::State& state, const std::string& stage) {
    fs::path base = fs::temp_directory_path() / ("vz-bench-scaling-" + std::to_string(::getpid()));
    std::array<int, kCopies.size()> objects{};
    std::array<std::unique_ptr<bench::Game>, kCopies.size()> games;
    for (size_t v = 0; v < kCopies.size(); ++v) {
        fs::path root = base / std::to_string(kCopies[v]);
        objects[v] = writeVersion(root, stage, kCopies[v]);
        games[v] = std::make_unique<bench::Game>(stage, nullptr, root.string());
        games[v]->engine->runFrame(1.0 / 60);
    }
    std::array<double, kCopies.size()> seconds{};
    int restarts = 0;
    for (auto _ : state)
        for (size_t v = 0; v < kCopies.size(); ++v) seconds[v] += turn(*games[v], stage, restarts);
    const double frames = static_cast<double>(state.iterations()) * kTimed;
    std::array<double, kCopies.size()> perObject{};
    for (size_t v = 1; v < kCopies.size(); ++v) perObject[v] = (seconds[v] - seconds[0]) / frames / objects[v] * 1e6;
    double smallest = *std::min_element(perObject.begin() + 1, perObject.end());
    double largest = *std::max_element(perObject.begin() + 1, perObject.end());
    state.counters["frame_us_none"] = seconds[0] / frames * 1e6;
    for (size_t v = 1; v < kCopies.size(); ++v) {
        std::string x = "x" + std::to_string(kCopies[v]);
        state.counters["frame_us_" + x] = seconds[v] / frames * 1e6;
        state.counters["us_per_object_" + x] = perObject[v];
    }
    state.counters["objects_x1"] = objects[1];
    state.counters["worst_ratio"] = largest / smallest;
    state.counters["restarts"] = restarts;
    games = {};
    fs::remove_all(base);
}
// The stage whose headless frame costs the most (twelve rivals under the bleachers, stalactites
// among them; see docs/performance.md for how it was found), and the first stage.
BENCHMARK_CAPTURE(BM_ScalingOfMovingObjects, Est2Fase3, "Est2Fase3")->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(BM_ScalingOfMovingObjects, Est1Fase1, "Est1Fase1")->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
