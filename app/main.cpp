// varzeon: the game's program. See docs/command-line.md for the options.
#include <iostream>

#include "game/registry.h"
#include "platform/app/Application.h"
#include "platform/app/Program.h"
#include "platform/input/CommandLine.h"

// Help is answered before the content check, so asking for both prints only the help and checks
// nothing.
int main(int argc, char** argv) {
    const vz::ProgramNames names{.command = "varzeon", .title = "Varzeon", .saveFolder = "Varzeon"};
    vz::setProgramNames(names);
    // Declared outside the try block because the parsed values are used after it.
    vz::Options options;
    try {
        options = vz::parseCommandLine(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << names.command << ": " << e.what() << "\n";
        return vz::kExitBadInput;
    }
    if (options.help) {
        std::cout << vz::helpText(names.command);
        return vz::kExitOk;
    }
    // The check's result becomes the exit code and the game never starts. With no content
    // directory given, the default one is checked.
    if (options.checkContent)
        return vz::checkContent(options.contentDir.value_or(vz::defaultContentDir()), game::behaviours(), game::contentChecks());
    return vz::runApplication(options, game::behaviours());
}
