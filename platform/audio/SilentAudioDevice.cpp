// The device without a sound card: voices run on the clock that update() advances.
#include <cmath>
#include <iterator>
#include <unordered_map>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/ClipLength.h"

namespace vz {

namespace {

// `paused` is the voice's own hold, kept apart from the device-wide one.
struct SilentVoice {
    float length;  // seconds
    bool loop;
    bool paused = false;
    float elapsed = 0;
};

// A voice is in the map only while it counts as playing, so isPlaying() is a plain lookup, and
// ended or unknown ids need no special case.
class SilentAudioDevice final : public AudioDevice {
public:
    ClipId loadClip(const std::string& path) override {
        return clips_.load(path, [](const std::string& file, std::string& error) {
            return audio::readClipSeconds(file, error);
        });
    }

    float clipSeconds(ClipId clip) const override {
        const float* seconds = clips_.find(clip);
        return seconds ? *seconds : 0.0f;
    }

    VoiceId play(ClipId clip, bool loop, float /*volume*/) override {
        if (!clips_.playable(clip)) return 0;
        VoiceId id = nextVoice_++;
        float length = clipSeconds(clip);
        // A one-shot without length, such as clip 0, gets an id but no entry: it has ended at
        // once. A loop is kept even at length 0 and lasts until stop().
        if (loop || length > 0) voices_.emplace(id, SilentVoice{length, loop});
        return id;
    }

    void stop(VoiceId voice) override { voices_.erase(voice); }

    void pause(VoiceId voice) override {
        if (auto* v = find(voice)) v->paused = true;
    }

    void resume(VoiceId voice) override {
        if (auto* v = find(voice)) v->paused = false;
    }

    void setVolume(VoiceId, float) override {}  // nothing is heard

    bool isPlaying(VoiceId voice) const override { return voices_.contains(voice); }

    void update(float realDt) override {
        if (allPaused_ || !(realDt > 0)) return;  // also ignores NaN
        // Erasing invalidates the iterator, so the loop goes on from the one erase() returns.
        for (auto it = voices_.begin(); it != voices_.end();)
            it = advance(it->second, realDt) ? voices_.erase(it) : std::next(it);
    }

    void pauseAll() override { allPaused_ = true; }
    void resumeAll() override { allPaused_ = false; }

private:
    /// Moves the voice on; true once a one-shot has reached its end.
    static bool advance(SilentVoice& voice, float dt) {
        if (voice.paused) return false;
        voice.elapsed += dt;
        if (!voice.loop) return voice.elapsed >= voice.length;
        // Keeps the remainder: a 2 s loop at 1.9 s moved on by 0.3 s stands at 0.2 s. The check
        // avoids fmod by zero, which gives NaN.
        if (voice.length > 0) voice.elapsed = std::fmod(voice.elapsed, voice.length);
        return false;
    }

    SilentVoice* find(VoiceId voice) {
        auto found = voices_.find(voice);
        return found == voices_.end() ? nullptr : &found->second;
    }

    audio::ClipLibrary<float> clips_;  // clip lengths in seconds
    std::unordered_map<VoiceId, SilentVoice> voices_;
    VoiceId nextVoice_ = 1;
    // Leaves each voice's own flag alone, so resumeAll() does not wake voices that were paused one
    // by one.
    bool allPaused_ = false;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::createSilent() { return std::make_unique<SilentAudioDevice>(); }

}  // namespace vz
