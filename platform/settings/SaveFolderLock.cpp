#include "platform/settings/SaveFolderLock.h"

#include <cerrno>
#include <cstring>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#define VZ_HAVE_FLOCK 1
#endif

namespace vz {

#ifdef VZ_HAVE_FLOCK
SaveFolderLock::SaveFolderLock(const std::string& folder) {
    const std::string path = folder + "/.lock";
    // O_NOFOLLOW: a link planted under the name cannot make the game create or lock another file.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) {
        problem_ = "cannot open " + path + ": " + std::strerror(errno);
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        result_ = Result::Held;
        return;
    }
    const int code = errno;
    result_ = code == EWOULDBLOCK ? Result::InUse : Result::Unavailable;
    problem_ = code == EWOULDBLOCK ? "another game is using " + folder : "cannot lock " + path + ": " + std::strerror(code);
    ::close(fd_);
    fd_ = -1;
}

SaveFolderLock::~SaveFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
}
#else
// Phones run one copy of the game at a time.
SaveFolderLock::SaveFolderLock(const std::string&) : result_(Result::Held) {}
SaveFolderLock::~SaveFolderLock() = default;
#endif

}  // namespace vz
