#pragma once
// The game as the benchmarks run it: headless, silent, on the shipped content, with no save folder.
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/registry.h"
#include "platform/app/ContentLibrary.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioDevice.h"
#include "platform/input/InputScript.h"
#include "platform/services/LocalServices.h"
#include "platform/settings/SettingsStore.h"

namespace bench {

inline const std::string kContent = std::string(VZ_SOURCE_DIR) + "/content";
/// The font the game draws its texts with.
inline constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

/// What a replay's first comment lines say it needs, as the command line would ("--scene
/// Est1BossPre --seed 7 --set ataque=1").
struct ReplayHeader {
    std::string file, scene;
    uint64_t seed = 7;
    std::vector<std::pair<std::string, int>> sets;
};

inline ReplayHeader readHeader(const std::string& file) {
    std::ifstream in(std::string(VZ_SOURCE_DIR) + "/tests/scenarios/replays/" + file);
    std::string comments, line;
    while (std::getline(in, line) && line.rfind("#", 0) == 0) comments += line + "\n";
    ReplayHeader r{file, "", 7, {}};
    std::smatch m;
    if (std::regex_search(comments, m, std::regex(R"(--scene ([A-Za-z0-9]+))"))) r.scene = m[1];
    if (std::regex_search(comments, m, std::regex(R"(--seed ([0-9]+))"))) r.seed = std::stoull(m[1]);
    const std::regex set(R"(--set ([a-z0-9]+)=(-?[0-9]+))");
    for (std::sregex_iterator it(comments.begin(), comments.end(), set), end; it != end; ++it)
        r.sets.emplace_back((*it)[1], std::stoi((*it)[2]));
    if (r.scene.empty()) throw std::runtime_error(file + ": its header names no --scene");
    return r;
}

struct Game {
    vz::ContentLibrary content;
    vz::SettingsStore settings;
    vz::LocalServices services;
    std::unique_ptr<vz::AudioDevice> audio = vz::AudioDevice::createSilent();
    std::unique_ptr<vz::Engine> engine;

    /// Starts at the start-up scene, whose first frame opens `firstScene`. With a renderer, scenes
    /// decode their pictures as they load (the renderer is not drawn by the engine itself). With a
    /// save folder the settings and the services' progress are kept on disk there, as a player's are.
    explicit Game(const std::string& firstScene, vz::Renderer* renderer = nullptr, const std::string& contentRoot = kContent,
                  uint64_t seed = 7, const std::vector<std::pair<std::string, int>>& stored = {},
                  const std::string& saveDir = "")
        : content(contentRoot),
          settings(saveDir.empty() ? "" : saveDir + "/settings.txt"),
          services(saveDir.empty() ? "" : saveDir + "/services.json",
                   saveDir.empty() ? "" : content.path("services/achievements.json")) {
        if (!saveDir.empty()) settings.load();
        for (auto& [key, value] : stored) settings.setInt(key, value);
        vz::EngineSetup setup;
        setup.renderer = renderer;
        setup.registry = &game::behaviours();
        setup.content = &content;
        setup.settings = &settings;
        setup.services = &services;
        setup.audio = audio.get();
        setup.seed = seed;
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
