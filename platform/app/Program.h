#pragma once
// The program's own names. The engine carries none of the game's: app/ sets them once at
// start-up, before anything runs.
#include <string>

namespace vz {

struct ProgramNames {
    std::string command = "game";     ///< the binary's name: starts every message ("game: ...") and recorded commands
    std::string title = "Game";       ///< the window's title
    std::string saveFolder = "Game";  ///< the folder of the platform's user-data place the saves go to
};

/// Sets the names; call once at start-up.
void setProgramNames(ProgramNames names);
const ProgramNames& programNames();

}  // namespace vz
