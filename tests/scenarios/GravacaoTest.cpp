// The game itself killed with SIGKILL at random moments while it plays the first stage (each
// trophy is an achievement step, the level stores the balance and the record), 200 times
// over, each run going on from what the one before saved. After every kill both save files
// must read back whole, with no less progress than after the kill before.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fcntl.h>
#include <map>
#include <random>
#include <thread>

#include "GameRun.h"
#include "platform/services/ServicesProgress.h"
#include "platform/settings/SettingsFile.h"

namespace {

constexpr int kKills = 200;
constexpr int kWholeRunEvery = 20;  // a run left to finish, to time a run on this machine as it is loaded now

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool exists(const std::string& path) { return std::filesystem::exists(path); }

struct Progress {
    std::map<std::string, int32_t> settings;
    std::map<std::string, int32_t> steps;  // by achievement
};

}  // namespace

class Gravacao : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write("input.txt", readFile(std::string(VZ_SOURCE_DIR) + "/tests/scenarios/replays/est1fase1.txt"));
        folder.write("save/settings.txt", "marca=7\n");  // earlier progress that must never be lost
    }

    pid_t startGame() const {
        const std::string program = std::string(VZ_BUILD_DIR) + "/varzeon";
        const std::string save = folder.path("save"), input = folder.path("input.txt");
        pid_t child = ::fork();
        if (child != 0) return child;
        int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        ::execl(program.c_str(), program.c_str(), "--headless", "--scene", "Est1Fase1Pre", "--frames", "1200",
                "--save-dir", save.c_str(), "--input", input.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }

    // What a restart finds; a torn or damaged file is a failure.
    Progress inspect(const std::string& when) const {
        Progress found;
        const std::string settingsPath = folder.path("save/settings.txt"), servicesPath = folder.path("save/services.json");
        const std::string text = readFile(settingsPath);
        vz::ParsedSettings parsed = vz::parseSettingsText(text);
        EXPECT_EQ(parsed.firstBadLine, 0) << when << ": torn settings file:\n" << text;
        found.settings = parsed.values;
        if (exists(servicesPath)) {
            std::string error;
            auto progress = vz::parseServicesProgress(readFile(servicesPath), &error);
            EXPECT_TRUE(progress.has_value()) << when << ": torn services file: " << error;
            if (progress)
                for (auto& [id, achievement] : progress->achievements) found.steps[id] = achievement.steps;
        }
        EXPECT_FALSE(exists(settingsPath + ".damaged")) << when;
        EXPECT_FALSE(exists(servicesPath + ".damaged")) << when;
        return found;
    }

    vztest::RunFolder folder;
};

TEST_F(Gravacao, KillingTheGameWhileItSavesNeverTearsOrLosesProgress) {
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::chrono::microseconds wholeRun{0};
    Progress before = inspect("before the first run");
    int killed = 0, finished = 0;
    for (int run = 0; killed < kKills && run < 3 * kKills; ++run) {
        const bool leftToFinish = run % kWholeRunEvery == 0;
        const auto start = std::chrono::steady_clock::now();
        pid_t child = startGame();
        ASSERT_GT(child, 0);
        if (!leftToFinish) {
            std::uniform_int_distribution<long> delay(0, wholeRun.count());
            std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (leftToFinish) wholeRun = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        if (WIFEXITED(status)) {
            ++finished;
            ASSERT_EQ(WEXITSTATUS(status), 0) << "the game failed to run";
        } else {
            ++killed;
        }
        const std::string when = "run " + std::to_string(run) + " (seed " + std::to_string(seed) + ")";
        Progress after = inspect(when);
        EXPECT_EQ(after.settings["marca"], 7) << when << ": earlier progress lost";
        for (const char* key : {"trofeu", "fases", "score1"})
            EXPECT_GE(after.settings[key], before.settings[key]) << when << ": \"" << key << "\" went back";
        for (auto& [id, steps] : before.steps) EXPECT_GE(after.steps[id], steps) << when << ": steps of " << id << " went back";
        if (HasFailure()) return;
        before = after;
    }
    EXPECT_EQ(killed, kKills);
    EXPECT_GT(before.settings["trofeu"], 0) << "no trophy balance was ever saved";
    EXPECT_FALSE(before.steps.empty()) << "no achievement step was ever saved";
    std::cout << killed << " runs killed, " << finished << " finished; balance " << before.settings["trofeu"] << "\n";
}
