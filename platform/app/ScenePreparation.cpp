/*
 * Spreads the loading of a scene over frames that run before it is needed. Aiming at another scene
 * empties the waiting list. The next advance builds that scene into a throwaway Scene to fill the
 * list, and later calls decode from the list's end.
 */
#include "platform/app/ScenePreparation.h"

#include <chrono>
#include <exception>

#include "platform/app/ContentLibrary.h"
#include "platform/app/SceneBuilder.h"
#include "platform/app/ScenePictures.h"
#include "platform/core/Object.h"
#include "platform/render/Renderer.h"

namespace vz {

ScenePreparation::ScenePreparation(const Registry& registry, ContentLibrary& content, ScenePictures& pictures)
    : registry_(registry), content_(content), pictures_(pictures) {}

void ScenePreparation::aimAt(const std::string& sceneName) {
    if (sceneName == aim_) return;
    aim_ = sceneName;
    listed_ = false;
    waiting_.clear();
}

void ScenePreparation::listPictures() {
    // Set before the work that can throw, so a scene that fails to build counts as ready with
    // nothing waiting, and is not built again each frame.
    listed_ = true;
    try {
        // Faults are collected, not thrown: the scene's own load reports them when it happens.
        std::vector<std::string> faults;
        SceneBuilder builder(registry_, content_);
        builder.collectIssuesInto(&faults);
        Scene apart(aim_, -1);
        builder.buildScene(aim_, apart, [](std::string_view) { return nullptr; });
        for (const std::string& picture : pictures_.of(apart)) waiting_.push_back(content_.path(picture));
    } catch (const std::exception&) {
        waiting_.clear();  // a document its load will refuse with the reason
    }
}

void ScenePreparation::advance(Renderer& renderer, double budgetSeconds) {
    if (aim_.empty() || ready()) return;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto spent = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    if (!listed_) {
        listPictures();
        return;  // building the scene is this frame's slice
    }
    // The clock is read between pictures, so one long decode can run past the budget.
    while (!waiting_.empty() && spent() < budgetSeconds) {
        renderer.loadImage(waiting_.back());
        waiting_.pop_back();
    }
}

}  // namespace vz
