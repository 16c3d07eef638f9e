#include "platform/settings/SettingsStore.h"

#include <cstdio>

#include "platform/settings/AtomicFile.h"
#include "platform/settings/SettingsFile.h"

namespace vz {

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
    if (!path_.empty()) file_ = std::make_unique<SaveFile>(path_, "settings");
}

namespace {
// The backup's values if it is there and whole; nullopt (and its text untouched) otherwise.
std::optional<ParsedSettings> readBackup(const std::string& path, std::optional<std::string>& text) {
    if (!pathExists(path)) return std::nullopt;
    text = readWholeFile(path, kMaxSaveFileBytes);
    if (!text) return std::nullopt;
    ParsedSettings parsed = parseSettingsText(*text);
    if (parsed.firstBadLine != 0) {
        text.reset();
        return std::nullopt;
    }
    return parsed;
}
}  // namespace

void SettingsStore::load() {
    readFiles();
    // Recovered values are written back at once: a crash before the next save must not lose
    // the good lines that now sit only in the damaged copy.
    if (dirty_) flush();
}

void SettingsStore::readFiles() {
    values_.clear();
    dirty_ = false;
    if (path_.empty()) return;
    removeStaleTemporary(path_);
    removeStaleTemporary(file_->backupPath());
    std::optional<std::string> backupText;
    std::optional<ParsedSettings> backup = readBackup(file_->backupPath(), backupText);
    if (!pathExists(path_)) {
        // A fresh install, or a main file that a crash kept from being rewritten after it was moved aside.
        if (backup) {
            values_ = backup->values;
            dirty_ = true;
            std::fprintf(stderr, "settings: %s is missing; loaded the backup %s\n", path_.c_str(),
                         file_->backupPath().c_str());
        }
        file_->loaded(std::nullopt, backupText);
        return;
    }
    std::string readError;
    std::optional<std::string> text = readWholeFile(path_, kMaxSaveFileBytes, &readError);
    if (!text) {
        if (backup) values_ = backup->values;
        recoverUnreadableFile(backup.has_value(), readError);
        file_->loaded(std::nullopt, backupText);
        return;
    }
    ParsedSettings parsed = parseSettingsText(*text);
    if (parsed.firstBadLine == 0) {
        values_ = std::move(parsed.values);
        file_->loaded(text, backupText);
        return;
    }
    // The damaged file's good lines are the newest values; the backup fills in the rest.
    if (backup) values_ = backup->values;
    for (auto& [key, value] : parsed.values) values_[key] = value;
    recoverDamagedFile(parsed.firstBadLine, backup.has_value());
    file_->loaded(std::nullopt, backupText);
}

void SettingsStore::recoverDamagedFile(int firstBadLine, bool fromBackup) {
    const char* filled = fromBackup ? " and the backup's" : "";
    std::string copyPath, error;
    if (moveAside(path_, &copyPath, &error)) {
        std::fprintf(stderr, "settings: %s is damaged (first bad line %d); kept the good values%s, damaged copy saved as %s\n",
                     path_.c_str(), firstBadLine, filled, copyPath.c_str());
        dirty_ = true;  // write the good values back under the real name
    } else {
        // Not dirty: without a copy, rewriting would throw away the damaged lines for good.
        std::fprintf(stderr, "settings: %s is damaged (first bad line %d); kept the good values%s but left the file in place: %s\n",
                     path_.c_str(), firstBadLine, filled, error.c_str());
    }
}

void SettingsStore::recoverUnreadableFile(bool fromBackup, const std::string& why) {
    const char* start = fromBackup ? "loaded the backup" : "starting with no values";
    std::string copyPath, error;
    if (moveAside(path_, &copyPath, &error)) {
        std::fprintf(stderr, "settings: cannot read %s (%s); %s, file moved to %s\n", path_.c_str(), why.c_str(), start,
                     copyPath.c_str());
        dirty_ = true;
    } else {
        std::fprintf(stderr, "settings: cannot read %s (%s); %s and left the file in place: %s\n", path_.c_str(),
                     why.c_str(), start, error.c_str());
    }
}

int32_t SettingsStore::getInt(const std::string& key) {
    touchedKeys_.insert(key);
    auto found = values_.find(key);
    return found == values_.end() ? 0 : found->second;
}

void SettingsStore::setInt(const std::string& key, int32_t value) {
    if (!isStorableKey(key)) {
        warnAboutKeyOnce(key);
        return;
    }
    touchedKeys_.insert(key);
    auto [slot, inserted] = values_.try_emplace(key, value);
    if (!inserted && slot->second == value) return;
    slot->second = value;
    dirty_ = true;
}

void SettingsStore::warnAboutKeyOnce(const std::string& key) {
    if (!rejectedKeys_.insert(key).second) return;
    std::fprintf(stderr, "settings: ignoring setting \"%s\": a key must be non-empty text without '=' or line breaks\n",
                 printableKey(key).c_str());
}

bool SettingsStore::hasKey(const std::string& key) const { return values_.count(key) != 0; }

void SettingsStore::deleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool SettingsStore::flush() {
    if (!file_) {
        dirty_ = false;
        return true;
    }
    file_->finish();  // what was handed over earlier is on disk too
    if (!dirty_ && !file_->failing()) return true;
    dirty_ = !file_->writeNow(formatSettingsText(values_));
    return !dirty_;
}

void SettingsStore::saveInBackground() {
    if (!file_ || !(dirty_ || file_->failing())) return;
    file_->writeLater(formatSettingsText(values_));
    dirty_ = false;
}

std::map<std::string, int32_t> SettingsStore::touched() const {
    std::map<std::string, int32_t> result;
    for (const std::string& key : touchedKeys_) {
        auto found = values_.find(key);
        result[key] = found == values_.end() ? 0 : found->second;
    }
    return result;
}

}  // namespace vz
