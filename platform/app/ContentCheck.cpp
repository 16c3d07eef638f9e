#include <algorithm>
#include <iostream>
#include <set>

#include "platform/app/Application.h"
#include "platform/app/ContentLibrary.h"
#include "platform/app/SceneBuilder.h"
#include "platform/app/StateDump.h"
#include "platform/app/TextTables.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/MessageText.h"
#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/render/Renderer.h"
#include "platform/services/ServicesContent.h"
#include "platform/settings/AtomicFile.h"

namespace vz {

namespace {

/// The game's own rules on every object under `root`; `file` names where it came from.
void applyRules(const Registry& registry, const LayerTable& layers, const std::string& file, Object& root,
                std::vector<std::string>& issues) {
    root.visit([&](Object& o) {
        for (auto& rule : registry.contentRules())
            if (auto problem = rule(o, layers)) issues.push_back(file + ": " + pathOf(o) + ": " + *problem);
    });
}

bool isSound(std::string_view asset) {
    return asset.size() > 4 && (asset.substr(asset.size() - 4) == ".wav" || asset.substr(asset.size() - 4) == ".ogg");
}

void checkAsset(const ContentLibrary& content, const std::string& asset, std::vector<std::string>& issues) {
    const std::string file = content.path(asset);
    if (!pathExists(file)) {
        issues.push_back(asset + ": missing (named by a sprite, sound, animation or tile)");
        return;
    }
    std::string problem = isSound(asset) ? AudioDevice::clipProblem(file) : Renderer::imageProblem(file);
    if (!problem.empty()) issues.push_back(asset + ": cannot be decoded: " + shownText(problem));
}

// The desktop services client reads this list at start; a damaged one would only warn then.
void checkServicesList(const ContentLibrary& content, std::vector<std::string>& issues) {
    const std::string relative = "services/achievements.json";
    if (!pathExists(content.path(relative))) return;  // optional: no achievements listed
    std::optional<std::string> text = readWholeFile(content.path(relative));
    std::string error = "cannot be read";
    if (text && parseServicesContent(*text, &error)) return;
    issues.push_back(contentMessage(relative, "", shownText(error)));
}

void checkDocument(ContentLibrary& content, const ContentFileCheck& check, std::vector<std::string>& issues) {
    try {
        std::string fault = check.check(content.document(check.file));
        if (!fault.empty()) issues.push_back(check.file + ": " + fault);
    } catch (const ContentError& e) {
        issues.push_back(e.what());
    } catch (const std::exception& e) {
        // Nothing should get here; if something does, it is still one line and a failure.
        issues.push_back(std::string("content check stopped: ") + e.what());
    }
}

}  // namespace

int checkContent(const std::string& contentDir, const Registry& registry, const std::vector<ContentFileCheck>& fileChecks) {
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
            for (auto& rule : registry.sceneRules()) rule(scene, issues);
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
        for (auto& asset : assets) checkAsset(content, asset, issues);
        checkServicesList(content, issues);
        for (std::string& problem : textTableProblems(content)) issues.push_back(std::move(problem));
        for (const ContentFileCheck& check : fileChecks) checkDocument(content, check, issues);
        std::cout << "checked " << content.buildOrder().size() << " scenes and " << content.templateNames().size()
                  << " templates\n";
    } catch (const ContentError& e) {
        issues.push_back(e.what());
    } catch (const std::exception& e) {
        // Nothing should get here; if something does, it is still one line and a failure.
        issues.push_back(std::string("content check stopped: ") + e.what());
    }
    // A fault inside a template shows once, not once per copy: with the first copy it broke.
    std::vector<std::string> unique;
    std::set<std::string> seen;
    for (auto& issue : issues)
        if (seen.insert(issue.substr(0, issue.find(SceneBuilder::kCopyNote))).second) unique.push_back(issue);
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
