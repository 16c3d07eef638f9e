#pragma once
// Whole-file reads and crash-safe whole-file writes for save data.
#include <cstddef>
#include <optional>
#include <string>

namespace vz {

/// Replaces the file at path with contents so that a crash leaves either the old or the new file.
/// Writes path + ".tmp" first (created afresh, so a symbolic link of that name is replaced, never
/// followed), syncs it, renames it over path and syncs the folder. On failure returns false,
/// leaves the old file untouched and, if error is given, fills it with a one-line reason.
bool writeFileAtomically(const std::string& path, const std::string& contents, std::string* error);

/// Removes a temporary (path + ".tmp") left behind by a write that a crash interrupted.
void removeStaleTemporary(const std::string& path);

/// The most readWholeFile takes unless told otherwise: far above any content file or input script.
constexpr std::size_t kMaxReadBytes = std::size_t(64) << 20;

/// Reads the whole file (through SDL, so packaged Android assets work too); nullopt if it cannot be
/// read, is not a regular file (a folder, a device such as /dev/zero, a pipe; a link counts as what
/// it points to) or holds more than `limit` bytes. No more than `limit` + 1 bytes are ever read. If
/// error is given it is filled with a one-line reason.
std::optional<std::string> readWholeFile(const std::string& path, std::size_t limit = kMaxReadBytes,
                                         std::string* error = nullptr);

/// True if anything (file, folder, even a dangling link) has this name. A name that cannot be
/// looked up at all (too long, a loop of links, a folder without access) counts as existing, so
/// nothing is ever written over it; pathProblem() tells such a name apart.
bool pathExists(const std::string& path);

/// Why the name cannot be looked up ("File name too long", "Too many levels of symbolic links"),
/// or "" if it can (whether or not anything has it).
std::string pathProblem(const std::string& path);

/// Renames a damaged file to path + ".damaged" (or ".damaged.1", ".damaged.2"... if taken), never
/// replacing an earlier copy. Fills newPath with the name used, or error with a reason on failure.
bool moveAside(const std::string& path, std::string* newPath, std::string* error = nullptr);

}  // namespace vz
