#include "platform/settings/AtomicFile.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#define VZ_HAVE_FSYNC 1
#endif

namespace vz {
namespace {

constexpr int kMaxDamagedCopies = 1000;

void setError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

std::string errnoMessage(const char* what, const std::string& path, int code) {
    return std::string(what) + " " + path + ": " + std::strerror(code);
}

// Without this the rename can reach the disk before the data does, and a power cut
// would leave an empty file under the real name.
bool syncToDisk(std::FILE* file) {
#ifdef VZ_HAVE_FSYNC
    return ::fsync(::fileno(file)) == 0;
#else
    (void)file;
    return true;
#endif
}

// Makes the rename itself durable. Best effort: the data is already safe either way. The
// browser's folder is in memory (copied to IndexedDB whole afterwards): there, opening the
// folder only cost about 2 ms a file on the game thread.
void syncParentFolder(const std::string& path) {
#if defined(VZ_HAVE_FSYNC) && !defined(__EMSCRIPTEN__)
    std::string folder = std::filesystem::path(path).parent_path().string();
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    (void)path;
#endif
}

#ifdef VZ_HAVE_FSYNC
// O_EXCL never follows a symbolic link, so a link planted under the temporary's name cannot
// redirect the write to its target; a leftover entry of that name is removed and the
// creation tried once more.
std::FILE* createTemporary(const std::string& tmpPath, int& code) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = ::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            std::FILE* file = ::fdopen(fd, "wb");
            if (!file) {
                code = errno;
                ::close(fd);
                ::unlink(tmpPath.c_str());
            }
            return file;
        }
        code = errno;
        if (code != EEXIST || ::unlink(tmpPath.c_str()) != 0) return nullptr;
    }
    return nullptr;
}
#else
std::FILE* createTemporary(const std::string& tmpPath, int& code) {
    std::remove(tmpPath.c_str());
    std::FILE* file = std::fopen(tmpPath.c_str(), "wbx");  // exclusive: fails rather than reuse
    if (!file) code = errno;
    return file;
}
#endif

bool writeAndSync(const std::string& tmpPath, const std::string& contents, std::string* error) {
    int code = 0;
    std::FILE* file = createTemporary(tmpPath, code);
    if (!file) {
        setError(error, errnoMessage("cannot create", tmpPath, code));
        return false;
    }
    bool ok = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size() &&
              std::fflush(file) == 0 && syncToDisk(file);
    code = errno;
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        setError(error, errnoMessage("cannot write", tmpPath, code));
        std::remove(tmpPath.c_str());
    }
    return ok;
}

}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& contents, std::string* error) {
    if (path.empty()) {
        setError(error, "cannot write a file with an empty name");
        return false;
    }
    const std::string tmpPath = path + ".tmp";
    if (!writeAndSync(tmpPath, contents, error)) return false;
    std::error_code ec;
    std::filesystem::rename(tmpPath, path, ec);  // replaces path in one step
    if (ec) {
        setError(error, "cannot replace " + path + ": " + ec.message());
        std::remove(tmpPath.c_str());
        return false;
    }
    syncParentFolder(path);
    return true;
}

void removeStaleTemporary(const std::string& path) {
    // remove() takes a link itself, never its target.
    std::error_code ec;
    if (std::filesystem::symlink_status(path + ".tmp", ec).type() != std::filesystem::file_type::directory)
        std::filesystem::remove(path + ".tmp", ec);
}

std::optional<std::string> readWholeFile(const std::string& path, std::size_t limit, std::string* error) {
    // A name the file system knows must be a regular file; one it does not know may still be a
    // packaged asset that only SDL can open.
    std::error_code ec;
    const auto type = std::filesystem::status(path, ec).type();
    if (!ec && type != std::filesystem::file_type::regular) {
        setError(error, path + " is not a regular file");
        return std::nullopt;
    }
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        setError(error, "cannot open " + path + ": " + SDL_GetError());
        return std::nullopt;
    }
    const Sint64 expectedSize = SDL_RWsize(file);
    std::string data;
    char buffer[4096];
    size_t got = 0;
    while (data.size() <= limit && (got = SDL_RWread(file, buffer, 1, sizeof buffer)) > 0) data.append(buffer, got);
    SDL_RWclose(file);
    if (data.size() > limit) {
        setError(error, path + " is larger than " + std::to_string(limit) + " bytes");
        return std::nullopt;
    }
    // SDL_RWread reports errors as end of file; a short read shows up here.
    if (expectedSize >= 0 && static_cast<Sint64>(data.size()) != expectedSize) {
        setError(error, "cannot read " + path + " to its end");
        return std::nullopt;
    }
    return data;
}

bool pathExists(const std::string& path) {
    std::error_code ec;
    const auto type = std::filesystem::symlink_status(path, ec).type();
    return type != std::filesystem::file_type::not_found;
}

std::string pathProblem(const std::string& path) {
    std::error_code ec;
    const auto type = std::filesystem::symlink_status(path, ec).type();
    if (type == std::filesystem::file_type::not_found || !ec) return "";
    return ec.message();
}

bool moveAside(const std::string& path, std::string* newPath, std::string* error) {
    const std::string base = path + ".damaged";
    for (int copy = 0; copy < kMaxDamagedCopies; ++copy) {
        std::string candidate = copy == 0 ? base : base + "." + std::to_string(copy);
        // Warning: checking then renaming is only safe because one game process owns its save folder.
        if (std::string problem = pathProblem(candidate); !problem.empty()) {
            setError(error, "cannot reach " + candidate + ": " + problem);
            return false;
        }
        if (pathExists(candidate)) continue;
        std::error_code ec;
        std::filesystem::rename(path, candidate, ec);
        if (ec) {
            setError(error, "cannot rename " + path + " to " + candidate + ": " + ec.message());
            return false;
        }
        if (newPath) *newPath = candidate;
        return true;
    }
    setError(error, "too many damaged copies of " + path + " already kept");
    return false;
}

}  // namespace vz
