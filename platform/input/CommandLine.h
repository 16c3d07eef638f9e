#pragma once
// The game's command line. docs/command-line.md describes every option.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vz {

struct Options {
    bool headless = false;
    std::optional<std::string> scene, untilScene, inputFile, saveDir, dumpFile, screenshotFile, contentDir, recordFile;
    std::optional<int64_t> frames;
    double dt = 1.0 / 60;
    std::vector<std::pair<std::string, int32_t>> sets;  // --set KEY=VALUE, in command-line order
    std::optional<uint64_t> seed;
    std::string services = "local";
    bool mute = false, help = false, checkContent = false, fullscreen = false;
    bool touch = false;  // --touch: the thumb buttons stay shown
};

/// Reads argv (argv[0] is the program); throws std::runtime_error with one line naming the bad argument.
/// An option given twice keeps its last value, except --set, which collects every pair.
Options parseCommandLine(int argc, char** argv);

/// The usage text that --help prints, for the program called `command`.
std::string helpText(const std::string& command);

}  // namespace vz
