// Saves survive a damaged file, a planted link and a folder that stops taking writes: the
// previous contents are kept beside the file as a backup, and each trouble says so once.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "platform/settings/SettingsStore.h"
#include "tests/platform/settings/TempFolder.h"

namespace vz {
namespace {

using test::readRaw;
using test::writeRaw;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

class SettingsBackup : public testing::Test {
protected:
    // Saves two versions, so the backup holds the first and the file the second.
    void saveTwoVersions() {
        SettingsStore store(path);
        store.load();
        store.setInt("fases", 3);
        store.setInt("trofeu", 40);
        ASSERT_TRUE(store.flush());
        store.setInt("fases", 4);
        store.saveInBackground();
        ASSERT_TRUE(store.flush());  // waits for the save thread
    }
    std::map<std::string, int32_t> loadQuietly(int expectedWarnings) {
        SettingsStore store(path);
        CaptureStderr();
        store.load();
        const std::string warning = GetCapturedStderr();
        EXPECT_EQ(test::countLines(warning), expectedWarnings) << warning;
        if (expectedWarnings > 0) {
            EXPECT_NE(warning.find(path), std::string::npos) << warning;
        }
        lastWarning = warning;
        return store.values();
    }

    test::TempFolder folder;
    const std::string path = folder.file("settings.txt");
    const std::string backup = path + ".bak";
    std::string lastWarning;
};

TEST_F(SettingsBackup, TheBackupHoldsThePreviousVersion) {
    saveTwoVersions();
    EXPECT_EQ(readRaw(path), "fases=4\ntrofeu=40\n");
    EXPECT_EQ(readRaw(backup), "fases=3\ntrofeu=40\n");
    EXPECT_EQ(loadQuietly(0), (std::map<std::string, int32_t>{{"fases", 4}, {"trofeu", 40}}));
}

struct Damage {
    const char* name;
    std::function<void(const std::string& path)> harm;
    std::map<std::string, int32_t> values;  // what the next start finds
};
void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

class SettingsBackupDamage : public SettingsBackup, public testing::WithParamInterface<Damage> {};

TEST_P(SettingsBackupDamage, TheNextStartLoadsTheBackupWithOneWarning) {
    saveTwoVersions();
    GetParam().harm(path);
    EXPECT_EQ(loadQuietly(1), GetParam().values) << lastWarning;
    // The recovered values were written back at once, so the start after that is quiet.
    EXPECT_EQ(loadQuietly(0), GetParam().values);
}

INSTANTIATE_TEST_SUITE_P(
    EachKindOfHarm, SettingsBackupDamage,
    testing::Values(
        // The good lines are newer than the backup; the backup fills in what the bad line lost.
        Damage{"BadLine", [](const std::string& p) { writeRaw(p, "fases=4\ntrofeu=4x\n"); }, {{"fases", 4}, {"trofeu", 40}}},
        Damage{"Garbage", [](const std::string& p) { writeRaw(p, std::string("\0\xff\x01", 3)); }, {{"fases", 3}, {"trofeu", 40}}},
        Damage{"Unreadable",
               [](const std::string& p) {
                   std::filesystem::remove(p);
                   std::filesystem::create_directory(p);
               },
               {{"fases", 3}, {"trofeu", 40}}},
        Damage{"Missing", [](const std::string& p) { std::filesystem::remove(p); }, {{"fases", 3}, {"trofeu", 40}}},
        // With the backup damaged too, only the good lines are left.
        Damage{"BackupDamagedToo",
               [](const std::string& p) {
                   writeRaw(p, "fases=4\ntrofeu=4x\n");
                   writeRaw(p + ".bak", "fases=three\n");
               },
               {{"fases", 4}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsBackup, APlantedLinkCannotRedirectTheWrite) {
    const std::string victim = folder.file("victim.txt");
    writeRaw(victim, "keep me\n");
    std::filesystem::create_symlink(victim, path + ".tmp");
    SettingsStore store(path);
    store.load();  // removes the stale temporary: the link itself, not its target
    EXPECT_FALSE(std::filesystem::is_symlink(path + ".tmp"));
    std::filesystem::create_symlink(victim, path + ".tmp");  // planted again after the start
    store.setInt("fases", 2);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(readRaw(victim), "keep me\n");
    EXPECT_EQ(readRaw(path), "fases=2\n");
    EXPECT_FALSE(std::filesystem::is_symlink(path));
}

TEST_F(SettingsBackup, AStaleTemporaryIsRemovedAtTheStart) {
    writeRaw(path, "fases=2\n");
    writeRaw(path + ".tmp", "fases=");  // a write a crash cut short
    writeRaw(backup + ".tmp", "fa");
    EXPECT_EQ(loadQuietly(0), (std::map<std::string, int32_t>{{"fases", 2}}));
    EXPECT_FALSE(test::exists(path + ".tmp"));
    EXPECT_FALSE(test::exists(backup + ".tmp"));
}

TEST_F(SettingsBackup, SavingThatStopsWorkingWarnsOnceAndOnceMoreWhenItWorksAgain) {
    SettingsStore store(path);
    store.load();
    std::filesystem::create_directory(path + ".tmp");  // nothing can be written under that name
    CaptureStderr();
    for (int value = 1; value <= 5; ++value) {  // a frame's worth of save moments each
        store.setInt("fases", value);
        store.saveInBackground();
    }
    store.flush();
    std::string warning = GetCapturedStderr();
    EXPECT_EQ(test::countLines(warning), 1) << warning;
    EXPECT_NE(warning.find("cannot save"), std::string::npos) << warning;
    EXPECT_FALSE(test::exists(path));

    std::filesystem::remove(path + ".tmp");
    CaptureStderr();
    store.saveInBackground();  // the failed values are handed over again though nothing changed
    ASSERT_TRUE(store.flush());
    store.setInt("fases", 6);
    ASSERT_TRUE(store.flush());
    warning = GetCapturedStderr();
    EXPECT_EQ(test::countLines(warning), 1) << warning;
    EXPECT_NE(warning.find("works again"), std::string::npos) << warning;
    EXPECT_EQ(readRaw(path), "fases=6\n");
}

// A folder where the backup goes: the file itself is still saved each time, but saving is not
// whole, and that is said once; "works again" comes only when the backup is written too.
TEST_F(SettingsBackup, ABackupThatCannotBeWrittenIsReportedOnceUntilItIsWritten) {
    SettingsStore store(path);
    store.load();
    store.setInt("fases", 1);
    ASSERT_TRUE(store.flush());
    std::filesystem::create_directory(backup);
    CaptureStderr();
    for (int value = 2; value <= 9; ++value) {  // save moments with and without changes
        store.setInt("fases", value);
        store.saveInBackground();
        store.saveInBackground();
        store.flush();
    }
    std::string warning = GetCapturedStderr();
    EXPECT_EQ(test::countLines(warning), 1) << warning;
    EXPECT_NE(warning.find("cannot save"), std::string::npos) << warning;
    EXPECT_NE(warning.find(backup), std::string::npos) << warning;
    EXPECT_EQ(readRaw(path), "fases=9\n");

    std::filesystem::remove(backup);
    CaptureStderr();
    store.saveInBackground();  // nothing changed, but the backup is still owed
    store.flush();
    warning = GetCapturedStderr();
    EXPECT_EQ(test::countLines(warning), 1) << warning;
    EXPECT_NE(warning.find("works again"), std::string::npos) << warning;
    EXPECT_EQ(readRaw(backup), "fases=8\n");  // the version before the one saved
}

}  // namespace
}  // namespace vz
