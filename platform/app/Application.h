#pragma once
// The program around the engine: picks the backends from the command-line options,
// runs the main loop (windowed, or headless with a fixed delta and scripted input),
// and writes the dump and screenshot at the end.
#include <functional>
#include <string>
#include <vector>

#include "platform/input/CommandLine.h"

namespace vz {

class Registry;
class Scene;

/// A check the game adds to --check-content: looks at one built scene of the build order and
/// adds one line per problem it finds.
using SceneCheck = std::function<void(Scene& scene, std::vector<std::string>& issues)>;

/// Exit codes of the program.
enum ExitCode { kExitOk = 0, kExitFailure = 1, kExitBadInput = 2 };

/// Runs the game with these options; returns the process exit code.
int runApplication(const Options& options, const Registry& registry);

/// Loads every scene of the build order and every template, runs `sceneCheck` (if any) on each
/// scene after the start-up scene, and prints each problem found; returns kExitOk when there are none.
int checkContent(const std::string& contentDir, const Registry& registry, const SceneCheck& sceneCheck = {});

/// The content folder: --content, else the one this build was made from, else beside the binary.
std::string defaultContentDir();

}  // namespace vz
