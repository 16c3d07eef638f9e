#include "platform/app/web/BrowserPage.h"

#include <emscripten.h>

#include <algorithm>
#include <string>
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
// tools/web/frame-times.mjs: passes, total and longest in ms, and those over 1/60 s; the
// passes in which a save file was written (BrowserStorage.cpp marks them) are summed up
// again on their own, and so are the others.
EM_ASYNC_JS(void, vz_wait_for_next_paint, (), {
    const sums = () => ({ count: 0, totalMs: 0, longestMs: 0, late: 0 });
    const passes = Module.vzPasses || (Module.vzPasses = Object.assign(sums(), { resumed: 0, withSave: sums(), withoutSave: sums() }));
    if (passes.resumed) {
        const work = performance.now() - passes.resumed;
        for (const sum of [passes, Module.vzSaveInPass ? passes.withSave : passes.withoutSave]) {
            sum.count++;
            sum.totalMs += work;
            sum.longestMs = Math.max(sum.longestMs, work);
            if (work > 1000 / 60) sum.late++;
        }
    }
    Module.vzSaveInPass = false;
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

// clang-format off
// The page's words as written, one a line (page.js keeps them), into the buffer given.
EM_JS(void, vz_page_words, (char* buffer, int size), {
    stringToUTF8(Module.vzPageWords ? Module.vzPageWords().join("\n") : "", buffer, size);
});
EM_JS(void, vz_show_page_words, (const char* language, const char* shown), {
    if (Module.vzShowPageWords) Module.vzShowPageWords(UTF8ToString(language), UTF8ToString(shown).split("\n"));
});
// clang-format on

void showPageWords(const std::string& language, const std::function<std::string(const std::string&)>& shown) {
    static std::string lastShown = "-";
    if (language == lastShown) return;
    lastShown = language;
    static char written[4096];
    vz_page_words(written, sizeof written);
    std::string words;
    const std::string all = written;
    for (size_t at = 0; !all.empty() && at <= all.size();) {
        const size_t end = std::min(all.find('\n', at), all.size());
        if (at > 0) words += '\n';
        words += shown(all.substr(at, end - at));
        at = end + 1;
    }
    vz_show_page_words(language.c_str(), words.c_str());
}

}  // namespace vz::web

/// Called by the page's script (platform/app/web/page.js) on visibilitychange and pagehide.
extern "C" EMSCRIPTEN_KEEPALIVE void vz_web_page_hidden() {
    if (auto& save = vz::web::hiddenHandler()) save();
}
