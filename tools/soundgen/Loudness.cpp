// The loudness figure: the samples pass the K-weighting (a high shelf of +4 dB above about
// 1.7 kHz, then a high-pass at 38 Hz, both made for the sound's own rate), then the mean power
// of 400 ms blocks (stepped by 100 ms) is gated twice: blocks under -70 LUFS are dropped, then
// blocks more than 10 LU under the mean of the rest. A 997 Hz sine at full scale reads -3 LUFS.
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

class Biquad {
public:
    Biquad(double b0, double b1, double b2, double a1, double a2) : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}
    double next(double x) {
        double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return y;
    }

private:
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

Biquad highShelf(int rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * f0 / rate), vh = std::pow(10.0, gainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416), a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad highPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / rate), a0 = 1 + k / q + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double toLufs(double power) { return power > 0 ? -0.691 + 10 * std::log10(power) : -100; }
double toDb(double amplitude) { return amplitude > 0 ? 20 * std::log10(amplitude) : -100; }

/// Mean power of each 400 ms block, stepped by 100 ms; one block for a shorter sound.
std::vector<double> blockPowers(const std::vector<double>& weighted, int rate) {
    const std::size_t block = std::size_t(rate * 0.4), step = std::size_t(rate * 0.1);
    std::vector<double> powers;
    auto power = [&](std::size_t from, std::size_t to) {
        double sum = 0;
        for (std::size_t i = from; i < to; ++i) sum += weighted[i] * weighted[i];
        return sum / double(to - from);
    };
    if (weighted.size() <= block) {
        if (!weighted.empty()) powers.push_back(power(0, weighted.size()));
        return powers;
    }
    for (std::size_t from = 0; from + block <= weighted.size(); from += step) powers.push_back(power(from, from + block));
    return powers;
}

double gatedMean(const std::vector<double>& powers, double gateLufs) {
    double sum = 0;
    int count = 0;
    for (double p : powers)
        if (toLufs(p) > gateLufs) sum += p, ++count;
    return count ? sum / count : 0;
}

}  // namespace

Loudness measureLoudness(const std::vector<double>& samples, int rate) {
    Loudness result;
    if (samples.empty()) return result;
    Biquad shelf = highShelf(rate), pass = highPass(rate);
    std::vector<double> weighted(samples.size());
    double sum = 0, peak = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        weighted[i] = pass.next(shelf.next(samples[i]));
        sum += samples[i] * samples[i];
        peak = std::max(peak, std::abs(samples[i]));
    }
    std::vector<double> powers = blockPowers(weighted, rate);
    double relativeGate = toLufs(gatedMean(powers, -70)) - 10;
    result.lufs = std::max(toLufs(gatedMean(powers, std::max(-70.0, relativeGate))), -100.0);
    result.rmsDb = toDb(std::sqrt(sum / double(samples.size())));
    result.peakDb = toDb(peak);
    return result;
}

}  // namespace soundgen
