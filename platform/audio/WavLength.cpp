/*
 * Finds how long a WAV file plays by letting SDL load it and dividing its data size by the bytes
 * per second; clipProblem uses the same path to report why a file fails.
 */
#include "platform/audio/WavLength.h"

#include "platform/audio/AudioDevice.h"

#include <SDL.h>

namespace vz::audio {

std::optional<float> readWavSeconds(const std::string& path, std::string& error) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // SDL_LoadWAV_RW only parses the file, so it works without SDL's audio subsystem.
    SDL_AudioSpec layout{};
    Uint8* samples = nullptr;
    Uint32 byteCount = 0;
    // With freesrc set, SDL closes the file on failure too, so no path here closes it.
    if (!SDL_LoadWAV_RW(file, /*freesrc=*/1, &layout, &samples, &byteCount)) {
        error = SDL_GetError();
        return std::nullopt;
    }
    SDL_FreeWAV(samples);
    // For 16-bit stereo, 16 / 8 * 2 = 4 bytes per frame, so 176400 bytes at 44100 Hz give 44100
    // frames, one second.
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(layout.format) / 8 * layout.channels;
    if (bytesPerFrame <= 0 || layout.freq <= 0) {
        error = "the header gives no sample rate or sample size";
        return std::nullopt;
    }
    return static_cast<float>(byteCount / bytesPerFrame) / static_cast<float>(layout.freq);
}

}  // namespace vz::audio

namespace vz {

std::string AudioDevice::clipProblem(const std::string& path) {
    std::string error;
    // Tests whether a length came back, not its value, so a file of length 0 is no problem.
    return audio::readWavSeconds(path, error) ? "" : error;
}

}  // namespace vz
