#pragma once
// A content-defined animation state machine. Content lists the states (clips
// of sprite frame names), the parameters and the transitions; behaviours only
// set parameters and read the frame to draw.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/animation/AnimatorClock.h"

namespace vz {

struct AnimState {
    std::string name;
    std::vector<std::string> frames;
    float fps = 8;
    bool loop = true;
};

/// Holds while the parameter has this value; a trigger condition holds while the trigger is set.
struct AnimCondition {
    std::string param;
    bool value = true;
};

struct AnimTransition {
    std::string from;  // a state name, or "*" for any state
    std::string to;
    std::vector<AnimCondition> when;
    bool atEnd = false;  // fires only once a non-looping clip has played to its end
};

struct AnimatorDef {
    std::vector<std::string> flags, triggers;
    std::string initial;
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;

    /// Reads and checks a definition; throws std::runtime_error "WHERE: PATH: what is wrong".
    static AnimatorDef fromJson(const nlohmann::json& json, const std::string& where);

    /// Throws std::runtime_error "WHERE: PATH: what is wrong" unless every name used is declared.
    void check(const std::string& where) const;
    /// Index of the named state, or -1.
    int stateIndex(const std::string& name) const;
};

/// Plays one AnimatorDef. Transitions are checked in declared order once per
/// update and the first whose conditions hold fires. A "*" transition never
/// fires into the state already playing; a transition naming its own state
/// as both ends restarts that state. A trigger is cleared by the transition it
/// fires and otherwise stays set until it fires one or is reset.
/// Setting a parameter that the definition does not declare (or declares as
/// the other kind) is ignored, so behaviours may drive animators that lack it.
class Animator {
public:
    /// Starts in the definition's initial state; throws std::invalid_argument for a null definition.
    explicit Animator(std::shared_ptr<const AnimatorDef> def);
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    /// Sets a flag.
    void setBool(std::string_view name, bool value);
    /// A flag's value, or whether a trigger is set; false for unknown names.
    bool getBool(std::string_view name) const;
    /// Sets a trigger until a transition consumes it.
    void setTrigger(std::string_view name);
    /// Clears a trigger.
    void resetTrigger(std::string_view name);

    /// Advances the clip by dt seconds, then fires at most one transition. One that follows a
    /// clock ignores it: its clock runs through the clock's passes instead.
    void update(float dt) {
        if (clock_) return;
        advanceClock(dt);
        // Transitions that fired no earlier cannot fire while the state and the parameters stay
        // as they were, unless one waits for the end of a clip, which the clock brings nearer.
        if (!steps_.empty() && (!settled_ || waitsForEnd_)) fireTransition();
    }
    /// Has an animator with no transitions (a trophy's shine, a hundred in a stage), which can
    /// never change state, follow the engine's animator passes from now on instead of being
    /// ticked: while running, its clock takes every pass's step, run through them one by one
    /// when its frame is asked for. False, and nothing changes, for one with transitions.
    bool follow(const AnimatorClock& clock, bool running);
    bool followsClock() const { return clock_ != nullptr; }
    /// Whether it is ticked rather than following a clock once bound: it has transitions.
    bool ticked() const { return !steps_.empty(); }
    /// Whether the clock it follows moves it from now on (its object is active).
    void setRunning(bool running);
    /// Its object is destroyed and never drawn again: it stops without running its clock
    /// through the passes it missed (a trophy's shine, never drawn headless, would run through
    /// every pass since the level began).
    void stopForGood() { running_ = false; }

    /// The name of the playing state.
    const std::string& state() const;
    /// The sprite frame name to draw now.
    const std::string& currentFrame() const;
    /// Every flag and trigger in declared order, flags first (a trigger is true while set).
    std::vector<std::pair<std::string, bool>> parameters() const;
    /// The state machine this animator runs.
    const AnimatorDef& definition() const { return *def_; }

private:
    /// A transition with its names looked up once, so an update compares numbers only.
    struct Step {
        int from;  ///< -1 for any state
        int to;
        bool atEnd;
        size_t firstCondition, conditionCount;
    };
    struct Condition {
        int flag, trigger;  ///< indices, -1 when the name is not one (a flag is read first)
        bool value;
    };

    const AnimState& playing() const { return def_->states[static_cast<size_t>(state_)]; }
    void advanceClock(float dt) const;  // const for catchUp: the clock is only brought up to date
    void catchUp() const;
    void fireTransition();
    bool clipFinished() const;
    bool holds(const Condition& condition) const;
    void enter(int state);
    int indexOf(const std::vector<std::string>& names, std::string_view name) const;
    void lookUpTransitions();

    std::shared_ptr<const AnimatorDef> def_;
    std::vector<Step> steps_;
    std::vector<Condition> conditions_;
    std::vector<bool> flagValues_, triggerSet_;
    int state_ = 0;
    bool settled_ = false;     ///< no transition held for this state and these parameters when last looked at
    bool waitsForEnd_ = false;  ///< a transition from this state waits for its clip to end
    mutable double timeInState_ = 0;
    // The clock followed, if any, and how many of its passes this clock has been run through.
    const AnimatorClock* clock_ = nullptr;
    mutable uint64_t syncedPass_ = 0;
    bool running_ = true;
    // The playing clip's length and looping, worked out as it starts and kept at hand for the clock.
    double length_ = 0;
    bool loops_ = false;
};

inline void Animator::catchUp() const {
    if (!clock_) return;
    const uint64_t now = clock_->passes();
    if (running_) clock_->replay(syncedPass_, now, [this](float dt) { advanceClock(dt); });
    syncedPass_ = now;
}

inline void Animator::advanceClock(float dt) const {
    timeInState_ += std::isfinite(dt) && dt > 0 ? dt : 0.0f;
    // Keep the clock inside the clip so long runs lose no precision (within it, fmod would give it back as it is).
    if (!loops_)
        timeInState_ = std::min(timeInState_, length_);
    else if (!(timeInState_ < length_))
        // Within one more length, taking it off is exact, as fmod is (and far cheaper).
        timeInState_ = timeInState_ < 2 * length_ ? timeInState_ - length_ : std::fmod(timeInState_, length_);
}

}  // namespace vz
