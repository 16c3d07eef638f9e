#pragma once
// Persistent integer settings by name, kept in one small text file (see SettingsFile.h).
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/settings/SaveFile.h"

namespace vz {

class SettingsStore {
public:
    /// A store backed by the file at path; an empty path keeps values in memory only.
    explicit SettingsStore(std::string path);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    /// Replaces the values with the file's. A missing file is a fresh install, unless a backup
    /// (path + ".bak") is there. A damaged file keeps its good lines, fills the rest in from the
    /// backup, is moved aside with one warning on stderr, and the values are written back at
    /// once. A temporary left by an interrupted write is removed.
    void load();

    /// The stored value, 0 when absent; remembers the key as read.
    int32_t getInt(const std::string& key);

    /// Stores value, marking the store dirty only if it changes something.
    /// Warning: keys the file cannot hold (empty, containing '\n', '\r', '=', or other control
    /// characters or bytes that are not UTF-8) are ignored with one warning on stderr per key.
    void setInt(const std::string& key, int32_t value);

    /// True if key has a stored value.
    bool hasKey(const std::string& key) const;

    /// Removes every value.
    void deleteAll();

    /// True if values changed since the last load or successful flush.
    bool dirty() const { return dirty_; }

    /// Writes the file atomically if dirty (the previous contents go to the backup) and waits
    /// for the disk. On failure prints one line to stderr (once, until a save works again), stays
    /// dirty so a later flush retries, and returns false; callers may ignore the result.
    bool flush();

    /// Hands the values to the save thread if dirty (or if the last save failed) and returns at
    /// once; the store is clean from then on. Failures are reported as for flush().
    void saveInBackground();

    /// Every key read or written this run with its current value (0 when absent).
    std::map<std::string, int32_t> touched() const;

    /// Every stored value.
    const std::map<std::string, int32_t>& values() const { return values_; }

    /// The backing file, empty for an in-memory store.
    const std::string& path() const { return path_; }

private:
    void readFiles();
    void recoverDamagedFile(int firstBadLine, bool fromBackup);
    void recoverUnreadableFile(bool fromBackup, const std::string& why);
    void warnAboutKeyOnce(const std::string& key);

    std::string path_;
    std::unique_ptr<SaveFile> file_;  // null for an in-memory store
    std::map<std::string, int32_t> values_;
    std::set<std::string> touchedKeys_;
    std::set<std::string> rejectedKeys_;
    bool dirty_ = false;
};

}  // namespace vz
