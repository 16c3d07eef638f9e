/*
 * Passes static achievement and score calls on to one shared client pointer, which onCreate takes
 * from the engine. While that pointer is null the calls do nothing. The first frame starts the
 * client, signs in and moves on to the next scene.
 */
#include "game/services/PlayServices.h"

#include <iostream>
#include <memory>

#include "game/services/VarzeonServices.h"
#include "platform/app/ContentLibrary.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Fields.h"
#include "platform/services/Services.h"

namespace game {

namespace {
void ignore(bool) {}
}  // namespace

const vz::TypeInfo& PlayServices::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<PlayServices>("PlayServices").build();
    return info;
}

PlayServices::~PlayServices() {
    // Clears the shared pointer only if it is still the one this object set, so a client bound
    // later by someone else stays in use.
    if (bound_ && client_ == bound_) client_ = nullptr;
}

void PlayServices::onCreate() {
    bound_ = client_ = &engine().services();
    // A faulty deployment document does not stop the start: both a refused list and a content
    // error are printed and the built-in identifiers stay.
    try {
        std::string fault = VarzeonServices::configure(engine().content().document("deployment.json"));
        if (!fault.empty()) std::cerr << "varzeon: deployment.json: " << fault << "; using the built-in identifiers\n";
    } catch (const vz::ContentError& e) {
        std::cerr << "varzeon: " << e.what() << "; using the built-in identifiers\n";
    }
}

void PlayServices::onFirstFrame() {
    vz::Services& client = engine().services();
    client.initialise();
    client.activate();
    client.signIn(ignore);
    // Marked before the load is requested, so the object outlives its own scene; from build index
    // 0 this opens scene 1.
    engine().markPersistent(object());
    engine().loadScene(engine().currentBuildIndex() + 1);
}

void PlayServices::UnlockAchievement(const std::string& id) {
    if (client_) client_->reportAchievementProgress(id, 100.0, ignore);
}

void PlayServices::IncrementAchievement(const std::string& id, int32_t steps) {
    if (client_) client_->incrementAchievement(id, steps, ignore);
}

void PlayServices::ShowAchievement() {
    if (client_) client_->showAchievements();
}

void PlayServices::PostScore(int64_t score, const std::string& leaderBoard) {
    if (client_) client_->reportScore(score, leaderBoard, ignore);
}

void PlayServices::ShowLeaderboard(const std::string& leaderboard) {
    if (client_) client_->showLeaderboard(leaderboard);
}

int64_t PlayServices::GetPlayerScore(const std::string& leaderboard) {
    // The callback shares ownership of the cell, so an answer arriving after the return still
    // writes to live memory, though nobody reads it then.
    auto cell = std::make_shared<int64_t>(0);
    if (client_) client_->loadPlayerScore(leaderboard, [cell](int64_t score) { *cell = score; });
    return *cell;
}

}  // namespace game
