#pragma once
// Content files name other content files (pictures, sounds, animations, templates) by paths
// relative to the content folder. Such a path must stay inside that folder.
#include <string>
#include <string_view>

namespace vz {

/// Why `relative` cannot name a content file ("" if it can): absolute, a ".." step, a
/// backslash or a control byte.
std::string contentPathProblem(std::string_view relative);

}  // namespace vz
