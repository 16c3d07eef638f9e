#include "platform/app/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace vz {

namespace {
// A display's frame times wobble by a fraction of a millisecond around its period. A tick may
// run this much early, so a 60 Hz display gets one tick per drawn frame instead of alternating
// none and two; the time is owed back (never dropped), so a late wake-up loses nothing.
constexpr double kEarly = 0.0005;
}  // namespace

int FrameClock::advance(double elapsedSeconds) {
    if (!(elapsedSeconds > 0) || !std::isfinite(elapsedSeconds)) elapsedSeconds = 0;  // a clock that stepped back
    owed_ += std::min(elapsedSeconds, kTick * (kMaxTicksPerDraw + 1));
    int due = std::min(static_cast<int>(std::floor((owed_ + kEarly) / kTick)), kMaxTicksPerDraw);
    owed_ -= due * kTick;
    // Whatever is still owed past the cap is dropped, so the next frame starts afresh.
    if (owed_ + kEarly >= kTick) owed_ = 0;
    return due;
}

double FrameClock::untilNextTick() const { return std::max(0.0, kTick - kEarly - owed_); }

}  // namespace vz
