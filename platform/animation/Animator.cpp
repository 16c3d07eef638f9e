/*
 * Runs a checked animator definition as a state machine over indices instead of names. The
 * constructor resolves the transitions and enters the initial state; after that each update moves
 * the clip clock and may call fireTransition, which enters at most one new state. The setters and
 * `settled_` work together: a scan that fires nothing marks the animator settled, and a real
 * parameter change or a new state unmarks it.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vz {

static double clipLength(const AnimState& state) { return static_cast<double>(state.frames.size()) / state.fps; }

Animator::Animator(std::shared_ptr<const AnimatorDef> def) : def_(std::move(def)) {
    if (!def_) throw std::invalid_argument("Animator: no animator definition given");
    // The definition's own error is rethrown as invalid_argument, so a null and a faulty
    // definition fail with the same exception type.
    try {
        def_->check("animator");
    } catch (const std::runtime_error& error) {
        throw std::invalid_argument(error.what());
    }
    flagValues_.assign(def_->flags.size(), false);
    triggerSet_.assign(def_->triggers.size(), false);
    // Must come before enter, which searches `steps_` to work out `waitsForEnd_`.
    lookUpTransitions();
    enter(def_->stateIndex(def_->initial));
}

void Animator::lookUpTransitions() {
    for (const AnimTransition& t : def_->transitions) {
        // All conditions lie in one flat list, and its size is read before this transition's own
        // are added. After a transition with three conditions, one with two gets first 3 and count
        // 2.
        steps_.push_back({t.from == "*" ? -1 : def_->stateIndex(t.from), def_->stateIndex(t.to), t.atEnd,
                          conditions_.size(), t.when.size()});
        for (const AnimCondition& c : t.when)
            conditions_.push_back({indexOf(def_->flags, c.param), indexOf(def_->triggers, c.param), c.value});
    }
}

int Animator::indexOf(const std::vector<std::string>& names, std::string_view name) const {
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

void Animator::setBool(std::string_view name, bool value) {
    // Writing the value already held leaves `settled_` alone, so a behaviour may set a flag every
    // frame without forcing a new scan.
    if (int i = indexOf(def_->flags, name); i >= 0 && flagValues_[static_cast<size_t>(i)] != value) {
        flagValues_[static_cast<size_t>(i)] = value;
        settled_ = false;
    }
}

bool Animator::getBool(std::string_view name) const {
    if (int i = indexOf(def_->flags, name); i >= 0) return flagValues_[static_cast<size_t>(i)];
    if (int i = indexOf(def_->triggers, name); i >= 0) return triggerSet_[static_cast<size_t>(i)];
    return false;
}

void Animator::setTrigger(std::string_view name) {
    if (int i = indexOf(def_->triggers, name); i >= 0 && !triggerSet_[static_cast<size_t>(i)]) {
        triggerSet_[static_cast<size_t>(i)] = true;
        settled_ = false;
    }
}

void Animator::resetTrigger(std::string_view name) {
    if (int i = indexOf(def_->triggers, name); i >= 0 && triggerSet_[static_cast<size_t>(i)]) {
        triggerSet_[static_cast<size_t>(i)] = false;
        settled_ = false;
    }
}

void Animator::enter(int state) {
    state_ = state;
    timeInState_ = 0;
    length_ = clipLength(playing());
    loops_ = playing().loop;
    settled_ = false;
    // A looping clip never ends, so only a clip that plays once can be waited for.
    waitsForEnd_ = !loops_ && std::any_of(steps_.begin(), steps_.end(), [&](const Step& s) {
        return s.atEnd && (s.from < 0 || s.from == state);
    });
}

bool Animator::follow(const AnimatorClock& clock, bool running) {
    if (!steps_.empty()) return false;
    catchUp();  // the passes of a clock followed before
    clock_ = &clock;
    // Starts at the present pass count, so passes from before it followed this clock are not
    // replayed.
    syncedPass_ = clock.passes();
    running_ = running;
    return true;
}

void Animator::setRunning(bool running) {
    // Catches up under the old setting first; otherwise passes missed while running would be lost,
    // or passes spent stopped would be played.
    catchUp();
    running_ = running;
}

bool Animator::clipFinished() const {
    return !loops_ && timeInState_ >= length_;
}

bool Animator::holds(const Condition& c) const {
    // A name that is neither flag nor trigger reads as false, so a condition asking for false
    // holds.
    bool now = c.flag >= 0 ? flagValues_[static_cast<size_t>(c.flag)]
                           : c.trigger >= 0 && triggerSet_[static_cast<size_t>(c.trigger)];
    return now == c.value;
}

void Animator::fireTransition() {
    for (const Step& step : steps_) {
        bool fromAny = step.from < 0;
        if (!fromAny && step.from != state_) continue;
        if (fromAny && step.to == state_) continue;
        if (step.atEnd && !clipFinished()) continue;
        auto first = conditions_.begin() + static_cast<std::ptrdiff_t>(step.firstCondition);
        auto last = first + static_cast<std::ptrdiff_t>(step.conditionCount);
        if (!std::all_of(first, last, [this](const Condition& c) { return holds(c); })) continue;
        // Just the triggers this transition names are used up; others stay set for a later one.
        for (auto c = first; c != last; ++c)
            if (c->trigger >= 0) triggerSet_[static_cast<size_t>(c->trigger)] = false;
        enter(step.to);
        return;
    }
    settled_ = true;
}

const std::string& Animator::state() const { return playing().name; }

const std::string& Animator::currentFrame() const {
    catchUp();
    const AnimState& clip = playing();
    // At 8 fps, 0.3 s gives 2.4 and so frame 2. A one-shot clip of 6 frames rests at 0.75 s, which
    // gives 6, and the limit keeps it on the last frame, 5.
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
