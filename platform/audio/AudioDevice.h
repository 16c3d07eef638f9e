#pragma once
// Sound playback. The game talks to AudioDevice only, so a silent device can stand in for the
// sound card in headless runs, tests and --mute.
#include <memory>
#include <string>

namespace vz {

using ClipId = int;   // 0 = no clip (the file was missing or broken)
using VoiceId = int;  // 0 = no voice; ids are never reused

class AudioDevice {
public:
    /// Opens the sound card through SDL_mixer (44.1 kHz stereo); throws std::runtime_error with a
    /// one-line reason if it cannot, so the caller can fall back to createSilent().
    static std::unique_ptr<AudioDevice> createSdl();
    /// A device that plays nothing but keeps the same voice state, timed by update().
    static std::unique_ptr<AudioDevice> createSilent();
    /// Why the WAV file at path cannot be played (unreadable, or not a sound SDL decodes); "" if it can.
    /// Needs no sound card.
    static std::string clipProblem(const std::string& path);

    virtual ~AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Loads a WAV once per path; a missing or broken file gives 0 and one warning on stderr.
    virtual ClipId loadClip(const std::string& path) = 0;
    /// Length of the clip in seconds; 0 for clip 0 and unknown ids.
    virtual float clipSeconds(ClipId clip) const = 0;
    /// Starts a voice (volume 0..1). Clip 0 makes no sound but still gets a voice, so callers need
    /// no special case; an unknown clip id gives voice 0.
    virtual VoiceId play(ClipId clip, bool loop, float volume) = 0;
    /// Ends the voice; ended or unknown voices are ignored.
    virtual void stop(VoiceId voice) = 0;
    /// Holds the voice where it is until resume().
    virtual void pause(VoiceId voice) = 0;
    /// Continues a paused voice (it stays held while the whole device is paused).
    virtual void resume(VoiceId voice) = 0;
    /// Changes the volume (0..1) of a live voice.
    virtual void setVolume(VoiceId voice, float volume) = 0;
    /// True from play() until the voice is stopped or a one-shot reaches its end; paused voices count.
    virtual bool isPlaying(VoiceId voice) const = 0;
    /// Call once a frame with real (unscaled) seconds; retires voices that have ended.
    virtual void update(float realDt) = 0;
    /// Holds every voice, e.g. when the window loses focus.
    virtual void pauseAll() = 0;
    /// Releases pauseAll(); voices paused one by one stay paused.
    virtual void resumeAll() = 0;

protected:
    AudioDevice() = default;
};

}  // namespace vz
