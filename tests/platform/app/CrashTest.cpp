// Saves survive a crash at any moment. A child process runs the engine over a scene whose
// behaviour changes progress every frame (a generation number written to many settings
// keys, and an achievement step), with the settings file and the services file on disk, so
// the save threads are busy all the time. It is killed with SIGKILL after a random few
// milliseconds, 200 times over; after each kill the files must hold the old or a newer
// generation, every key the same one, and never less progress than the kill before.
#include "EngineFixture.h"

#include <signal.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/services/LocalServices.h"
#include "platform/services/ServicesProgress.h"
#include "platform/settings/SettingsFile.h"
#include "tests/platform/settings/TempFolder.h"

using namespace vztest;

namespace {

constexpr int kKills = 200;
constexpr int kKeys = 40;  // a file of some size, so kills land inside writes
constexpr int kMaxDelayMicroseconds = 8000;

/// Raises every progress key to the next generation each frame and takes an achievement step.
class Progress : public vz::Behaviour {
    VZ_BEHAVIOUR(Progress)
public:
    void onFrame() override {
        vz::SettingsStore& settings = engine().settings();
        const int32_t next = settings.getInt("gen") + 1;
        for (int k = 0; k < kKeys; ++k) settings.setInt("k" + std::to_string(k), next);
        settings.setInt("gen", next);
        engine().services().incrementAchievement("passos", 1, nullptr);
    }
};

const vz::TypeInfo& Progress::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Progress>("Progress").build();
    return info;
}

std::string readFile(const std::string& path) { return vz::test::readRaw(path); }

}  // namespace

class CrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        content.buildOrder({"S"});
        content.scene("S", R"([{"name": "progresso", "behaviours": [{"type": "Progress"}]}])");
        vz::test::writeRaw(settingsPath, "first=1\n");  // earlier progress that must never be lost
    }

    // The game, until it is killed: a frame is a quarter second, so a save moment comes every 4 frames.
    [[noreturn]] void runChild(int ready) {
        vz::Registry registry;
        registry.add(Progress::type());
        vz::ContentLibrary library(content.path());
        vz::SettingsStore settings(settingsPath);
        settings.load();
        vz::LocalServices services(servicesPath, "");
        vz::EngineSetup setup;
        setup.registry = &registry;
        setup.content = &library;
        setup.settings = &settings;
        setup.services = &services;
        vz::Engine engine(setup);
        engine.start();
        engine.runFrame(0.25);
        (void)!::write(ready, "r", 1);
        for (;;) engine.runFrame(0.25);
    }

    struct Found {
        int32_t generation = 0;
        int32_t steps = 0;
    };

    // What a restart finds; every fault is a test failure.
    Found inspect(const std::string& when) {
        Found found;
        const std::string text = readFile(settingsPath);
        EXPECT_FALSE(text.empty()) << when << ": empty settings file";
        vz::ParsedSettings parsed = vz::parseSettingsText(text);
        EXPECT_EQ(parsed.firstBadLine, 0) << when << ": torn settings file:\n" << text;
        EXPECT_EQ(parsed.values["first"], 1) << when << ": earlier progress lost";
        found.generation = parsed.values["gen"];
        if (found.generation > 0) {
            for (int k = 0; k < kKeys; ++k)
                EXPECT_EQ(parsed.values["k" + std::to_string(k)], found.generation) << when << ": a mix of generations";
        }
        if (vz::test::exists(settingsPath + ".bak")) {
            EXPECT_EQ(vz::parseSettingsText(readFile(settingsPath + ".bak")).firstBadLine, 0) << when << ": torn backup";
        }
        if (vz::test::exists(servicesPath)) {
            std::string error;
            auto progress = vz::parseServicesProgress(readFile(servicesPath), &error);
            EXPECT_TRUE(progress.has_value()) << when << ": torn services file: " << error;
            if (progress && progress->achievements.count("passos")) found.steps = progress->achievements.at("passos").steps;
        }
        EXPECT_FALSE(vz::test::exists(settingsPath + ".damaged")) << when;
        EXPECT_FALSE(vz::test::exists(servicesPath + ".damaged")) << when;
        return found;
    }

    ContentFolder content;
    vz::test::TempFolder save;
    const std::string settingsPath = save.file("settings.txt");
    const std::string servicesPath = save.file("services.json");
};

TEST_F(CrashTest, AKillAtAnyMomentLeavesTheOldOrTheNewProgressNeverAMix) {
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, kMaxDelayMicroseconds);
    Found before;
    int killsInsideAWrite = 0;
    for (int kill = 1; kill <= kKills; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) runChild(ready[1]);
        ::close(ready[1]);
        // Every other kill counts from the start (it may land while the files load), the others
        // from the first frame, so that a slow machine (a sanitizer build) still gets to save.
        if (kill % 2 == 0) {
            pollfd wait{ready[0], POLLIN, 0};
            ::poll(&wait, 1, 10000);
        }
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own (status " << status << ")";
        // A temporary left behind means the kill cut a write short.
        killsInsideAWrite += vz::test::exists(settingsPath + ".tmp") || vz::test::exists(settingsPath + ".bak.tmp") ||
                             vz::test::exists(servicesPath + ".tmp") || vz::test::exists(servicesPath + ".bak.tmp");
        const std::string when = "kill " + std::to_string(kill) + " (seed " + std::to_string(seed) + ")";
        Found after = inspect(when);
        EXPECT_GE(after.generation, before.generation) << when << ": progress went back";
        EXPECT_GE(after.steps, before.steps) << when << ": achievement steps went back";
        if (HasFailure()) return;
        before = after;
    }
    EXPECT_GT(before.generation, 0) << "no progress was ever saved";
    EXPECT_GT(before.steps, 0);
    EXPECT_GT(killsInsideAWrite, 0) << "no kill landed inside a write";
    std::cout << kKills << " kills, " << killsInsideAWrite << " inside a write; generation " << before.generation
              << ", " << before.steps << " steps saved\n";
}
