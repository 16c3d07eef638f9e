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

int checkContent(const std::string& contentDir, const Registry& registry, const SceneCheck& sceneCheck) {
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
        for (size_t i = 1; i < content.buildOrder().size(); ++i) {
            Scene scene(content.buildOrder()[i], static_cast<int>(i));
            builder.buildScene(content.buildOrder()[i], scene,
                               [&](std::string_view path) { return startup.findPath(path); });
            if (sceneCheck) sceneCheck(scene, issues);
        }
        for (auto& name : content.templateNames()) builder.buildTemplate(name, [](std::string_view) { return nullptr; });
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
