// Feeds arbitrary bytes to the scene and template loader as both a scene file and a
// template file, with every behaviour type of the game registered and the real templates
// beside it, once collecting issues (as --check-content does) and once stopping at the first.
// Any crash, sanitizer report or exception other than ContentError is a finding.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/registry.h"
#include "platform/app/ContentLibrary.h"
#include "platform/app/SceneBuilder.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace fs = std::filesystem;

namespace {

// A private content folder: links to the real content, with scenes/Fuzz.json a real file
// rewritten for every input and templates/Fuzz.json a link to it.
std::string makeContentRoot() {
    char pattern[] = "/tmp/vz-fuzz-scene-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    fs::path root = pattern;
    fs::path real = fs::path(VZ_SOURCE_DIR) / "content";
    for (auto& entry : fs::directory_iterator(real)) {
        auto name = entry.path().filename();
        if (name == "scenes" || name == "templates") {
            fs::create_directory(root / name);
            for (auto& file : fs::directory_iterator(entry.path()))
                fs::create_symlink(file.path(), root / name / file.path().filename());
            fs::remove(root / name / "Fuzz.json");
        } else {
            fs::create_symlink(entry.path(), root / name);
        }
    }
    // The template is the same bytes as the scene.
    fs::create_symlink("../scenes/Fuzz.json", root / "templates" / "Fuzz.json");
    return root.string();
}

const std::string& contentRoot() {
    static const std::string root = makeContentRoot();
    return root;
}

void write(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void load(vz::ContentLibrary& content, bool collectIssues) {
    std::vector<std::string> issues;
    try {
        vz::SceneBuilder builder(game::behaviours(), content);
        if (collectIssues) builder.collectIssuesInto(&issues);
        vz::Scene scene("Fuzz", 1);
        auto none = [](std::string_view) -> vz::Object* { return nullptr; };
        try {
            builder.buildScene("Fuzz", scene, none);
        } catch (const vz::ContentError&) {
        }
        try {
            builder.buildTemplate("Fuzz", none);
        } catch (const vz::ContentError&) {
        }
    } catch (const vz::ContentError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    write(contentRoot() + "/scenes/Fuzz.json", data, size);
    try {
        vz::ContentLibrary content(contentRoot());  // a fresh one: it keeps what it parsed
        load(content, true);
        load(content, false);
    } catch (const vz::ContentError&) {
    }
    return 0;
}
