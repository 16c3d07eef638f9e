#pragma once
// The game as the benchmarks run it: headless, silent, on the shipped content, with no save folder.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "game/registry.h"
#include "platform/app/ContentLibrary.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioDevice.h"
#include "platform/input/InputScript.h"
#include "platform/services/LocalServices.h"
#include "platform/settings/SettingsStore.h"

namespace bench {

inline const std::string kContent = std::string(VZ_SOURCE_DIR) + "/content";

struct Game {
    vz::ContentLibrary content;
    vz::SettingsStore settings{""};
    vz::LocalServices services{"", ""};
    std::unique_ptr<vz::AudioDevice> audio = vz::AudioDevice::createSilent();
    std::unique_ptr<vz::Engine> engine;

    /// Starts at the start-up scene, whose first frame opens `firstScene`. With a renderer, scenes
    /// decode their pictures as they load (the renderer is not drawn by the engine itself).
    explicit Game(const std::string& firstScene, vz::Renderer* renderer = nullptr, const std::string& contentRoot = kContent)
        : content(contentRoot) {
        vz::EngineSetup setup;
        setup.renderer = renderer;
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

/// A stage's replay from tests/scenarios/replays.
inline vz::InputScript replay(const std::string& file) {
    std::ifstream in(std::string(VZ_SOURCE_DIR) + "/tests/scenarios/replays/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return vz::InputScript::parse(text.str(), file);
}

}  // namespace bench
