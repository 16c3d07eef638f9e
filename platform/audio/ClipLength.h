#pragma once
// Clip lengths without an audio device (private to platform/audio).
#include <optional>
#include <string>

namespace vz::audio {

/// Seconds of sound in a WAV or Ogg Vorbis file (told apart by its first bytes), read through
/// SDL_RWops; nullopt with a reason if unreadable.
std::optional<float> readClipSeconds(const std::string& path, std::string& error);

}  // namespace vz::audio
