#include "platform/settings/SaveFile.h"

#include <cstdio>

#include "platform/settings/AtomicFile.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/settings/web/BrowserStorage.h"
#endif

namespace vz {

SaveFile::SaveFile(std::string path, std::string owner) : path_(std::move(path)), owner_(std::move(owner)) {}

SaveFile::~SaveFile() {
    {
        std::lock_guard lock(queue_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void SaveFile::loaded(std::optional<std::string> mainText, std::optional<std::string> backupText) {
    std::lock_guard lock(writing_);
    mainText_ = std::move(mainText);
    backupText_ = std::move(backupText);
}

void SaveFile::writeLater(std::string contents) {
#ifdef __EMSCRIPTEN__
    // No threads in the browser: the folder is in memory, so the write is quick (see BrowserStorage.h).
    writeNow(contents);
#else
    {
        std::lock_guard lock(queue_);
        waiting_ = std::move(contents);
        if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    }
    changed_.notify_all();
#endif
}

bool SaveFile::writeNow(const std::string& contents) {
    finish();
#ifdef __EMSCRIPTEN__
    double started = emscripten_get_now();
    bool ok = write(contents);
    web::persistSaves(emscripten_get_now() - started);
#else
    bool ok = write(contents);
#endif
    return ok;
}

void SaveFile::finish() {
    std::unique_lock lock(queue_);
    changed_.wait(lock, [this] { return !waiting_ && !busy_; });
}

void SaveFile::run() {
    std::unique_lock lock(queue_);
    for (;;) {
        changed_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) return;  // stopping with nothing left to write
        std::string contents = std::move(*waiting_);
        waiting_.reset();
        busy_ = true;
        lock.unlock();
        write(contents);
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

bool SaveFile::write(const std::string& contents) {
    std::lock_guard lock(writing_);
    std::string error;
    // The backup takes what the main file holds, once per version. If it cannot be written
    // the main file is still saved (new progress matters more than an older copy), and the
    // version it should have held is tried again at each save until it is written or the
    // main file holds a newer one that the backup can take instead.
    if (mainText_ && mainText_ != backupText_ && mainText_ != contents) backupDue_ = mainText_;
    if (backupDue_ && writeFileAtomically(backupPath(), *backupDue_, &error)) {
        backupText_ = std::move(backupDue_);
        backupDue_.reset();
    }
    bool mainOk = mainText_ == contents || writeFileAtomically(path_, contents, &error);
    if (mainOk) mainText_ = contents;
    noteResult(mainOk && !backupDue_, error);
    return mainOk;
}

void SaveFile::noteResult(bool ok, const std::string& error) {
    // One line when saving stops working and one when it works again, not one per attempt.
    if (!ok && !failing_)
        std::fprintf(stderr, "%s: cannot save (will keep trying): %s\n", owner_.c_str(), error.c_str());
    else if (ok && failing_)
        std::fprintf(stderr, "%s: saving to %s works again\n", owner_.c_str(), path_.c_str());
    failing_ = !ok;
}

}  // namespace vz
