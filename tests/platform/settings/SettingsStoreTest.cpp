/*
 * Follows a setting through SettingsStore: loaded or set in memory, marked dirty when it really
 * changes, written by flush() and read back by a new store. The tests prepare the file with raw
 * writes, then compare its exact text, the dirty flag and the warnings on stderr. Others cover
 * what can go wrong around a save: a blocked or interrupted write, keys the file format cannot
 * carry, and a store with no file name.
 */
#include "platform/settings/SettingsStore.h"

#include "platform/settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/platform/settings/TempFolder.h"

namespace vz {
namespace {

using test::readRaw;
using test::writeRaw;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// GoogleTest builds a new fixture for every test, so no settings file exists until the test writes
// one or flushes a store.
class SettingsStoreTest : public testing::Test {
protected:
    test::TempFolder folder;
    const std::string path = folder.file("settings.txt");
};

TEST_F(SettingsStoreTest, ValuesSurviveIntoANewInstance) {
    // Zero needs the comparison of whole maps below: getInt() gives 0 for a missing key too, so it
    // could not show that the entry was lost.
    const std::map<std::string, int32_t> written = {
        {"music", 7},
        {"lowest", std::numeric_limits<int32_t>::min()},
        {"highest", std::numeric_limits<int32_t>::max()},
        {"zero", 0},
        {"Mil troféus", -12},
        {"with spaces and \xf0\x9f\x8f\x86", 3},
    };
    {
        // The inner scope destroys this store before the next one opens, so the values can only
        // come from the file.
        SettingsStore store(path);
        store.load();
        for (const auto& [key, value] : written) store.setInt(key, value);
        ASSERT_TRUE(store.flush());
    }
    SettingsStore reopened(path);
    CaptureStderr();
    reopened.load();
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_EQ(reopened.values(), written);
    EXPECT_FALSE(reopened.dirty());
}

TEST_F(SettingsStoreTest, MissingFileIsAFreshInstallAndAbsentKeysReadZero) {
    SettingsStore store(path);
    CaptureStderr();
    store.load();
    EXPECT_EQ(GetCapturedStderr(), "");
    // Reading a missing key must not create it, or a mere look at a setting would make the store
    // dirty and lead to a file.
    EXPECT_EQ(store.getInt("never set"), 0);
    EXPECT_FALSE(store.hasKey("never set"));
    EXPECT_FALSE(store.dirty());
    EXPECT_FALSE(test::exists(path));
}

TEST_F(SettingsStoreTest, DirtyOnlyWhenAValueReallyChanges) {
    writeRaw(path, "volume=5\n");
    SettingsStore store(path);
    store.load();

    struct Step {
        const char* what;
        std::function<void()> action;
        bool dirtyAfter;
    };
    // The steps share one store and depend on their order, starting from volume=5 in the file.
    // Setting "fresh" to 0 counts as a change although it read 0 before, because the key itself is
    // new.
    const std::vector<Step> steps = {
        {"reading", [&] { store.getInt("volume"); }, false},
        {"same value", [&] { store.setInt("volume", 5); }, false},
        {"new key set to zero", [&] { store.setInt("fresh", 0); }, true},
        {"flush", [&] { store.flush(); }, false},
        {"changed value", [&] { store.setInt("volume", 6); }, true},
        {"flush again", [&] { store.flush(); }, false},
        {"delete all", [&] { store.deleteAll(); }, true},
        {"flush after delete", [&] { store.flush(); }, false},
        {"delete all when already empty", [&] { store.deleteAll(); }, false},
    };
    for (const Step& step : steps) {
        step.action();
        EXPECT_EQ(store.dirty(), step.dirtyAfter) << "after " << step.what;
    }
    EXPECT_EQ(readRaw(path), "");
}

TEST_F(SettingsStoreTest, FlushWritesNothingWhenClean) {
    writeRaw(path, "volume=5\n");
    SettingsStore store(path);
    store.load();
    store.setInt("volume", 5);
    writeRaw(path, "changed=1\n");  // stands in for a file the store must not rewrite

    // Having nothing to write counts as success. Had the store written anyway, the file would hold
    // "volume=5" again.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(readRaw(path), "changed=1\n");
}

TEST_F(SettingsStoreTest, LeftoverTemporaryFromACrashDoesNotHurtTheRealFile) {
    writeRaw(path, "volume=5\n");
    writeRaw(path + ".tmp", "volume=9\ngarb");  // a write cut off before its rename

    SettingsStore store(path);
    CaptureStderr();
    store.load();
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_EQ(store.getInt("volume"), 5);

    // The next save has to get past the leftover and leave no temporary behind.
    store.setInt("volume", 6);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(readRaw(path), "volume=6\n");
    EXPECT_FALSE(test::exists(path + ".tmp"));
}

TEST_F(SettingsStoreTest, FailedFlushWarnsOnceStaysDirtyAndALaterFlushRetries) {
    SettingsStore store(path);
    store.load();
    store.setInt("volume", 3);
    // A folder under the temporary's name cannot be opened as a file for writing.
    std::filesystem::create_directory(path + ".tmp");  // blocks the write

    CaptureStderr();
    EXPECT_FALSE(store.flush());
    const std::string warning = GetCapturedStderr();
    EXPECT_EQ(test::countLines(warning), 1) << warning;
    EXPECT_NE(warning.find(path), std::string::npos) << warning;
    // Staying dirty is what makes the retry work, since a clean store's flush writes nothing.
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(store.getInt("volume"), 3);

    std::filesystem::remove(path + ".tmp");
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(readRaw(path), "volume=3\n");
}

TEST_F(SettingsStoreTest, KeysTheFileCannotHoldAreIgnoredWithOneWarningEach) {
    SettingsStore store(path);
    store.load();
    // Each key would break the line format or its text rules: "a=b" set to 1 would be stored as
    // "a=b=1", which loading treats as damage. The key ending in a zero byte passes its length, 4,
    // to keep that byte.
    const std::vector<std::string> badKeys = {"", "two\nlines", "carriage\rreturn", "a=b", std::string("nul\0", 4),
                                              "not\xffutf8", "tab\tinside", "surrogate\xed\xa0\x80",
                                              "\xef\xbb\xbfmarked"};
    for (const std::string& key : badKeys) {
        CaptureStderr();
        store.setInt(key, 1);
        // The value differs from the first call, so the silence cannot come from the value being
        // unchanged.
        store.setInt(key, 2);  // a repeat stays quiet
        const std::string warning = GetCapturedStderr();
        EXPECT_EQ(test::countLines(warning), 1) << "key \"" << printableKey(key) << "\": " << warning;
        EXPECT_FALSE(store.hasKey(key));
    }
    EXPECT_FALSE(store.dirty());
    EXPECT_TRUE(store.touched().empty());
}

TEST_F(SettingsStoreTest, TouchedReportsEveryKeyReadOrWrittenWithItsCurrentValue) {
    writeRaw(path, "loaded=4\nread=9\n");
    SettingsStore store(path);
    store.load();
    store.getInt("read");
    store.getInt("absent");
    store.setInt("written", 2);
    // "loaded" is missing because it was in the file but never asked for, while "absent" is listed
    // with 0 although it was never stored.
    EXPECT_EQ(store.touched(), (std::map<std::string, int32_t>{{"read", 9}, {"absent", 0}, {"written", 2}}));

    store.setInt("absent", 5);
    store.deleteAll();
    // Deleting clears the values but not the record of touched keys: "absent" had just become 5
    // and is reported as 0 again.
    EXPECT_EQ(store.touched(), (std::map<std::string, int32_t>{{"read", 0}, {"absent", 0}, {"written", 0}}));
}

TEST(SettingsStoreInMemory, WorksWithoutEverWritingAFile) {
    // With an empty name the store lives in memory only: flush() still reports success and clears
    // the dirty flag, so callers need no special case.
    SettingsStore store("");
    store.load();
    store.setInt("volume", 4);
    EXPECT_EQ(store.getInt("volume"), 4);
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(store.dirty());
    EXPECT_FALSE(test::exists(".tmp"));  // an empty name must not turn into a file in the working folder
}

}  // namespace
}  // namespace vz
