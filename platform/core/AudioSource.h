#pragma once
// A sound source on a scene object: a clip with loop, play-on-start and volume, and the
// play / pause / resume / mute / enable state that behaviours drive. The state is kept
// the same with or without an audio device, so headless runs can tell what played.
//
// A source in the world is spatial: it is heard from the main camera's view, fading with its
// distance beyond the view's edge until it falls silent `fadeDistance` away. Music, interface
// and story sounds are flat (`spatial` false), as is any source on the UI canvas. What the
// behaviours ask for (play, pause, ...) is the same either way; only the volume heard changes.
#include <string>

#include "platform/core/Math.h"

namespace vz {

class AudioDevice;
class Engine;
class Object;

/// Where the world's sounds are heard from; the engine is one (the main camera's view).
class SoundListener {
public:
    virtual ~SoundListener() = default;
    /// How loud, 0 to 1, a source at `position` is heard when it falls silent `fadeDistance`
    /// beyond the view's edge.
    virtual float loudnessAt(Vec2 position, float fadeDistance) const = 0;
    /// The player's volume, 0 to 1, for music or for every other sound.
    virtual float volumeFor(bool music) const {
        (void)music;
        return 1;
    }
    /// What `volumeFor` and `loudnessAt` gave when the sources were last heard (the engine's
    /// audio pass, once a frame): a silent source works its loudness out from them when asked.
    virtual float heardVolumeFor(bool music) const { return volumeFor(music); }
    virtual float heardLoudnessAt(Vec2 position, float fadeDistance) const { return loudnessAt(position, fadeDistance); }
};

class AudioSource {
public:
    std::string clip;  ///< content path of a WAV file
    bool loop = false;
    bool playOnStart = false;
    float volume = 1;
    bool spatial = true;       ///< fades with its distance from the view; false: heard alike everywhere
    float fadeDistance = 10;   ///< world units beyond the view's edge at which a spatial source is silent
    bool music = false;        ///< heard at the music volume (clips under music/), else at the effects volume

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
    /// The volume it is heard at: `volume`, 0 while muted, scaled by the distance from the view,
    /// by the player's music or effects volume and by its share of a crowd of the same clip.
    float effectiveVolume() const { return ownVolume() * share_; }
    /// The same before the crowd's share.
    float ownVolume() const { return muted_ ? 0.0f : volume * loudness(); }

    ~AudioSource();

private:
    // Engine side: the engine alone binds the source, hears it from the view and shares crowds.
    friend class Engine;
    /// Connects the source to a device; `file` is the clip's path on disk (empty: no clip). With a
    /// listener and its owning object, a spatial source is heard from the listener.
    void bind(AudioDevice* device, const std::string& file, const SoundListener* listener = nullptr,
              const Object* owner = nullptr);
    /// Hears the source again from where its object is now (the engine calls it every frame);
    /// true when it is sounding. Only a sounding source is worked out then; a silent one is
    /// heard as that frame would have heard it when its volume is asked for (the listener
    /// keeps what it heard with), and takes no part of a crowd.
    bool listen();
    /// Sources of one clip sounding at once share the loudness of the loudest of them: `share`
    /// (0 to 1) is this one's part (the engine sets it every frame).
    void shareCrowd(float share);
    int clipId() const { return clipId_; }
    /// The owning object was deactivated (stops) or activated (plays if playOnStart).
    void objectActivated(bool active);

    void applyVolume();
    /// Its loudness now, or as the listener's last hearing heard it.
    float loudnessNow(bool asLastHeard = false) const;
    float loudness() const;
    AudioDevice* device_ = nullptr;
    const SoundListener* listener_ = nullptr;
    const Object* owner_ = nullptr;
    float loudness_ = 1;
    bool unheard_ = false;  ///< silent at the last hearing: its loudness is worked out when asked
    float share_ = 1;
    int clipId_ = 0, voice_ = 0;
    bool started_ = false, paused_ = false, muted_ = false, enabled_ = true;
    int plays_ = 0;
};

}  // namespace vz
