#include "platform/settings/SettingsStore.h"

#include <cstdio>

#include "platform/settings/AtomicFile.h"
#include "platform/settings/SettingsFile.h"

namespace vz {

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {}

void SettingsStore::load() {
    values_.clear();
    dirty_ = false;
    if (path_.empty() || !pathExists(path_)) return;
    std::optional<std::string> text = readWholeFile(path_);
    if (!text) {
        recoverUnreadableFile();
        return;
    }
    ParsedSettings parsed = parseSettingsText(*text);
    values_ = std::move(parsed.values);
    if (parsed.firstBadLine != 0) recoverDamagedFile(parsed.firstBadLine);
}

void SettingsStore::recoverDamagedFile(int firstBadLine) {
    std::string copyPath, error;
    if (moveAside(path_, &copyPath, &error)) {
        std::fprintf(stderr, "settings: %s is damaged (first bad line %d); kept the good values, damaged copy saved as %s\n",
                     path_.c_str(), firstBadLine, copyPath.c_str());
        dirty_ = true;  // write the good values back under the real name
    } else {
        // Not dirty: without a copy, rewriting would throw away the damaged lines for good.
        std::fprintf(stderr, "settings: %s is damaged (first bad line %d); kept the good values but left the file in place: %s\n",
                     path_.c_str(), firstBadLine, error.c_str());
    }
}

void SettingsStore::recoverUnreadableFile() {
    std::string copyPath, error;
    if (moveAside(path_, &copyPath, &error)) {
        std::fprintf(stderr, "settings: cannot read %s; starting with no values, file moved to %s\n", path_.c_str(),
                     copyPath.c_str());
        dirty_ = true;
    } else {
        std::fprintf(stderr, "settings: cannot read %s; starting with no values and left the file in place: %s\n",
                     path_.c_str(), error.c_str());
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
    if (!dirty_) return true;
    if (path_.empty()) {
        dirty_ = false;
        return true;
    }
    std::string error;
    if (!writeFileAtomically(path_, formatSettingsText(values_), &error)) {
        std::fprintf(stderr, "settings: could not save (will retry): %s\n", error.c_str());
        return false;
    }
    dirty_ = false;
    return true;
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
