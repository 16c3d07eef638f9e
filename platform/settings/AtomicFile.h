#pragma once
// Whole-file reads and crash-safe whole-file writes for save data.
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

/// Reads the whole file (through SDL, so packaged Android assets work too); nullopt if it cannot be read.
std::optional<std::string> readWholeFile(const std::string& path);

/// True if anything (file, folder, even a dangling link) has this name.
bool pathExists(const std::string& path);

/// Renames a damaged file to path + ".damaged" (or ".damaged.1", ".damaged.2"... if taken), never
/// replacing an earlier copy. Fills newPath with the name used, or error with a reason on failure.
bool moveAside(const std::string& path, std::string* newPath, std::string* error = nullptr);

}  // namespace vz
