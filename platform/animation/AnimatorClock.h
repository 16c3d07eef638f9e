#pragma once
// The animator passes of an engine: how many there have been and the step each took. An
// animator that only plays a clip (no transitions) follows it instead of being ticked one by
// one, and runs its own clock through the passes when its frame is asked for.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vz {

class AnimatorClock {
public:
    /// Passes so far.
    uint64_t passes() const { return passes_; }
    /// One more pass, of `dt` seconds as given.
    void pass(float dt);
    /// Calls `step(dt)` for each pass from number `from` (counting from 0) up to `to`, in order.
    template <class Step>
    void replay(uint64_t from, uint64_t to, Step&& step) const;

private:
    /// Passes from `first` on took `dt`, up to the next run's first. A new run starts only when
    /// the step changes (the game's ticks are all alike; a pause makes them 0), so there are few.
    struct Run {
        uint64_t first;
        float dt;
    };
    std::vector<Run> runs_;
    uint64_t passes_ = 0;
};

template <class Step>
void AnimatorClock::replay(uint64_t from, uint64_t to, Step&& step) const {
    // The last run starting at or before `from` (searched from the end: followers mostly catch up on recent passes).
    size_t i = runs_.size();
    while (i > 0 && runs_[i - 1].first > from) --i;
    if (i == 0) return;
    uint64_t p = from;
    for (--i; i < runs_.size() && p < to; ++i) {
        const uint64_t end = i + 1 < runs_.size() ? runs_[i + 1].first : passes_;
        for (; p < end && p < to; ++p) step(runs_[i].dt);
    }
}

}  // namespace vz
