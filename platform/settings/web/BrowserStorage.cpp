#include "platform/settings/web/BrowserStorage.h"

#include <emscripten.h>

namespace vz::web {

void persistSaves(double writeMs) {
    // The page's script (platform/app/web/page.js) mounts the folder and owns the copying.
    EM_ASM(
        {
            const writes = Module.vzSaveWrites || (Module.vzSaveWrites = { count: 0, totalMs: 0, longestMs: 0 });
            writes.count++;
            writes.totalMs += $0;
            writes.longestMs = Math.max(writes.longestMs, $0);
            Module.vzSaveInPass = true;
            if (Module.vzPersistSaves) Module.vzPersistSaves();
        },
        writeMs);
}

}  // namespace vz::web
