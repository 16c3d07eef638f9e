#include "platform/app/web/BrowserPage.h"

#include <emscripten.h>

#include <utility>

namespace vz::web {

namespace {
std::function<void()>& hiddenHandler() {
    static std::function<void()> handler;
    return handler;
}
}  // namespace

// clang-format off
// Module.vzPasses sums up the work of each pass (its ticks and drawing), for
// tools/web/frame-times.mjs: passes, total and longest in ms, and those over 1/60 s.
EM_ASYNC_JS(void, vz_wait_for_next_paint, (), {
    const passes = Module.vzPasses || (Module.vzPasses = { count: 0, totalMs: 0, longestMs: 0, late: 0, resumed: 0 });
    if (passes.resumed) {
        const work = performance.now() - passes.resumed;
        passes.count++;
        passes.totalMs += work;
        passes.longestMs = Math.max(passes.longestMs, work);
        if (work > 1000 / 60) passes.late++;
    }
    await new Promise(resolve => {
        let done = false;
        const wake = () => { if (!done) { done = true; resolve(); } };
        requestAnimationFrame(wake);
        setTimeout(wake, 250);
    });
    passes.resumed = performance.now();
});
// clang-format on

void waitForNextPaint() { vz_wait_for_next_paint(); }

void onPageHidden(std::function<void()> save) { hiddenHandler() = std::move(save); }

}  // namespace vz::web

/// Called by the page's script (platform/app/web/page.js) on visibilitychange and pagehide.
extern "C" EMSCRIPTEN_KEEPALIVE void vz_web_page_hidden() {
    if (auto& save = vz::web::hiddenHandler()) save();
}
