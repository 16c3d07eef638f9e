#pragma once
// One save file with a backup of its previous contents beside it (path + ".bak"), written on a
// thread of its own so that the game thread never waits for the disk.
//
// Each write first puts the contents the main file held until now into the backup, then
// replaces the main file; both go through writeFileAtomically (temporary, fsync, rename,
// fsync of the folder). A crash at any moment leaves a complete main file and a complete
// backup, one version apart at most.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace vz {

/// A save file larger than this is damaged, not read: the game's own files stay far below it.
constexpr std::size_t kMaxSaveFileBytes = std::size_t(1) << 20;

class SaveFile {
public:
    /// `owner` starts every message ("settings", "services").
    SaveFile(std::string path, std::string owner);
    /// Finishes the write in progress and the one waiting.
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    const std::string& path() const { return path_; }
    std::string backupPath() const { return path_ + ".bak"; }

    /// What the loader found: the good contents the main file holds now (none if it was missing
    /// or damaged) and those of the backup (none if it was missing or damaged).
    void loaded(std::optional<std::string> mainText, std::optional<std::string> backupText);

    /// Hands contents over to be written and returns at once. Contents handed over before and
    /// not yet begun are dropped: only the newest reach the disk.
    void writeLater(std::string contents);
    /// Waits for earlier hand-overs, writes contents and says whether they reached the disk.
    bool writeNow(const std::string& contents);
    /// Waits until everything handed over is written (or has failed).
    void finish();
    /// True while the last write failed, the main file's or the backup's (the caller should
    /// hand its contents over again).
    bool failing() const { return failing_; }

private:
    void run();
    bool write(const std::string& contents);
    void noteResult(bool ok, const std::string& error);

    const std::string path_, owner_;
    std::mutex writing_;  // one write at a time; guards the fields below
    std::optional<std::string> mainText_, backupText_;
    std::optional<std::string> backupDue_;  ///< a version the backup failed to take
    std::atomic<bool> failing_ = false;

    std::mutex queue_;  // guards the hand-over
    std::condition_variable changed_;
    std::optional<std::string> waiting_;
    bool busy_ = false, stopping_ = false;
    std::thread worker_;  // started by the first writeLater
};

}  // namespace vz
