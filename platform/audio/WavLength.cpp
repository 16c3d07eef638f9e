#include "platform/audio/WavLength.h"

#include <SDL.h>

namespace vz::audio {

std::optional<float> readWavSeconds(const std::string& path, std::string& error) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // SDL_LoadWAV_RW only parses the file, so it works without SDL's audio subsystem.
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 byteCount = 0;
    if (!SDL_LoadWAV_RW(file, /*freesrc=*/1, &spec, &samples, &byteCount)) {
        error = SDL_GetError();
        return std::nullopt;
    }
    SDL_FreeWAV(samples);
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (bytesPerFrame <= 0 || spec.freq <= 0) {
        error = "the header gives no sample rate or sample size";
        return std::nullopt;
    }
    return static_cast<float>(byteCount / bytesPerFrame) / static_cast<float>(spec.freq);
}

}  // namespace vz::audio
