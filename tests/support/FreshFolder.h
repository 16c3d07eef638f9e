#pragma once
// A new, empty folder under /tmp. mkdtemp never hands out a name that exists, so a folder left
// behind by a killed run whose process number comes round again is never reused.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace vztest {

inline std::filesystem::path freshFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a folder like " + pattern);
    return pattern;
}

}  // namespace vztest
