#pragma once
// A sound source on a scene object: a clip with loop, play-on-start and volume, and the
// play / pause / resume / mute / enable state that behaviours drive. The state is kept
// the same with or without an audio device, so headless runs can tell what played.
#include <string>

namespace vz {

class AudioDevice;

class AudioSource {
public:
    std::string clip;  ///< content path of a WAV file
    bool loop = false;
    bool playOnStart = false;
    float volume = 1;

    /// Starts the clip from its beginning (also when paused); ignored while disabled.
    void play();
    /// Stops and forgets the position.
    void stop();
    /// Holds the position; resume continues from it.
    void pause();
    void resume();
    void setMuted(bool on);
    bool muted() const { return muted_; }
    /// A disabled source stops and ignores play until enabled again (then plays if playOnStart).
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }

    /// Sounding now: started, not paused, and not yet at the end of a one-shot clip.
    bool isPlaying() const;
    bool paused() const { return paused_; }
    /// How many times the clip was started.
    int plays() const { return plays_; }

    // Engine side.
    /// Connects the source to a device; `file` is the clip's path on disk (empty: no clip).
    void bind(AudioDevice* device, const std::string& file);
    /// The owning object was deactivated (stops) or activated (plays if playOnStart).
    void objectActivated(bool active);
    ~AudioSource();

private:
    void applyVolume();
    AudioDevice* device_ = nullptr;
    int clipId_ = 0, voice_ = 0;
    bool started_ = false, paused_ = false, muted_ = false, enabled_ = true;
    int plays_ = 0;
};

}  // namespace vz
