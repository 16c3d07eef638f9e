/*
 * Loads settings files in many states, from damaged to merely odd, and checks what the store
 * keeps, what it prints on stderr and what is left on disk. The tests put raw bytes into a
 * temporary folder, build a SettingsStore on that path and capture stderr around load(). One
 * parameterised suite demands that a bad line costs only itself: the original moves to ".damaged"
 * and the good lines are written back. The other demands that unusual but valid text loads with no
 * warning and no copy. Single tests add repeated damage, shapeless bytes and a folder under the
 * file's name.
 */
#include <gtest/gtest.h>

#include "platform/settings/SettingsStore.h"
#include "tests/platform/settings/TempFolder.h"

namespace vz {
namespace {

using test::readRaw;
using test::writeRaw;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// The line is a std::string rather than a C string because one case carries a zero byte inside it.
struct DamageCase {
    const char* name;
    std::string badLine;
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the struct's raw bytes.
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

class SettingsDamage : public testing::TestWithParam<DamageCase> {
protected:
    // Must stay declared before path, whose initialiser calls folder.file(): members are
    // initialised in declaration order.
    test::TempFolder folder;
    const std::string path = folder.file("settings.txt");
};

TEST_P(SettingsDamage, KeepsGoodLinesMovesTheFileAsideWritesThemBackAndWarnsOnce) {
    // The bad line sits between two good ones, so "last" survives only if reading goes on after
    // the damage.
    const std::string original = "first=1\n" + GetParam().badLine + "\nlast=-2\n";
    writeRaw(path, original);

    SettingsStore store(path);
    CaptureStderr();
    store.load();
    const std::string warning = GetCapturedStderr();

    const std::map<std::string, int32_t> good = {{"first", 1}, {"last", -2}};
    EXPECT_EQ(store.values(), good);
    EXPECT_EQ(test::countLines(warning), 1) << warning;
    // The space after the path matters: the name of the moved copy also begins with the path, so a
    // plain search would be satisfied by that alone.
    EXPECT_NE(warning.find(path + " "), std::string::npos) << warning;
    EXPECT_NE(warning.find("line 2"), std::string::npos) << warning;
    EXPECT_NE(warning.find(path + ".damaged"), std::string::npos) << warning;
    EXPECT_EQ(readRaw(path + ".damaged"), original);
    // The good values are written back at once, before anything can crash.
    EXPECT_EQ(readRaw(path), "first=1\nlast=-2\n");
    EXPECT_FALSE(store.dirty());

    // A second load of the rewritten file must be silent, so the player is warned once per damage
    // and not at every start.
    SettingsStore reopened(path);
    CaptureStderr();
    reopened.load();
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_EQ(reopened.values(), good);
}

// Most cases sit just past a limit: 2147483648 is one above the int32_t maximum, and the bytes f4
// 90 80 80 would be U+110000. The zero-byte case passes its length, 9, because a C string would
// end after "vol". The byte-order mark is a separate literal because "a" is a hex digit and would
// be swallowed by the escape before it.
INSTANTIATE_TEST_SUITE_P(EachKindOfBadLine, SettingsDamage,
                         testing::Values(DamageCase{"NoEqualsSign", "volume"},
                                         DamageCase{"EmptyKey", "=5"},
                                         DamageCase{"EmptyValue", "volume="},
                                         DamageCase{"NotANumber", "volume=loud"},
                                         DamageCase{"TrailingJunk", "volume=5x"},
                                         DamageCase{"SpaceBeforeValue", "volume= 5"},
                                         DamageCase{"Fraction", "volume=2.5"},
                                         DamageCase{"AboveInt32", "volume=2147483648"},
                                         DamageCase{"BelowInt32", "volume=-2147483649"},
                                         DamageCase{"NulByte", std::string("vol\0ume=5", 9)},
                                         DamageCase{"ControlCharacter", "vol\x01ume=5"},
                                         DamageCase{"InvalidUtf8", "volume\xff=5"},
                                         DamageCase{"CutOffUtf8", "caf\xc3=5"},
                                         DamageCase{"Surrogate", "vol\xed\xa0\x80ume=5"},
                                         DamageCase{"OverlongThreeBytes", "vol\xe0\x80\x80ume=5"},
                                         DamageCase{"OverlongFourBytes", "vol\xf0\x80\x80\x80ume=5"},
                                         DamageCase{"AboveU10FFFF", "vol\xf4\x90\x80\x80ume=5"},
                                         DamageCase{"TabInKey", "vol\tume=5"},
                                         // Written first in the file, its mark would be skipped on reading.
                                         DamageCase{"KeyStartingWithAByteOrderMark", "\xef\xbb\xbf" "aaa=5"},
                                         // The store refuses to write these, so the file cannot hold them.
                                         DamageCase{"KeyWithEquals", "a=b=3"},
                                         DamageCase{"RepeatedKeyKeepsTheFirst", "first=9"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReadableCase {
    const char* name;
    std::string text;
    std::map<std::string, int32_t> values;
};
void PrintTo(const ReadableCase& c, std::ostream* out) { *out << c.name; }

class SettingsReadable : public testing::TestWithParam<ReadableCase> {
protected:
    test::TempFolder folder;
    const std::string path = folder.file("settings.txt");
};

TEST_P(SettingsReadable, LoadsQuietlyAndLeavesTheFileAlone) {
    writeRaw(path, GetParam().text);
    SettingsStore store(path);
    CaptureStderr();
    store.load();
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_EQ(store.values(), GetParam().values);
    // A clean store has nothing to flush, so the file keeps its own line ends, blank lines and
    // byte-order mark.
    EXPECT_FALSE(store.dirty());
    EXPECT_FALSE(test::exists(path + ".damaged"));
}

// The last key of TextOfEveryLength, f4 8f bf bf, is U+10FFFF, the highest code point there is and
// the direct neighbour of the first one the damage cases reject.
INSTANTIATE_TEST_SUITE_P(
    UnusualButValid, SettingsReadable,
    testing::Values(ReadableCase{"WindowsLineEnds", "a=1\r\nb=2\r\n", {{"a", 1}, {"b", 2}}},
                    ReadableCase{"BlankLines", "\na=1\n\n\nb=2\n", {{"a", 1}, {"b", 2}}},
                    ReadableCase{"NoFinalLineBreak", "a=1\nb=2", {{"a", 1}, {"b", 2}}},
                    ReadableCase{"EmptyFile", "", {}},
                    // A byte-order mark at the start is skipped: the first key is still "trofeu".
                    ReadableCase{"ByteOrderMark", "\xef\xbb\xbftrofeu=52\nfases=3\n", {{"fases", 3}, {"trofeu", 52}}},
                    ReadableCase{"TextOfEveryLength", "Mil trof\xc3\xa9us=3\n\xe2\x82\xac=4\n\xf0\x9f\x8f\x86=5\n\xf4\x8f\xbf\xbf=6\n",
                                 {{"Mil trof\xc3\xa9us", 3}, {"\xe2\x82\xac", 4}, {"\xf0\x9f\x8f\x86", 5}, {"\xf4\x8f\xbf\xbf", 6}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Three rounds damage the same path, and no copy may replace an earlier one: round 0 ends in
// ".damaged", round 1 in ".damaged.1" and round 2 in ".damaged.2". The round number in both lines
// shows which copy is which.
TEST(SettingsDamageRepeated, EachDamagedCopyIsKeptSeparately) {
    test::TempFolder folder;
    const std::string path = folder.file("settings.txt");
    for (int round = 0; round < 3; ++round) {
        writeRaw(path, "good=" + std::to_string(round) + "\nbad line " + std::to_string(round) + "\n");
        SettingsStore store(path);
        CaptureStderr();
        store.load();
        // The text is not needed, but the capture has to be ended: GoogleTest allows only one
        // stderr capture at a time, and the next round starts another.
        GetCapturedStderr();
        EXPECT_EQ(store.getInt("good"), round);
    }
    EXPECT_EQ(readRaw(path + ".damaged"), "good=0\nbad line 0\n");
    EXPECT_EQ(readRaw(path + ".damaged.1"), "good=1\nbad line 1\n");
    EXPECT_EQ(readRaw(path + ".damaged.2"), "good=2\nbad line 2\n");
}

TEST(SettingsDamageBinary, GarbageFileKeepsNothingButNeverCrashes) {
    test::TempFolder folder;
    const std::string path = folder.file("settings.txt");
    std::string garbage;
    // 131 is odd, so the sequence 7, 138, 13 and so on passes through all 256 byte values before
    // repeating; 512 steps give each value twice. That includes line feeds, so there are several
    // bad lines but still one warning.
    for (int i = 0; i < 512; ++i) garbage += static_cast<char>((i * 131 + 7) % 256);
    writeRaw(path, garbage);

    SettingsStore store(path);
    CaptureStderr();
    store.load();
    const std::string warning = GetCapturedStderr();
    EXPECT_EQ(test::countLines(warning), 1) << warning;
    EXPECT_TRUE(store.values().empty());
    EXPECT_EQ(readRaw(path + ".damaged"), garbage);
}

TEST(SettingsUnreadable, AFolderInThePlaceOfTheFileIsMovedAside) {
    test::TempFolder folder;
    const std::string path = folder.file("settings.txt");
    std::filesystem::create_directory(path);

    SettingsStore store(path);
    CaptureStderr();
    store.load();
    const std::string warning = GetCapturedStderr();
    EXPECT_EQ(test::countLines(warning), 1) << warning;
    EXPECT_TRUE(std::filesystem::is_directory(path + ".damaged"));

    // With the folder out of the way the name is free again, so the store must be able to save as
    // usual.
    store.setInt("volume", 2);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(readRaw(path), "volume=2\n");
}

}  // namespace
}  // namespace vz
