/*
 * Rejects paths that are absolute, hold control bytes or backslashes, or step upwards, and returns
 * the first problem found as message text.
 */
#include "platform/core/ContentPath.h"

namespace vz {

std::string contentPathProblem(std::string_view relative) {
    if (relative.starts_with('/')) return "a content path must be relative to the content folder";
    for (unsigned char c : relative) {
        if (c < 0x20 || c == 0x7f) return "a content path cannot hold control bytes";
        if (c == '\\') return "a content path separates folders with '/', not '\\'";
    }
    // Whole steps are compared, so "a..b" passes while "a/.." fails at its second step, start 2.
    for (size_t start = 0; start <= relative.size();) {
        size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        if (relative.substr(start, end - start) == "..") return "a content path cannot leave the content folder ('..')";
        start = end + 1;
    }
    return "";
}

}  // namespace vz
