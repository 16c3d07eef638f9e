#include "platform/app/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace vz {

namespace {
// A display's frame times wobble by a fraction of a millisecond around its period; a time
// this close to a whole number of ticks counts as exactly that many, so a 60 Hz display
// gets one tick per drawn frame instead of alternating none and two.
constexpr double kSnap = 0.0005;
constexpr double kTolerance = 1e-9;
}  // namespace

int FrameClock::advance(double elapsedSeconds) {
    if (!(elapsedSeconds > 0) || !std::isfinite(elapsedSeconds)) elapsedSeconds = 0;  // a clock that stepped back
    double whole = std::round(elapsedSeconds / kTick);
    if (whole >= 1 && std::abs(elapsedSeconds - whole * kTick) < kSnap) elapsedSeconds = whole * kTick;
    owed_ += std::min(elapsedSeconds, kTick * (kMaxTicksPerDraw + 1));
    int due = static_cast<int>(std::floor((owed_ + kTolerance) / kTick));
    due = std::min(due, kMaxTicksPerDraw);
    owed_ = std::max(0.0, owed_ - due * kTick);
    // Whatever is still owed past the cap is dropped, so the next frame starts afresh.
    if (owed_ + kTolerance >= kTick) owed_ = 0;
    return due;
}

double FrameClock::untilNextTick() const { return std::max(0.0, kTick - owed_); }

}  // namespace vz
