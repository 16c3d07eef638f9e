/*
 * Keeps a source's play, pause, mute and enable state and mirrors it to a device voice when there
 * is one. The started and paused flags change even without a device, and voice 0 stands for no
 * voice. Loudness is cached: listen() refreshes it while the source sounds, and a silent source
 * computes it from the listener's last hearing when asked.
 */
#include "platform/core/AudioSource.h"

#include "platform/audio/AudioDevice.h"
#include "platform/core/Object.h"

namespace vz {

AudioSource::~AudioSource() {
    if (device_ && voice_) device_->stop(voice_);
}

void AudioSource::bind(AudioDevice* device, const std::string& file, const SoundListener* listener,
                       const Object* owner) {
    device_ = device;
    clipId_ = device_ && !file.empty() ? device_->loadClip(file) : 0;
    listener_ = listener;
    owner_ = owner;
    loudness_ = loudnessNow();
    unheard_ = false;
}

float AudioSource::loudnessNow(bool asLastHeard) const {
    if (!listener_) return 1;
    const float volume = asLastHeard ? listener_->heardVolumeFor(music) : listener_->volumeFor(music);
    if (!spatial || !owner_) return volume;
    // One UI ancestor anywhere up the chain is enough to make the source flat.
    for (const Object* o = owner_; o; o = o->parent())
        if (o->ui()) return volume;  // on the UI canvas, not in the world
    const Vec2 at = owner_->position().xy();
    return volume * (asLastHeard ? listener_->heardLoudnessAt(at, fadeDistance) : listener_->loudnessAt(at, fadeDistance));
}

float AudioSource::loudness() const { return unheard_ ? loudnessNow(true) : loudness_; }

bool AudioSource::listen() {
    // A silent source's loudness is heard by nobody: most sources are silent most of the time.
    if (!isPlaying()) {
        unheard_ = true;
        // The next start is then not scaled by an old crowd's share.
        share_ = 1;
        return false;
    }
    float now = loudnessNow();
    // After a silence (a pause) its voice may still carry the loudness it had before.
    if (now == loudness_ && !unheard_) return true;
    unheard_ = false;
    loudness_ = now;
    applyVolume();
    return true;
}

void AudioSource::shareCrowd(float share) {
    if (share == share_) return;
    share_ = share;
    applyVolume();
}

void AudioSource::play() {
    if (!enabled_) return;
    if (device_ && voice_) device_->stop(voice_);
    // Must precede the device call, since effectiveVolume() reads this cached value once unheard_
    // is false.
    loudness_ = loudnessNow();
    unheard_ = false;
    voice_ = device_ ? device_->play(clipId_, loop, effectiveVolume()) : 0;
    started_ = true;
    paused_ = false;
    ++plays_;
}

void AudioSource::stop() {
    if (device_ && voice_) device_->stop(voice_);
    voice_ = 0;
    started_ = false;
    paused_ = false;
}

void AudioSource::pause() {
    if (!started_ || paused_) return;
    paused_ = true;
    if (device_ && voice_) device_->pause(voice_);
}

void AudioSource::resume() {
    if (!paused_) return;
    paused_ = false;
    if (device_ && voice_) device_->resume(voice_);
}

void AudioSource::setMuted(bool on) {
    muted_ = on;
    applyVolume();
}

// Volume 0.8 at loudness 0.5 with share 0.5 sends 0.2; muted sends 0.
void AudioSource::applyVolume() {
    if (device_ && voice_) device_->setVolume(voice_, effectiveVolume());
}

void AudioSource::setEnabled(bool on) {
    if (on == enabled_) return;
    // Set before play(), which returns at once while the source is disabled.
    enabled_ = on;
    if (!on)
        stop();
    else if (playOnStart)
        play();
}

bool AudioSource::isPlaying() const {
    if (!started_ || paused_) return false;
    // Without a device no clip end is known, so even a one-shot counts as playing until stopped or
    // paused.
    return device_ ? device_->isPlaying(voice_) : true;
}

void AudioSource::objectActivated(bool active) {
    if (!active)
        stop();
    else if (playOnStart && enabled_)
        play();
}

}  // namespace vz
