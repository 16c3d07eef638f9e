#pragma once
// The program around the engine: picks the backends from the command-line options,
// runs the main loop (windowed, or headless with a fixed delta and scripted input),
// and writes the dump and screenshot at the end.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/input/CommandLine.h"

namespace vz {

class Registry;

/// Exit codes of the program.
enum ExitCode { kExitOk = 0, kExitFailure = 1, kExitBadInput = 2 };

/// Runs the game with these options; returns the process exit code.
int runApplication(const Options& options, const Registry& registry);

/// A content document only the game can judge (the deployment settings): `check` returns ""
/// or "/json/path: what is wrong".
struct ContentFileCheck {
    std::string file;  ///< content-relative
    std::function<std::string(const nlohmann::json&)> check;
};

/// Loads every scene of the build order and every template, decodes every picture and sound
/// they name, reads the services list and runs the file checks; prints each problem found and
/// returns kExitOk when there are none.
int checkContent(const std::string& contentDir, const Registry& registry, const std::vector<ContentFileCheck>& fileChecks = {});

/// The content folder: --content, else the one this build was made from, else beside the binary.
std::string defaultContentDir();

}  // namespace vz
