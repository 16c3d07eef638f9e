// The device on the sound card, through SDL_mixer.
//
// Voice ids never reuse: a channel is handed to a new voice only after the game thread has seen
// the end of the previous one (update() or play() retires it), so a finish mark on a channel
// always belongs to the voice bound to it, and an old VoiceId cannot reach a later sound.
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <iostream>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/sdl/MixerSession.h"

namespace vz {

namespace {

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

struct SdlClip {
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    float seconds;
};

struct SdlVoice {
    int channel;  // -1: a looping voice with nothing to hear (clip 0 or every channel busy)
    bool paused = false;
};

int mixVolume(float volume) { return static_cast<int>(std::lround(audio::clampVolume(volume) * MIX_MAX_VOLUME)); }

class SdlAudioDevice final : public AudioDevice {
public:
    ClipId loadClip(const std::string& path) override {
        return clips_.load(path, [this](const std::string& file, std::string& error) { return readClip(file, error); });
    }

    float clipSeconds(ClipId clip) const override {
        const SdlClip* found = clips_.find(clip);
        return found ? found->seconds : 0.0f;
    }

    VoiceId play(ClipId clip, bool loop, float volume) override {
        if (!clips_.playable(clip)) return 0;
        VoiceId id = nextVoice_++;
        const SdlClip* found = clips_.find(clip);
        int channel = found ? startOnFreeChannel(*found->chunk, loop, volume) : -1;
        if (channel >= 0) {
            voiceOnChannel_[channel] = id;
            // SDL_mixer cannot start a channel paused; at most one mixer buffer slips out first.
            if (allPaused_) Mix_Pause(channel);
        }
        if (channel >= 0 || loop) voices_.emplace(id, SdlVoice{channel});
        return id;
    }

    void stop(VoiceId voice) override {
        auto found = voices_.find(voice);
        if (found == voices_.end()) return;
        if (int channel = found->second.channel; channel >= 0) {
            Mix_HaltChannel(channel);  // runs the finish callback before returning
            session_.clearChannelEnded(channel);
            voiceOnChannel_[channel] = 0;
        }
        voices_.erase(found);
    }

    void pause(VoiceId voice) override {
        if (SdlVoice* v = find(voice)) {
            v->paused = true;
            if (v->channel >= 0) Mix_Pause(v->channel);
        }
    }

    void resume(VoiceId voice) override {
        if (SdlVoice* v = find(voice)) {
            v->paused = false;
            if (v->channel >= 0 && !allPaused_) Mix_Resume(v->channel);
        }
    }

    void setVolume(VoiceId voice, float volume) override {
        if (SdlVoice* v = find(voice); v && v->channel >= 0) Mix_Volume(v->channel, mixVolume(volume));
    }

    bool isPlaying(VoiceId voice) const override {
        auto found = voices_.find(voice);
        if (found == voices_.end()) return false;
        return found->second.channel < 0 || !session_.channelEnded(found->second.channel);
    }

    void update(float /*realDt*/) override { retireEndedVoices(); }

    void pauseAll() override {
        allPaused_ = true;
        Mix_Pause(-1);
    }

    void resumeAll() override {
        allPaused_ = false;
        for (const auto& [id, voice] : voices_)
            if (voice.channel >= 0 && !voice.paused) Mix_Resume(voice.channel);
    }

private:
    std::optional<SdlClip> readClip(const std::string& path, std::string& error) const {
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
        if (!file) {
            error = SDL_GetError();
            return std::nullopt;
        }
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk(Mix_LoadWAV_RW(file, /*freesrc=*/1));
        if (!chunk) {
            error = Mix_GetError();
            return std::nullopt;
        }
        float frames = static_cast<float>(chunk->alen / session_.bytesPerFrame);
        return SdlClip{std::move(chunk), frames / static_cast<float>(session_.frequency)};
    }

    /// Starts the chunk on a channel no live voice owns; -1 if every channel is taken.
    int startOnFreeChannel(Mix_Chunk& chunk, bool loop, float volume) {
        retireEndedVoices();
        for (int channel = 0; channel < audio::kMixerChannels; ++channel) {
            if (voiceOnChannel_[channel] != 0) continue;
            Mix_Volume(channel, mixVolume(volume));
            return Mix_PlayChannel(channel, &chunk, loop ? -1 : 0);
        }
        if (!warnedChannelsFull_) {
            std::cerr << "warning: all " << audio::kMixerChannels << " sound channels are busy; sounds are skipped\n";
            warnedChannelsFull_ = true;
        }
        return -1;
    }

    void retireEndedVoices() {
        for (int channel = 0; channel < audio::kMixerChannels; ++channel) {
            VoiceId& owner = voiceOnChannel_[channel];
            if (owner == 0 || !session_.takeChannelEnded(channel)) continue;
            voices_.erase(owner);
            owner = 0;
        }
    }

    SdlVoice* find(VoiceId voice) {
        auto found = voices_.find(voice);
        return found == voices_.end() ? nullptr : &found->second;
    }

    audio::MixerSession session_;         // first member: closes after the chunks are freed
    audio::ClipLibrary<SdlClip> clips_;
    std::unordered_map<VoiceId, SdlVoice> voices_;
    std::array<VoiceId, audio::kMixerChannels> voiceOnChannel_{};  // 0 = free
    VoiceId nextVoice_ = 1;
    bool allPaused_ = false;
    bool warnedChannelsFull_ = false;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::createSdl() { return std::make_unique<SdlAudioDevice>(); }

}  // namespace vz
