#pragma once
// The game's own engine over the shipped content, with nothing saved to disk: the settings and
// services in memory, a fixed seed, starting in the scene the test names.
#include <memory>
#include <string>

#include "game/registry.h"
#include "platform/app/ContentLibrary.h"
#include "platform/app/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/services/LocalServices.h"
#include "platform/settings/SettingsStore.h"

namespace gametest {

struct MotorDoJogo {
    /// Starts the engine in the scene `cena`, drawing with `renderer` (none for headless).
    MotorDoJogo(const std::string& cena, vz::Renderer* renderer = nullptr) {
        vz::EngineSetup setup;
        setup.registry = &game::behaviours();
        setup.content = &content;
        setup.settings = &settings;
        setup.services = &services;
        setup.renderer = renderer;
        setup.seed = 7;
        setup.redirectFirstLoad = cena;
        engine = std::make_unique<vz::Engine>(setup);
        engine->start();
    }
    vz::ContentLibrary content{std::string(VZ_SOURCE_DIR) + "/content"};
    vz::SettingsStore settings{""};
    vz::LocalServices services{"", ""};
    std::unique_ptr<vz::Engine> engine;
};

}  // namespace gametest
