// The layers the build keeps: game code and the program reach SDL and Box2D only through
// the engine, engine headers outside the backend folders name neither, the engine
// carries none of the game's own names, and the game's subsystems reach one another only
// down the arrows listed below, or through game/common.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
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

namespace {

// The game subsystems each may include besides its own folder, game/common and the engine.
// The level, the services and the demo stand on the common floor alone: the level controller,
// the player, the enemies and the bosses meet through interfaces in game/common, or find
// one another's objects by name.
const std::map<std::string, std::set<std::string>> kSubsystemArrows{
    {"common", {}},
    {"level", {}},
    {"services", {}},
    {"demo", {}},
    {"player", {"services"}},
    {"enemies", {"services"}},
    {"bosses", {"enemies", "services"}},
    {"frontend", {"services"}},
};

const std::regex kGameInclude(R"re(#\s*include\s*"game/([^"]+)")re");

// "game/<sub>/File.h" includes of `file` (in subsystem `from`) that no arrow allows.
std::vector<std::string> forbiddenIncludes(const fs::path& file, const std::string& from) {
    std::vector<std::string> found;
    const std::string text = read(file);
    const std::set<std::string>& allowed = kSubsystemArrows.at(from);
    for (std::sregex_iterator it(text.begin(), text.end(), kGameInclude), end; it != end; ++it) {
        const std::string target = (*it)[1];
        const auto slash = target.find('/');
        const std::string to = slash == std::string::npos ? target : target.substr(0, slash);
        if (to != from && to != "common" && !allowed.count(to))
            found.push_back(fs::relative(file, VZ_SOURCE_DIR).string() + " includes game/" + target);
    }
    return found;
}

}  // namespace

TEST(Layering, GameSubsystemsIncludeOnlyTheirOwnFolderTheCommonFloorAndTheArrowsAllowed) {
    std::vector<std::string> found;
    for (auto& entry : fs::directory_iterator(fs::path(VZ_SOURCE_DIR) / "game")) {
        if (!entry.is_directory()) continue;
        const std::string subsystem = entry.path().filename().string();
        ASSERT_TRUE(kSubsystemArrows.count(subsystem)) << "game/" << subsystem << " needs its arrows listed here";
        for (auto& file : fs::recursive_directory_iterator(entry.path()))
            if (file.is_regular_file() && isSource(file.path()))
                for (std::string& f : forbiddenIncludes(file.path(), subsystem)) found.push_back(std::move(f));
    }
    EXPECT_EQ(found, std::vector<std::string>{});
}
