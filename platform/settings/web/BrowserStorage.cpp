#include "platform/settings/web/BrowserStorage.h"

#include <emscripten.h>

namespace vz::web {

void persistSaves() {
    // The page's script (platform/app/web/page.js) mounts the folder and owns the copying.
    EM_ASM({
        if (Module.vzPersistSaves) Module.vzPersistSaves();
    });
}

}  // namespace vz::web
