#pragma once
// Frame time. The level clock restarts at each scene load; the game clock does not.
// A time scale of 0 stops the frame delta, both clocks, delayed calls and physics.
#include <cstdint>

namespace vz {

class Engine;

class Time {
public:
    /// Seconds since the previous frame, scaled by the time scale.
    float delta() const { return static_cast<float>(delta_); }
    /// Unscaled seconds since the previous frame.
    float realDelta() const { return static_cast<float>(realDelta_); }
    /// Scaled seconds since the current scene finished loading.
    float levelTime() const { return static_cast<float>(levelTime_); }
    /// Scaled seconds since the application started.
    float gameTime() const { return static_cast<float>(gameTime_); }
    double gameTimePrecise() const { return gameTime_; }
    /// Unscaled seconds since start.
    double realTime() const { return realTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    /// Frames begun since start (the first frame is 0).
    int64_t frame() const { return frame_; }

private:
    // The engine alone moves the clocks.
    friend class Engine;
    void beginFrame(double realDelta) {
        realDelta_ = realDelta;
        delta_ = realDelta * timeScale_;
        levelTime_ += delta_;
        gameTime_ += delta_;
        realTime_ += realDelta;
    }
    void endFrame() { ++frame_; }
    void sceneLoaded() { levelTime_ = 0; }

    double delta_ = 0, realDelta_ = 0, levelTime_ = 0, gameTime_ = 0, realTime_ = 0;
    float timeScale_ = 1;
    int64_t frame_ = 0;
};

}  // namespace vz
