#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vz {

Animator::Animator(std::shared_ptr<const AnimatorDef> def) : def_(std::move(def)) {
    if (!def_) throw std::invalid_argument("Animator: no animator definition given");
    try {
        def_->check("animator");
    } catch (const std::runtime_error& error) {
        throw std::invalid_argument(error.what());
    }
    flagValues_.assign(def_->flags.size(), false);
    triggerSet_.assign(def_->triggers.size(), false);
    enter(def_->stateIndex(def_->initial));
}

int Animator::indexOf(const std::vector<std::string>& names, const std::string& name) const {
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

void Animator::setBool(const std::string& name, bool value) {
    if (int i = indexOf(def_->flags, name); i >= 0) flagValues_[static_cast<size_t>(i)] = value;
}

bool Animator::getBool(const std::string& name) const {
    if (int i = indexOf(def_->flags, name); i >= 0) return flagValues_[static_cast<size_t>(i)];
    if (int i = indexOf(def_->triggers, name); i >= 0) return triggerSet_[static_cast<size_t>(i)];
    return false;
}

void Animator::setTrigger(const std::string& name) {
    if (int i = indexOf(def_->triggers, name); i >= 0) triggerSet_[static_cast<size_t>(i)] = true;
}

void Animator::resetTrigger(const std::string& name) {
    if (int i = indexOf(def_->triggers, name); i >= 0) triggerSet_[static_cast<size_t>(i)] = false;
}

void Animator::enter(int state) {
    state_ = state;
    timeInState_ = 0;
}

static double clipLength(const AnimState& state) { return static_cast<double>(state.frames.size()) / state.fps; }

bool Animator::clipFinished() const { return !playing().loop && timeInState_ >= clipLength(playing()); }

bool Animator::conditionsHold(const AnimTransition& transition) const {
    return std::all_of(transition.when.begin(), transition.when.end(),
                       [this](const AnimCondition& c) { return getBool(c.param) == c.value; });
}

void Animator::update(float dt) {
    double length = clipLength(playing());
    timeInState_ += std::isfinite(dt) && dt > 0 ? dt : 0.0f;
    // Keep the clock inside the clip so long runs lose no precision.
    timeInState_ = playing().loop ? std::fmod(timeInState_, length) : std::min(timeInState_, length);

    for (const AnimTransition& transition : def_->transitions) {
        bool fromAny = transition.from == "*";
        if (!fromAny && transition.from != playing().name) continue;
        int target = def_->stateIndex(transition.to);
        if (fromAny && target == state_) continue;
        if (transition.atEnd && !clipFinished()) continue;
        if (!conditionsHold(transition)) continue;
        for (const AnimCondition& condition : transition.when) resetTrigger(condition.param);
        enter(target);
        return;
    }
}

const std::string& Animator::state() const { return playing().name; }

const std::string& Animator::currentFrame() const {
    const AnimState& clip = playing();
    auto frame = static_cast<size_t>(timeInState_ * clip.fps);
    frame = clip.loop ? frame % clip.frames.size() : std::min(frame, clip.frames.size() - 1);
    return clip.frames[frame];
}

std::vector<std::pair<std::string, bool>> Animator::parameters() const {
    std::vector<std::pair<std::string, bool>> result;
    for (size_t i = 0; i < def_->flags.size(); ++i) result.emplace_back(def_->flags[i], flagValues_[i]);
    for (size_t i = 0; i < def_->triggers.size(); ++i) result.emplace_back(def_->triggers[i], triggerSet_[i]);
    return result;
}

}  // namespace vz
