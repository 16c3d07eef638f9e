/*
 * Checks the file helpers that saving relies on, using real files in a temporary folder.
 * writeFileAtomically() must replace a file whole or leave it alone, readWholeFile() must return
 * exact bytes or nothing, and moveAside() must keep a damaged file under a free name. Failures are
 * judged by the return value together with the error text, which has to name the cause.
 */
#include "platform/settings/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/platform/settings/TempFolder.h"

namespace vz {
namespace {

using test::exists;
using test::readRaw;
using test::writeRaw;

// Gives 0 when the path cannot be examined. Comparing numbers before and after a write tells a
// replaced file from one rewritten in place.
ino_t inodeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST(AtomicFile, ReplacesContentsExactlyAndLeavesNoTemporary) {
    test::TempFolder folder;
    const std::string path = folder.file("save.txt");
    // The length is explicit because the literal holds a NUL. With the line ending and the 0xff
    // byte, it shows up any text conversion. It is also shorter than the old contents, so a
    // leftover tail would be seen.
    const std::string binary("a\0b\r\n\xff", 6);
    writeRaw(path, "old contents that are longer than the new ones");

    std::string error;
    ASSERT_TRUE(writeFileAtomically(path, binary, &error)) << error;

    EXPECT_EQ(readRaw(path), binary);
    EXPECT_EQ(readWholeFile(path), binary);
    EXPECT_FALSE(exists(path + ".tmp"));
}

// An in-place rewrite would truncate the file a reader already has open; a rename never does.
TEST(AtomicFile, ReaderOfTheOldFileSeesItWholeAfterTheReplace) {
    test::TempFolder folder;
    const std::string path = folder.file("save.txt");
    writeRaw(path, "old=1\n");
    const ino_t oldInode = inodeOf(path);
    // Opened before the replacement, so it stays on the old file. While it is open the old inode
    // cannot be reused, which keeps the inequality below reliable.
    std::ifstream reader(path, std::ios::binary);
    ASSERT_TRUE(reader);

    ASSERT_TRUE(writeFileAtomically(path, "new=2\n", nullptr));

    std::string seen((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
    EXPECT_EQ(seen, "old=1\n");
    EXPECT_NE(inodeOf(path), oldInode);
    EXPECT_EQ(readRaw(path), "new=2\n");
}

TEST(AtomicFile, FailedWriteKeepsTheOldFileAndSaysWhy) {
    test::TempFolder folder;
    const std::string path = folder.file("save.txt");
    writeRaw(path, "old=1\n");
    // A folder in the way makes the write fail even when the tests run as root, where permission
    // bits would not.
    std::filesystem::create_directory(path + ".tmp");  // the temporary cannot be created

    std::string error;
    EXPECT_FALSE(writeFileAtomically(path, "new=2\n", &error));

    EXPECT_EQ(readRaw(path), "old=1\n");
    EXPECT_NE(error.find(path + ".tmp"), std::string::npos) << error;
    // The reason must be a single line so that it fits into a one-line warning.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

TEST(AtomicFile, ReadingSomethingThatIsNotAReadableFileGivesNothing) {
    test::TempFolder folder;
    EXPECT_EQ(readWholeFile(folder.file("missing.txt")), std::nullopt);
    std::filesystem::create_directory(folder.file("folder"));
    EXPECT_EQ(readWholeFile(folder.file("folder")), std::nullopt);
    writeRaw(folder.file("empty.txt"), "");
    // An empty file gives an empty string, not nullopt, so callers can tell it from a missing one.
    EXPECT_EQ(readWholeFile(folder.file("empty.txt")), "");
}

// Endless or huge sources are refused without reading them to their end: each case returns
// at once, where reading /dev/zero whole would fill the memory.
TEST(AtomicFile, ReadsOnlyRegularFilesAndNoMoreThanTheLimit) {
    test::TempFolder folder;
    writeRaw(folder.file("ten.txt"), "0123456789");
    std::filesystem::create_symlink("/dev/zero", folder.file("settings.txt"));
    // Links are followed and judged by their target: this one is read, while the one to the device
    // is refused.
    std::filesystem::create_symlink(folder.file("ten.txt"), folder.file("link.txt"));
    struct Case {
        std::string path;
        std::size_t limit;
        std::optional<std::string> expected;
        const char* reason;  // in the error when refused
    };
    // The limit is inclusive: ten bytes pass with a limit of 10 and are refused with 9.
    const Case cases[] = {
        {"/dev/zero", kMaxReadBytes, std::nullopt, "not a regular file"},
        {folder.file("settings.txt"), kMaxReadBytes, std::nullopt, "not a regular file"},
        {folder.file("link.txt"), kMaxReadBytes, "0123456789", ""},
        {folder.file("ten.txt"), 10, "0123456789", ""},
        {folder.file("ten.txt"), 9, std::nullopt, "larger than 9 bytes"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(readWholeFile(c.path, c.limit, &error), c.expected) << c.path << " limit " << c.limit;
        // An empty reason is found at position 0 of any text, so this checks nothing for the cases
        // that succeed.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
    }
}

// A folder that cannot be reached is not a folder full of copies.
TEST(AtomicFile, MoveAsideInAFolderThatCannotBeReachedSaysSo) {
    test::TempFolder folder;
    // A link to itself can never be resolved, and the 300-character name is beyond the usual limit
    // of 255. Both fail for a reason other than a missing file.
    std::filesystem::create_symlink(folder.file("loop"), folder.file("loop"));
    const std::string longName(300, 'x');
    for (const std::string& path : {folder.file("loop") + "/save.txt", folder.file(longName) + "/save.txt"}) {
        std::string copy, error;
        EXPECT_FALSE(moveAside(path, &copy, &error));
        EXPECT_EQ(error.find("too many damaged copies"), std::string::npos) << error;
        EXPECT_NE(error.find("cannot reach"), std::string::npos) << error;
        EXPECT_NE(pathProblem(path), "") << path;
    }
    // A file that merely does not exist in a reachable folder is no problem, as on a first start.
    EXPECT_EQ(pathProblem(folder.file("missing.txt")), "");
}

TEST(AtomicFile, MoveAsideNeverReplacesAnEarlierDamagedCopy) {
    test::TempFolder folder;
    const std::string path = folder.file("save.txt");
    const std::vector<std::string> expectedCopies = {path + ".damaged", path + ".damaged.1", path + ".damaged.2"};

    for (size_t i = 0; i < expectedCopies.size(); ++i) {
        writeRaw(path, "damage " + std::to_string(i));
        std::string copy;
        ASSERT_TRUE(moveAside(path, &copy, nullptr));
        EXPECT_EQ(copy, expectedCopies[i]);
        EXPECT_FALSE(exists(path));
    }
    // Read only after the last move, so a later move that overwrote an earlier copy would be
    // caught.
    for (size_t i = 0; i < expectedCopies.size(); ++i)
        EXPECT_EQ(readRaw(expectedCopies[i]), "damage " + std::to_string(i));
}

TEST(AtomicFile, MoveAsideOfAMissingFileFailsWithAReason) {
    test::TempFolder folder;
    std::string copy = "unchanged", error;
    EXPECT_FALSE(moveAside(folder.file("missing.txt"), &copy, &error));
    // The output path is written on success only, so a caller's value survives a failure.
    EXPECT_EQ(copy, "unchanged");
    EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;
}

}  // namespace
}  // namespace vz
