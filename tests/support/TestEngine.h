#pragma once
// Test support: a throwaway content folder and an engine over it, with no window, sound or
// network. Scenes and templates are written as JSON strings by the test.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/ContentLibrary.h"
#include "platform/app/Engine.h"
#include "platform/core/Registry.h"
#include "platform/services/LocalServices.h"
#include "platform/services/NullServices.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/FreshFolder.h"

namespace vztest {

/// A content folder in /tmp, removed with the object. Starts with a layer table.
class ContentFolder {
public:
    ContentFolder() {
        root_ = freshFolder("vz-content");
        std::filesystem::create_directories(root_ / "scenes");
        std::filesystem::create_directories(root_ / "templates");
        write("layers.json", R"({"layers": ["Default", "Ground", "Player", "PlayerTrigger", "Enemy", "Pickup", "Water"],
            "collides": {"Default": ["Default", "Player", "Enemy"], "Ground": ["Player", "Enemy", "Pickup"],
                         "Player": ["Enemy", "Water", "Pickup"], "PlayerTrigger": ["Enemy", "Pickup"], "Enemy": ["Enemy"]}})");
    }
    ~ContentFolder() { std::filesystem::remove_all(root_); }
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    void write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << text;
    }
    /// A scene file from the JSON text of its object list.
    void scene(const std::string& name, const std::string& objectsJson) {
        write("scenes/" + name + ".json", R"({"objects": )" + objectsJson + "}");
    }
    void templ(const std::string& name, const std::string& objectJson) { write("templates/" + name + ".json", objectJson); }
    void buildOrder(const std::vector<std::string>& scenes) {
        std::string list;
        for (auto& s : scenes) list += (list.empty() ? "\"" : ", \"") + s + "\"";
        write("build.json", R"({"scenes": [)" + list + "]}");
    }
    std::string path() const { return root_.string(); }

private:
    std::filesystem::path root_;
};

/// An engine over a ContentFolder. Call start() after writing the content.
class TestEngine {
public:
    explicit TestEngine(const vz::Registry& registry) : registry_(registry) {}

    ContentFolder content;
    vz::SettingsStore settings{""};  ///< in memory only
    vz::LocalServices services{"", ""};  ///< logs every request, saves nothing
    std::unique_ptr<vz::ContentLibrary> library;
    std::unique_ptr<vz::Engine> engine;
    vz::AudioDevice* audio = nullptr;  ///< set before start() to hear the sounds (a recording device)

    vz::Engine& start() {
        library = std::make_unique<vz::ContentLibrary>(content.path());
        vz::EngineSetup setup;
        setup.registry = &registry_;
        setup.content = library.get();
        setup.settings = &settings;
        setup.services = &services;
        setup.audio = audio;
        setup.seed = 1;
        engine = std::make_unique<vz::Engine>(setup);
        engine->start();
        return *engine;
    }
    /// Runs frames of 1/60 s; `feed` (optional) sets input each frame.
    void frames(int n, const std::function<void(vz::Input&)>& feed = {}) {
        for (int i = 0; i < n; ++i) engine->runFrame(1.0 / 60, feed);
    }
    vz::Object& object(const std::string& name) {
        vz::Object* o = engine->find(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    template <class T>
    T& behaviour(const std::string& objectName) {
        T* b = object(objectName).behaviour<T>();
        if (!b) throw std::runtime_error(objectName + " has no such behaviour");
        return *b;
    }

private:
    const vz::Registry& registry_;
};

}  // namespace vztest
