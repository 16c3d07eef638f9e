// One save file on its own writing thread: closing it writes what is still waiting, and only
// the newest of the contents handed over reach the disk, with the version before in the backup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/settings/SaveFile.h"
#include "tests/platform/settings/TempFolder.h"

namespace vz {
namespace {

struct Sequence {
    const char* name;
    std::vector<std::string> later;  ///< handed over with writeLater, one after the other
    const char* now;                 ///< then written with writeNow, or null
    const char* main;                ///< what the main file holds once the file is closed
    const char* backup;              ///< and its backup
};

class SaveFileClose : public ::testing::TestWithParam<Sequence> {};

TEST_P(SaveFileClose, ClosingWritesWhatIsStillWaiting) {
    const Sequence& s = GetParam();
    test::TempFolder folder;
    const std::string path = folder.file("save.txt");
    test::writeRaw(path, "before");
    {
        SaveFile file(path, "settings");
        file.loaded(std::string("before"), std::nullopt);
        for (const std::string& text : s.later) file.writeLater(text);
        if (s.now) {
            EXPECT_TRUE(file.writeNow(s.now));
        }
    }  // closed at once, with hand-overs still waiting
    EXPECT_EQ(test::readRaw(path), s.main);
    if (s.backup) {
        EXPECT_EQ(test::readRaw(path + ".bak"), s.backup);
    } else {
        EXPECT_NE(test::readRaw(path + ".bak"), s.main) << "the backup holds an earlier version";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, SaveFileClose,
    ::testing::Values(Sequence{"OneWaiting", {"first"}, nullptr, "first", "before"},
                      // Only the newest is written, but whichever began first, the last is on disk.
                      Sequence{"SeveralWaiting", {"a", "b", "c", "d"}, nullptr, "d", nullptr},
                      Sequence{"WaitingThenNow", {"a", "b"}, "now", "now", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveFile, NothingHandedOverLeavesTheFileAlone) {
    test::TempFolder folder;
    const std::string path = folder.file("save.txt");
    test::writeRaw(path, "kept");
    { SaveFile file(path, "settings"); }
    EXPECT_EQ(test::readRaw(path), "kept");
    EXPECT_FALSE(test::exists(path + ".bak"));
}

}  // namespace
}  // namespace vz
