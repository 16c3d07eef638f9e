#pragma once
// How loud a sound is, measured the way broadcast loudness is (K-weighted, gated mean power
// in 400 ms blocks), simplified for short mono game sounds: a sound shorter than one block is
// measured as one block over its whole length.
#include <vector>

namespace soundgen {

struct Loudness {
    double lufs = -100;    // K-weighted, gated loudness; -100 for silence
    double rmsDb = -100;   // plain RMS over the whole sound, dBFS
    double peakDb = -100;  // loudest sample, dBFS
};

/// Measures samples in -1..1 taken at `rate` samples a second.
Loudness measureLoudness(const std::vector<double>& samples, int rate);

}  // namespace soundgen
