// How long a frame and a scene load take on the game's own content, headless (no
// drawing, silent audio): the game logic, physics and scene building a phone must afford.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "game/registry.h"
#include "platform/app/ContentLibrary.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioDevice.h"
#include "platform/input/InputScript.h"
#include "platform/services/LocalServices.h"
#include "platform/settings/SettingsStore.h"

namespace {
const std::string kContent = std::string(VZ_SOURCE_DIR) + "/content";

struct Game {
    vz::ContentLibrary content{kContent};
    vz::SettingsStore settings{""};
    vz::LocalServices services{"", ""};
    std::unique_ptr<vz::AudioDevice> audio = vz::AudioDevice::createSilent();
    std::unique_ptr<vz::Engine> engine;

    explicit Game(const char* firstScene) {
        vz::EngineSetup setup;
        setup.registry = &game::behaviours();
        setup.content = &content;
        setup.settings = &settings;
        setup.services = &services;
        setup.audio = audio.get();
        setup.seed = 7;
        setup.redirectFirstLoad = firstScene;
        engine = std::make_unique<vz::Engine>(setup);
        engine->start();
    }
};

vz::InputScript replay() {
    std::ifstream in(std::string(VZ_SOURCE_DIR) + "/tests/scenarios/replays/est1fase1.txt");
    std::stringstream text;
    text << in.rdbuf();
    return vz::InputScript::parse(text.str(), "est1fase1.txt");
}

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
