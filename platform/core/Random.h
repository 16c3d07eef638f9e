#pragma once
// The one source of random draws; a seed makes every draw repeatable.
#include <cstdint>
#include <random>

namespace vz {

class Random {
public:
    explicit Random(uint64_t seed) : engine_(seed) {}
    void reseed(uint64_t seed) { engine_.seed(seed); }
    /// A float in [min, max).
    float range(float min, float max) { return std::uniform_real_distribution<float>(min, max)(engine_); }
    /// An int in [min, max) (the common engines' convention); min when the range is empty.
    int rangeInt(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(engine_);
    }
    /// A float in [0, 1).
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937_64 engine_;
};

}  // namespace vz
