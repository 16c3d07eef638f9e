#pragma once
// The browser's side of the windowed loop. The page owns the timing of frames: the loop hands
// control back to it after every pass and goes on at the next animation frame (the build
// uses emscripten's Asyncify for that, so the loop keeps its desktop shape).
#include <functional>
#include <string>

namespace vz::web {

/// Returns at the page's next animation frame; in a hidden tab, which has none, within about
/// a quarter of a second (or when the browser lets timers run again).
void waitForNextPaint();

/// `save` runs when the page is hidden or closed (switching tabs or apps, locking the phone,
/// leaving the page), between two passes of the loop, and the saves are then copied to the
/// browser's storage. Pass nothing to stop.
void onPageHidden(std::function<void()> save);

/// The page's own words around the game (the hint to turn the phone, the fullscreen button's
/// name: written in app/web/shell.html in the content's language) shown in `language`, each
/// put through `shown`. Does nothing while the language stays the one shown last.
void showPageWords(const std::string& language, const std::function<std::string(const std::string&)>& shown);

}  // namespace vz::web
