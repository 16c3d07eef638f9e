/*
 * Recognises the fullscreen key press and keeps the chosen mode in a one-line text file. toggle
 * drives the change: it asks the window first and calls save only for a mode the window took, and
 * load reads that mode back.
 */
#include "platform/app/Fullscreen.h"

#include <SDL.h>

#include <iostream>
#include <string_view>

#include "platform/app/Program.h"
#include "platform/settings/AtomicFile.h"

namespace vz {

bool isFullscreenToggle(const void* sdlEvent) {
    if (!sdlEvent) return false;
    const auto& e = *static_cast<const SDL_Event*>(sdlEvent);
    if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
    SDL_Scancode key = e.key.keysym.scancode;
    if (key == SDL_SCANCODE_F11) return true;
    bool enter = key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER;
    return enter && (e.key.keysym.mod & KMOD_ALT);
}

bool FullscreenChoice::load() const {
    if (!pathExists(path_)) return false;
    auto text = readWholeFile(path_);
    std::string_view line = text ? std::string_view(*text) : std::string_view();
    // Only one newline is stripped, so the text matches as save wrote it or without its line end,
    // while a trailing space makes it count as damaged.
    if (line.ends_with('\n')) line.remove_suffix(1);
    if (line == "fullscreen=1") return true;
    if (line == "fullscreen=0") return false;
    std::cerr << programNames().command << ": " << path_ << ": " << (text ? "expected 'fullscreen=0' or 'fullscreen=1'" : "cannot be read")
              << "; starting in a window\n";
    return false;
}

bool FullscreenChoice::save(bool fullscreen) const {
    std::string error;
    if (writeFileAtomically(path_, fullscreen ? "fullscreen=1\n" : "fullscreen=0\n", &error)) return true;
    std::cerr << programNames().command << ": cannot remember the fullscreen choice: " << error << "\n";
    return false;
}

bool FullscreenChoice::toggle(bool now, const std::function<bool(bool fullscreen)>& apply) const {
    const bool wanted = !now;
    if (!apply(wanted)) return now;
    // The result is not needed here: the window has already changed, so a failed write loses only
    // the memory of it.
    save(wanted);
    return wanted;
}

}  // namespace vz
