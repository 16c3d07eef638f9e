#include "platform/audio/sdl/MixerSession.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <stdexcept>
#include <string>

namespace vz::audio {

namespace {

// Written by SDL_mixer's finish callback, which runs on the audio thread (or inside
// Mix_HaltChannel on the game thread), so every access goes through an atomic.
std::array<std::atomic<bool>, kMixerChannels> gChannelEnded;
std::atomic<bool> gSessionOpen{false};

void SDLCALL markChannelEnded(int channel) {
    if (channel >= 0 && channel < kMixerChannels) gChannelEnded[channel].store(true, std::memory_order_release);
}

std::runtime_error openFailure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

MixerSession::MixerSession() {
    if (gSessionOpen.exchange(true)) throw std::runtime_error("an SDL audio device is already open in this process");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        gSessionOpen = false;
        throw openFailure("cannot start SDL audio");
    }
    constexpr int kFrequency = 44100, kStereo = 2, kBufferFrames = 1024;
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) != 0) {
        std::runtime_error failure = openFailure("cannot open the audio device");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        gSessionOpen = false;
        throw failure;
    }
    Uint16 format = 0;
    int outputChannels = 0;
    Mix_QuerySpec(&frequency, &format, &outputChannels);
    bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * outputChannels;
    Mix_AllocateChannels(kMixerChannels);
    // Trap: Mix_Pause stores SDL_GetTicks() as its "paused" mark, and 0 means "not paused", so a
    // pause in the first millisecond after SDL starts is silently lost. Wait that millisecond out.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    for (auto& ended : gChannelEnded) ended.store(false);
    Mix_ChannelFinished(markChannelEnded);
}

MixerSession::~MixerSession() {
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gSessionOpen = false;
}

bool MixerSession::channelEnded(int channel) const {
    return gChannelEnded[channel].load(std::memory_order_acquire);
}

bool MixerSession::takeChannelEnded(int channel) {
    return gChannelEnded[channel].exchange(false, std::memory_order_acq_rel);
}

void MixerSession::clearChannelEnded(int channel) { gChannelEnded[channel].store(false, std::memory_order_release); }

}  // namespace vz::audio
