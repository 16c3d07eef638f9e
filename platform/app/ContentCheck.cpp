#include <algorithm>
#include <iostream>
#include <set>

#include "platform/app/Application.h"
#include "platform/app/ContentLibrary.h"
#include "platform/app/SceneBuilder.h"
#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/settings/AtomicFile.h"

namespace vz {

namespace {
std::string pathOf(const Object& o) { return o.parent() ? pathOf(*o.parent()) + "/" + o.name() : o.name(); }

/// The game's own rules on every object under `root`; `file` names where it came from.
void applyRules(const Registry& registry, const LayerTable& layers, const std::string& file, Object& root,
                std::vector<std::string>& issues) {
    root.visit([&](Object& o) {
        for (auto& rule : registry.contentRules())
            if (auto problem = rule(o, layers)) issues.push_back(file + ": " + pathOf(o) + ": " + *problem);
    });
}
}  // namespace

int checkContent(const std::string& contentDir, const Registry& registry) {
    std::vector<std::string> issues;
    std::set<std::string> assets;
    try {
        ContentLibrary content(contentDir);
        SceneBuilder builder(registry, content);
        builder.collectIssuesInto(&issues);
        builder.collectAssetsInto(&assets);
        // Scenes are checked alone: references into persistent objects of an earlier scene
        // resolve against the start-up scene, which is where persistent objects come from.
        Scene startup(content.buildOrder().front(), 0);
        builder.buildScene(content.buildOrder().front(), startup, [](std::string_view) { return nullptr; });
        auto checkScene = [&](Scene& scene) {
            for (size_t r = 0; r < scene.rootCount(); ++r)
                applyRules(registry, content.layers(), "scenes/" + scene.name() + ".json", *scene.rootAt(r), issues);
        };
        checkScene(startup);
        for (size_t i = 1; i < content.buildOrder().size(); ++i) {
            Scene scene(content.buildOrder()[i], static_cast<int>(i));
            builder.buildScene(content.buildOrder()[i], scene,
                               [&](std::string_view path) { return startup.findPath(path); });
            checkScene(scene);
        }
        for (auto& name : content.templateNames())
            if (auto built = builder.buildTemplate(name, [](std::string_view) { return nullptr; }))
                applyRules(registry, content.layers(), "templates/" + name + ".json", *built, issues);
        for (auto& asset : assets)
            if (!pathExists(content.path(asset))) issues.push_back(asset + ": missing (named by a sprite, sound, animation or tile)");
        std::cout << "checked " << content.buildOrder().size() << " scenes and " << content.templateNames().size()
                  << " templates\n";
    } catch (const ContentError& e) {
        issues.push_back(e.what());
    }
    // A fault inside a template shows once, not once per copy.
    std::vector<std::string> unique;
    for (auto& issue : issues)
        if (std::find(unique.begin(), unique.end(), issue) == unique.end()) unique.push_back(issue);
    issues = std::move(unique);
    for (auto& issue : issues) std::cerr << issue << "\n";
    if (issues.empty()) {
        std::cout << "content is fine\n";
        return kExitOk;
    }
    std::cerr << issues.size() << " problem(s) found\n";
    return kExitBadInput;
}

}  // namespace vz
