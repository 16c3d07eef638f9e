#pragma once
// Keeps the SDL pieces a renderer needs started while it lives.

namespace vz::sdl {

/// Starts SDL_ttf (and SDL video for a window) and stops them again on destruction. Both count
/// references, so several renderers may live in one process. Throws std::runtime_error on failure.
class MediaLibraries {
public:
    explicit MediaLibraries(bool needVideo);
    ~MediaLibraries();
    MediaLibraries(const MediaLibraries&) = delete;
    MediaLibraries& operator=(const MediaLibraries&) = delete;

private:
    bool video_;
};

}  // namespace vz::sdl
