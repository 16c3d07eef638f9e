// One game per save folder: the second game to ask for a folder learns that it is in use,
// and the folder is free again as soon as the first lets go.
#include "platform/settings/SaveFolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/platform/settings/TempFolder.h"

namespace vz {
namespace {

using Result = SaveFolderLock::Result;

TEST(SaveFolderLock, TheSecondGameFindsTheFolderInUseUntilTheFirstLetsGo) {
    test::TempFolder folder, other;
    auto first = std::make_unique<SaveFolderLock>(folder.file(""));
    ASSERT_EQ(first->result(), Result::Held) << first->problem();
    {
        SaveFolderLock second(folder.file(""));
        EXPECT_EQ(second.result(), Result::InUse);
        EXPECT_NE(second.problem().find("another game"), std::string::npos) << second.problem();
        EXPECT_EQ(SaveFolderLock(other.file("")).result(), Result::Held) << "another folder is free";
    }
    EXPECT_EQ(first->result(), Result::Held) << "the second game did not disturb the first";
    EXPECT_EQ(SaveFolderLock(folder.file("")).result(), Result::InUse);
    first.reset();
    EXPECT_EQ(SaveFolderLock(folder.file("")).result(), Result::Held);
}

TEST(SaveFolderLock, AFolderWhereNoLockCanBeMadeIsUnavailableNotInUse) {
    test::TempFolder folder;
    SaveFolderLock missing(folder.file("no-such-folder"));
    EXPECT_EQ(missing.result(), Result::Unavailable);
    EXPECT_NE(missing.problem().find("no-such-folder"), std::string::npos) << missing.problem();
    // A link planted under the lock's name is not followed.
    std::filesystem::create_symlink(folder.file("elsewhere"), folder.file(".lock"));
    EXPECT_EQ(SaveFolderLock(folder.file("")).result(), Result::Unavailable);
    EXPECT_FALSE(std::filesystem::exists(folder.file("elsewhere")));
}

}  // namespace
}  // namespace vz
