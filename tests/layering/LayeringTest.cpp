// The layers the build keeps: game code and the program reach SDL and Box2D only through
// the engine, engine headers outside the backend folders name neither, and the engine
// carries none of the game's own names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool isSource(const fs::path& p) { return p.extension() == ".cpp" || p.extension() == ".h"; }

bool inBackendFolder(const fs::path& p) {
    return std::any_of(p.begin(), p.end(), [](const fs::path& part) { return part == "sdl" || part == "box2d"; });
}

// Files below `folder` (relative to the source root) for which `matches` holds.
template <class Pred>
std::vector<std::string> offenders(const std::string& folder, Pred matches) {
    std::vector<std::string> found;
    fs::path root = fs::path(VZ_SOURCE_DIR) / folder;
    for (auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && isSource(entry.path()) && matches(entry.path()))
            found.push_back(fs::relative(entry.path(), VZ_SOURCE_DIR).string());
    return found;
}

const std::regex kBackendInclude(R"(#\s*include\s*[<"](SDL|box2d)[^>"]*[>"])");

bool includesBackend(const fs::path& file) { return std::regex_search(read(file), kBackendInclude); }

// The modules the object model stays below: EngineApi.h only declares their types.
const std::regex kUpperModuleInclude(R"(#\s*include\s*"platform/(app|input|settings|services|render)/)");
const std::regex kEngineInclude(R"(#\s*include\s*"platform/app/Engine\.h")");

}  // namespace

TEST(Layering, GameCodeAndTheProgramIncludeNoSdlOrBox2dHeader) {
    for (const char* folder : {"game", "app"})
        EXPECT_EQ(offenders(folder, includesBackend), std::vector<std::string>{}) << folder;
}

TEST(Layering, EngineHeadersOutsideTheBackendFoldersIncludeNoSdlOrBox2dHeader) {
    auto publicHeader = [](const fs::path& p) {
        return p.extension() == ".h" && !inBackendFolder(p) && includesBackend(p);
    };
    EXPECT_EQ(offenders("platform", publicHeader), std::vector<std::string>{});
}

// Behaviours see the engine as EngineApi: the frame loop, drawing and the physics world stay
// out of the game's files, so changing them rebuilds none of the game.
TEST(Layering, GameCodeReachesTheEngineOnlyThroughEngineApi) {
    auto includesEngine = [](const fs::path& p) { return std::regex_search(read(p), kEngineInclude); };
    EXPECT_EQ(offenders("game", includesEngine), std::vector<std::string>{});
}

TEST(Layering, TheObjectModelAndPhysicsIncludeNothingOfTheModulesAboveThem) {
    auto includesUpper = [](const fs::path& p) { return std::regex_search(read(p), kUpperModuleInclude); };
    for (const char* folder : {"platform/core", "platform/physics"})
        EXPECT_EQ(offenders(folder, includesUpper), std::vector<std::string>{}) << folder;
}

TEST(Layering, TheEngineNamesNeitherTheGameNorItsSaveFolder) {
    auto namesTheGame = [](const fs::path& p) {
        std::string text = read(p);
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text.find("varzeon") != std::string::npos;
    };
    EXPECT_EQ(offenders("platform", namesTheGame), std::vector<std::string>{});
}
