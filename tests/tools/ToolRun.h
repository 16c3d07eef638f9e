#pragma once
// Runs a content tool in a scratch folder and keeps what it printed.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vz::tools_test {

struct ToolResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

/// A fresh folder per test, removed afterwards.
class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() / ("vz-tools-" + std::string(test->test_suite_name()) + "-" +
                                                         test->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path write(const std::string& name, const std::string& text) const {
        std::filesystem::path path = dir_ / name;
        std::ofstream(path) << text;
        return path;
    }

    /// Runs `tool outDir sources...` from inside the scratch folder.
    ToolResult run(const std::string& tool, const std::string& outDir, const std::string& sources) const {
        return runWith(tool, "'" + outDir + "' " + sources);
    }

    /// Runs `tool arguments` (a shell word list) from inside the scratch folder.
    ToolResult runWith(const std::string& tool, const std::string& arguments) const {
        std::filesystem::path log = dir_ / "tool-output.txt";
        std::string command = "cd '" + dir_.string() + "' && '" + tool + "' " + arguments + " > '" + log.string() + "' 2>&1";
        int status = std::system(command.c_str());
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
    }

    std::filesystem::path dir_;
};

}  // namespace vz::tools_test
