#pragma once
// Tiny WAV files built byte by byte for the audio tests.
#include <string>

namespace vz::test {

struct WavShape {
    int sampleRate = 8000;
    int channels = 1;
    int bitsPerSample = 8;
    int frames = 4000;
};

/// Writes a PCM WAV of the given shape (a quiet square wave) under /tmp and returns its path.
std::string writeWav(const std::string& name, const WavShape& shape);
/// Writes arbitrary bytes under /tmp and returns the path.
std::string writeFile(const std::string& name, const std::string& bytes);
/// A path under /tmp where nothing exists.
std::string missingPath(const std::string& name);

}  // namespace vz::test
