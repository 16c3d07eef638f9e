#pragma once
// Persistent integer settings by name, kept in one small text file (see SettingsFile.h).
#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace vz {

class SettingsStore {
public:
    /// A store backed by the file at path; an empty path keeps values in memory only.
    explicit SettingsStore(std::string path);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    /// Replaces the values with the file's. A missing file is a fresh install; a damaged one keeps
    /// its good lines, is moved aside with one warning on stderr, and the good values are rewritten
    /// at the next flush.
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

    /// Writes the file atomically if dirty. On failure prints one line to stderr, stays dirty so a
    /// later flush retries, and returns false; callers may ignore the result.
    bool flush();

    /// Every key read or written this run with its current value (0 when absent).
    std::map<std::string, int32_t> touched() const;

    /// Every stored value.
    const std::map<std::string, int32_t>& values() const { return values_; }

    /// The backing file, empty for an in-memory store.
    const std::string& path() const { return path_; }

private:
    void recoverDamagedFile(int firstBadLine);
    void recoverUnreadableFile();
    void warnAboutKeyOnce(const std::string& key);

    std::string path_;
    std::map<std::string, int32_t> values_;
    std::set<std::string> touchedKeys_;
    std::set<std::string> rejectedKeys_;
    bool dirty_ = false;
};

}  // namespace vz
