#pragma once
// One game per save folder. Two games saving into one folder overwrite each other's
// progress and remove each other's temporaries, so a game holds a lock on the folder (an
// advisory lock on its file ".lock") for as long as it runs. The system lets go of it when
// the process ends, however it ends, so a crash never leaves the folder locked.
#include <string>

namespace vz {

class SaveFolderLock {
public:
    enum class Result { Held, InUse, Unavailable };

    /// Tries to take the lock of `folder` without waiting.
    explicit SaveFolderLock(const std::string& folder);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    /// Held: this game owns the folder. InUse: another game holds it. Unavailable: the lock
    /// file cannot be made (a folder that takes no writes, which saving itself will report).
    Result result() const { return result_; }
    /// Why the lock could not be taken ("" when it is held).
    const std::string& problem() const { return problem_; }

private:
    Result result_ = Result::Unavailable;
    std::string problem_;
    int fd_ = -1;
};

}  // namespace vz
