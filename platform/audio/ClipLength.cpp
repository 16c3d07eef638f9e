/*
 * Works out how long a sound file plays by handing it to SDL's WAV parser or to vorbisfile.
 * readClipSeconds opens the file and passes its ownership to the chosen reader, which closes it on
 * success and failure alike. clipProblem runs the same read just for its error text.
 */
#include "platform/audio/ClipLength.h"

#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <cstring>

namespace vz::audio {
namespace {

std::optional<float> wavSeconds(SDL_RWops* file, std::string& error) {
    // SDL_LoadWAV_RW only parses the file, so it works without SDL's audio subsystem.
    SDL_AudioSpec layout{};
    Uint8* samples = nullptr;
    Uint32 byteCount = 0;
    if (!SDL_LoadWAV_RW(file, /*freesrc=*/1, &layout, &samples, &byteCount)) {
        error = SDL_GetError();
        return std::nullopt;
    }
    SDL_FreeWAV(samples);
    // For 16-bit stereo this is 16 / 8 * 2 = 4 bytes, so 176400 bytes at 44100 Hz are 44100
    // frames, or 1 second.
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(layout.format) / 8 * layout.channels;
    if (bytesPerFrame <= 0 || layout.freq <= 0) {
        error = "the header gives no sample rate or sample size";
        return std::nullopt;
    }
    return static_cast<float>(byteCount / bytesPerFrame) / static_cast<float>(layout.freq);
}

// The Ogg reader pulls its bytes through SDL_RWops, so packed content (Android assets) works too.
size_t readSome(void* to, size_t size, size_t count, void* file) {
    return SDL_RWread(static_cast<SDL_RWops*>(file), to, size, count);
}
// vorbisfile expects 0 or -1, while SDL_RWseek returns the new position.
int seekTo(void* file, ogg_int64_t offset, int whence) {
    return SDL_RWseek(static_cast<SDL_RWops*>(file), offset, whence) < 0 ? -1 : 0;
}
long tell(void* file) { return static_cast<long>(SDL_RWtell(static_cast<SDL_RWops*>(file))); }

std::optional<float> oggSeconds(SDL_RWops* file, std::string& error) {
    OggVorbis_File vorbis;
    // With no close callback ov_clear leaves the file open, so the SDL_RWclose below is its single
    // close on both paths.
    const ov_callbacks calls{readSome, seekTo, nullptr, tell};
    std::optional<float> seconds;
    if (ov_open_callbacks(file, &vorbis, nullptr, 0, calls) != 0) {
        error = "the Ogg file holds no Vorbis stream";
    } else {
        const double length = ov_time_total(&vorbis, -1);
        // ov_time_total reports failure as a negative number, so one test covers errors and empty
        // streams.
        if (length > 0)
            seconds = static_cast<float>(length);
        else
            error = "the Ogg Vorbis stream is damaged or empty";
        ov_clear(&vorbis);
    }
    SDL_RWclose(file);
    return seconds;
}

}  // namespace

std::optional<float> readClipSeconds(const std::string& path, std::string& error) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        error = SDL_GetError();
        return std::nullopt;
    }
    char magic[4] = {};
    const bool ogg = SDL_RWread(file, magic, 1, 4) == 4 && std::memcmp(magic, "OggS", 4) == 0;
    // The readers parse from the start, so the bytes read for the test must be given back. A file
    // shorter than four bytes goes to the WAV reader, which supplies the error.
    SDL_RWseek(file, 0, RW_SEEK_SET);
    return ogg ? oggSeconds(file, error) : wavSeconds(file, error);
}

}  // namespace vz::audio

namespace vz {

std::string AudioDevice::clipProblem(const std::string& path) {
    std::string error;
    return audio::readClipSeconds(path, error) ? "" : error;
}

}  // namespace vz
