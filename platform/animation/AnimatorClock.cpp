#include "platform/animation/AnimatorClock.h"

#include "platform/core/FloatBits.h"

namespace vz {

void AnimatorClock::pass(float dt) {
    // Compared bit for bit, so a NaN step (which equals nothing) still extends its run.
    if (runs_.empty() || floatBits(runs_.back().dt) != floatBits(dt))
        runs_.push_back({passes_, dt});
    ++passes_;
}

}  // namespace vz
