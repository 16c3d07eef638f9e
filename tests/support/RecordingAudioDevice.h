#pragma once
// A test audio device that plays nothing and writes down what it was asked: every voice
// started with its clip and volume, and the volume each live voice has now. Unlike the silent
// device it keeps the volumes, so a test can tell a sound that plays at volume 0 from one
// that is heard. Voices live until stopped (one-shots do not run out).
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace vztest {

class RecordingAudioDevice final : public vz::AudioDevice {
public:
    struct Start {
        std::string clip;  ///< the file's name, without its folder
        bool loop;
        float volume;
    };
    std::vector<Start> starts;             ///< every play, in order
    std::map<vz::VoiceId, float> volumes;  ///< live voices and their volume now
    std::map<vz::VoiceId, std::string> clipOf;

    vz::ClipId loadClip(const std::string& path) override {
        std::string name = path.substr(path.find_last_of('/') + 1);
        for (size_t i = 0; i < clips_.size(); ++i)
            if (clips_[i] == name) return static_cast<vz::ClipId>(i + 1);
        clips_.push_back(name);
        return static_cast<vz::ClipId>(clips_.size());
    }
    float clipSeconds(vz::ClipId) const override { return 0; }
    vz::VoiceId play(vz::ClipId clip, bool loop, float volume) override {
        std::string name = clip > 0 && clip <= static_cast<vz::ClipId>(clips_.size()) ? clips_[clip - 1] : "";
        starts.push_back({name, loop, volume});
        vz::VoiceId voice = next_++;
        volumes[voice] = volume;
        clipOf[voice] = name;
        return voice;
    }
    void stop(vz::VoiceId voice) override { volumes.erase(voice); }
    void pause(vz::VoiceId) override {}
    void resume(vz::VoiceId) override {}
    void setVolume(vz::VoiceId voice, float volume) override {
        if (volumes.contains(voice)) volumes[voice] = volume;
    }
    bool isPlaying(vz::VoiceId voice) const override { return volumes.contains(voice); }
    void update(float) override {}
    void pauseAll() override {}
    void resumeAll() override {}

    /// The volume the last voice of that clip was started at, or -1 if it never played.
    float startVolume(const std::string& clip) const {
        for (auto it = starts.rbegin(); it != starts.rend(); ++it)
            if (it->clip == clip) return it->volume;
        return -1;
    }
    /// The volume of the live voice of that clip now, or -1 if none is live.
    float volumeNow(const std::string& clip) const {
        for (auto& [voice, volume] : volumes)
            if (clipOf.at(voice) == clip) return volume;
        return -1;
    }

    /// The volumes of every live voice of that clip, added up.
    float totalNow(const std::string& clip) const {
        float total = 0;
        for (auto& [voice, volume] : volumes)
            if (clipOf.at(voice) == clip) total += volume;
        return total;
    }

private:
    std::vector<std::string> clips_;
    vz::VoiceId next_ = 1;
};

}  // namespace vztest
