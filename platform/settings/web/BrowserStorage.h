#pragma once
// The browser build's save folder lives in memory (emscripten's file system) and is copied to
// the page's IndexedDB storage after each write. There are no threads there: a save file is
// written on the game thread, which costs a few hundred microseconds in memory, and the copy
// to IndexedDB runs in the browser's own time.
namespace vz::web {

/// Asks the page to copy the save folder to IndexedDB soon, after a write that took
/// `writeMs` on the game thread (the page sums those up in Module.vzSaveWrites, for
/// tools/web/frame-times.mjs). Writes that land while a copy is under way are copied by one
/// more pass after it.
void persistSaves(double writeMs);

}  // namespace vz::web
