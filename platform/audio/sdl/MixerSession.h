#pragma once
// The SDL_mixer audio device, opened once per process (private to platform/audio).
#include <atomic>

namespace vz::audio {

/// Mixer channels opened for sound effects.
inline constexpr int kMixerChannels = 32;

/// Opens SDL audio and SDL_mixer (44.1 kHz stereo, kMixerChannels channels) and closes them on
/// destruction. SDL_mixer's finish callback is process-wide, so only one session may be open at a
/// time. Throws std::runtime_error with a one-line reason on failure.
class MixerSession {
public:
    MixerSession();
    ~MixerSession();
    MixerSession(const MixerSession&) = delete;
    MixerSession& operator=(const MixerSession&) = delete;

    /// True once the sound on the channel has ended (set from SDL's audio thread).
    bool channelEnded(int channel) const;
    /// Reads and clears the ended mark of the channel.
    bool takeChannelEnded(int channel);
    /// Clears the ended mark, for a channel the game thread halted itself.
    void clearChannelEnded(int channel);

    int frequency = 0;       ///< device sample rate
    int bytesPerFrame = 0;   ///< one sample for every output channel
};

}  // namespace vz::audio
