#pragma once
// Paces the game's fixed 1/60 s tick against the wall clock in a windowed run. The loop
// hands it the real time that passed and runs as many ticks as are due, then draws once:
// a slow display gets several ticks per drawn frame, a fast one a tick every few frames.
// A stall (a dragged window, a slow disk) is not replayed as a burst: past the cap the
// owed time is dropped and the game simply runs a little late.
namespace vz {

class FrameClock {
public:
    /// The length of one game frame.
    static constexpr double kTick = 1.0 / 60;
    /// The most ticks run before the next drawn frame.
    static constexpr int kMaxTicksPerDraw = 5;

    /// Adds the real seconds since the last call; returns how many ticks are due now.
    int advance(double elapsedSeconds);
    /// Seconds until the next tick falls due (0 when one is due now).
    double untilNextTick() const;
    /// Forgets the time owed, e.g. when the window comes back after being suspended.
    void reset() { owed_ = 0; }

private:
    double owed_ = 0;
};

}  // namespace vz
