#pragma once
// Fullscreen: F11 or Alt+Enter toggles a borderless fullscreen window, and the choice is kept
// in the save folder in a file of its own ("window.txt"), apart from the game's settings keys.
#include <functional>
#include <string>

namespace vz {

/// Whether an SDL event (an SDL_Event*) is the fullscreen toggle: F11, or Enter with Alt held.
/// A held key's repeats do not count.
bool isFullscreenToggle(const void* sdlEvent);

/// The remembered choice, in a file with one line, "fullscreen=1" or "fullscreen=0".
class FullscreenChoice {
public:
    explicit FullscreenChoice(std::string path) : path_(std::move(path)) {}

    /// Reads the file: missing means windowed; a damaged one is reported on stderr in one line
    /// and also means windowed (the next toggle writes it anew).
    bool load() const;
    /// Writes the choice (by temporary file and rename); false, with one line on stderr, if it cannot.
    bool save(bool fullscreen) const;
    /// The toggle: asks `apply` for the mode other than `now` and, when the window took it,
    /// remembers that mode for the next start. Returns the mode the window is in afterwards.
    bool toggle(bool now, const std::function<bool(bool fullscreen)>& apply) const;

private:
    std::string path_;
};

}  // namespace vz
