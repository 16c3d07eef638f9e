#pragma once
// Runs build/varzeon headless with scripted input and reads back its dump.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/FreshFolder.h"

namespace vztest {

struct RunResult {
    int exitCode = -1;
    std::string stderrText;
    nlohmann::json dump;  ///< null when no dump was written
};

/// A throwaway folder for one run: save folder, input script, dump and screenshot.
class RunFolder {
public:
    RunFolder() {
        root_ = freshFolder("vz-run");
        std::filesystem::create_directories(root_ / "save");
    }
    ~RunFolder() { std::filesystem::remove_all(root_); }
    std::string path(const std::string& name) const { return (root_ / name).string(); }
    void write(const std::string& name, const std::string& text) const { std::ofstream(root_ / name) << text; }

private:
    std::filesystem::path root_;
};

inline std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

/// Runs the game with the given arguments (a dump and save folder are added); `mode` opens
/// or skips the window.
inline RunResult runProgram(const RunFolder& folder, const std::string& mode, const std::vector<std::string>& args,
                            const std::string& script) {
    std::string command = mode + " " + quoted(std::string(VZ_BUILD_DIR) + "/varzeon") + " --save-dir " +
                          quoted(folder.path("save")) + " --dump " + quoted(folder.path("dump.json"));
    if (!script.empty()) {
        folder.write("input.txt", script);
        command += " --input " + quoted(folder.path("input.txt"));
    }
    for (auto& a : args) command += " " + quoted(a);
    command += " 2> " + quoted(folder.path("stderr.txt"));
    std::filesystem::remove(folder.path("dump.json"));
    int status = std::system(command.c_str());
    RunResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(folder.path("stderr.txt"));
    std::stringstream ss;
    ss << err.rdbuf();
    r.stderrText = ss.str();
    std::ifstream dump(folder.path("dump.json"));
    if (dump) r.dump = nlohmann::json::parse(dump, nullptr, false);
    return r;
}

/// Runs the game headless with the given arguments (a dump and save folder are added).
inline RunResult runGame(const RunFolder& folder, const std::vector<std::string>& args, const std::string& script = "") {
    return runProgram(folder, "", [&] {
        std::vector<std::string> all{"--headless"};
        all.insert(all.end(), args.begin(), args.end());
        return all;
    }(), script);
}

/// Runs the game in a window on SDL's dummy video driver, without sound, in real time.
inline RunResult runWindowedGame(const RunFolder& folder, const std::vector<std::string>& args,
                                 const std::string& script = "") {
    std::vector<std::string> all{"--mute"};
    all.insert(all.end(), args.begin(), args.end());
    return runProgram(folder, "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", all, script);
}

/// The first object of that name anywhere in the dump's object tree, or null.
inline const nlohmann::json* findObject(const nlohmann::json& objects, const std::string& name) {
    for (auto& o : objects) {
        if (o["name"] == name) return &o;
        if (auto* c = findObject(o["children"], name)) return c;
    }
    return nullptr;
}

inline const nlohmann::json& object(const RunResult& r, const std::string& name) {
    static const nlohmann::json none;
    const nlohmann::json* o = findObject(r.dump["objects"], name);
    EXPECT_NE(o, nullptr) << "no object " << name << " in the dump";
    return o ? *o : none;
}

inline bool active(const RunResult& r, const std::string& name) { return object(r, name)["active"] == true; }

}  // namespace vztest
