#include "platform/animation/AnimatorClock.h"

#include <bit>

namespace vz {

void AnimatorClock::pass(float dt) {
    // Compared bit for bit, so a NaN step (which equals nothing) still extends its run.
    if (runs_.empty() || std::bit_cast<uint32_t>(runs_.back().dt) != std::bit_cast<uint32_t>(dt))
        runs_.push_back({passes_, dt});
    ++passes_;
}

}  // namespace vz
