/*
 * Feeds argument lists to parseCommandLine and checks either the whole resulting Options or the
 * exact text of the error it throws. Two parameterised suites hold the cases: good ones compare
 * all the listed option fields against defaults plus the expected changes, and bad ones compare
 * the message of a std::runtime_error. A last test checks that the help text names the options. To
 * cover a new option, add it to fieldsOf, to the cases and to the help list, since none of these
 * finds it by itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "platform/input/CommandLine.h"

namespace vz {
namespace {

// Takes the arguments by value because the parser wants writable char pointers; they point into
// this copy, which lives until the parser returns.
Options parse(std::vector<std::string> args) {
    // Stands in the program name's place at argv[0]. It has to go in before the pointers are
    // gathered, since inserting shifts the strings and can reallocate them.
    args.insert(args.begin(), "varzeon");
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    return parseCommandLine(static_cast<int>(argv.size()), argv.data());
}

// Returns a tuple of references, so the Options must outlive its use; a temporary is fine within a
// single EXPECT_EQ. A field left out here is not compared, and a wrong value in it would pass
// unnoticed.
auto fieldsOf(const Options& o) {
    return std::tie(o.headless, o.scene, o.untilScene, o.inputFile, o.saveDir, o.dumpFile, o.screenshotFile,
                    o.contentDir, o.recordFile, o.frames, o.dt, o.sets, o.seed, o.services, o.mute, o.help, o.checkContent,
                    o.fullscreen, o.touch);
}

struct GoodCase {
    std::string name;
    std::vector<std::string> args;
    Options expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// GoodCase. It makes a failure show the case's name instead of raw bytes.
void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.name; }

// Starts from the defaults, so a case states only what its arguments change and also proves that
// the other compared fields stay untouched. The plain function pointer means the lambdas passed in
// cannot capture.
Options with(void (*change)(Options&)) {
    Options o;
    change(o);
    return o;
}

class CommandLineGood : public testing::TestWithParam<GoodCase> {};

TEST_P(CommandLineGood, Parses) { EXPECT_EQ(fieldsOf(parse(GetParam().args)), fieldsOf(GetParam().expected)); }

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineGood,
    testing::Values(
        GoodCase{"Nothing", {}, Options{}},
        GoodCase{"HeadlessRun",
                 {"--headless", "--scene", "Fase 1", "--frames=600", "--dt", "0.02", "--input", "in.txt", "--dump=out.json"},
                 with([](Options& o) {
                     // The arguments mix the `--name value` and `--name=value` forms, and both
                     // must give the same kind of result. A value with a space in it, such as
                     // `Fase 1`, arrives as one argument.
                     o.headless = true;
                     o.scene = "Fase 1";
                     o.frames = 600;
                     o.dt = 0.02;
                     o.inputFile = "in.txt";
                     o.dumpFile = "out.json";
                 })},
        GoodCase{"RepeatedSetsKeepOrderAndNegatives",
                 {"--set", "coins=5", "--set=level=-2147483648", "--set", "coins=6"},
                 with([](Options& o) { o.sets = {{"coins", 5}, {"level", INT32_MIN}, {"coins", 6}}; })},
        GoodCase{"EveryOtherOption",
                 {"--until-scene=Menu", "--save-dir", "/tmp/s", "--seed", "18446744073709551615", "--services",
                  "null", "--screenshot", "last.png", "--mute", "--help", "--check-content", "--content", "alt",
                  "--frames", "0", "--record", "rec.txt", "--fullscreen", "--touch"},
                 with([](Options& o) {
                     o.untilScene = "Menu";
                     o.saveDir = "/tmp/s";
                     // The largest 64-bit unsigned value, 2^64 - 1, so parsing the seed through a
                     // signed or narrower type would fail here.
                     o.seed = 18446744073709551615ull;
                     o.services = "null";
                     o.screenshotFile = "last.png";
                     o.mute = o.help = o.checkContent = o.touch = true;
                     o.contentDir = "alt";
                     // Zero is a valid frame count, while the bad cases refuse -1.
                     o.frames = 0;
                     o.recordFile = "rec.txt";
                     o.fullscreen = true;
                 })},
        GoodCase{"LastValueWins", {"--scene", "A", "--scene=B"}, with([](Options& o) { o.scene = "B"; })}),
    [](const auto& info) { return info.param.name; });

// The message is compared in full, so rewording an error in the parser means changing the case as
// well.
struct BadCase {
    std::string name;
    std::vector<std::string> args;
    std::string message;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class CommandLineBad : public testing::TestWithParam<BadCase> {};

TEST_P(CommandLineBad, NamesTheBadArgument) {
    try {
        parse(GetParam().args);
        // Reached only when the parser accepts the bad arguments; FAIL records the failure and
        // returns from the test without throwing.
        FAIL() << "expected: " << GetParam().message;
    } catch (const std::runtime_error& error) {
        // An exception that is not a std::runtime_error passes this handler by and fails the test
        // as an uncaught one.
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

// Several cases sit just past a limit: 2147483648 is one above the largest 32-bit integer, and
// 1.0000001 barely exceeds the one second allowed. In `a=b=1` the key ends at the first equals
// sign, leaving `b=1`, which is no number. A value that looks like the next option counts as
// missing, so `--input --headless` does not read a file called `--headless`.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineBad,
    testing::Values(
        BadCase{"FramesNotNumber", {"--frames", "abc"}, "--frames: 'abc' is not a whole number ≥ 0"},
        BadCase{"FramesNegative", {"--frames=-1"}, "--frames: '-1' is not a whole number ≥ 0"},
        BadCase{"SeedNegative", {"--seed", "-3"}, "--seed: '-3' is not a whole number ≥ 0"},
        BadCase{"UnknownOption", {"--fram", "3"}, "unknown option '--fram' (see --help)"},
        BadCase{"UnknownOptionWithValue", {"--fram=3"}, "unknown option '--fram' (see --help)"},
        BadCase{"Positional", {"level1"}, "unexpected argument 'level1' (options start with --)"},
        BadCase{"SetWithoutEquals", {"--set", "x"}, "--set: 'x' is not KEY=VALUE with a 32-bit integer value"},
        BadCase{"SetEmptyValue", {"--set="}, "--set: missing value"},
        BadCase{"SetValueNotNumber", {"--set", "a=b=1"}, "--set: 'a=b=1' is not KEY=VALUE with a 32-bit integer value"},
        BadCase{"SetEmptyKey", {"--set", "=4"}, "--set: '=4' is not KEY=VALUE with a 32-bit integer value"},
        BadCase{"SetOutOfRange", {"--set", "x=2147483648"},
                "--set: 'x=2147483648' is not KEY=VALUE with a 32-bit integer value"},
        BadCase{"SetNotInteger", {"--set", "x=1.5"}, "--set: 'x=1.5' is not KEY=VALUE with a 32-bit integer value"},
        BadCase{"ServicesUnknown", {"--services", "foo"}, "--services: 'foo' is not null or local"},
        BadCase{"DtZero", {"--dt", "0"}, "--dt: must be a number above 0 and at most 1 second (got '0')"},
        BadCase{"DtNotNumber", {"--dt=fast"}, "--dt: must be a number above 0 and at most 1 second (got 'fast')"},
        BadCase{"DtInfinite", {"--dt", "inf"}, "--dt: must be a number above 0 and at most 1 second (got 'inf')"},
        BadCase{"DtHuge", {"--dt", "1e19"}, "--dt: must be a number above 0 and at most 1 second (got '1e19')"},
        BadCase{"DtJustOverASecond", {"--dt", "1.0000001"}, "--dt: must be a number above 0 and at most 1 second (got '1.0000001')"},
        BadCase{"ValueMissingAtEnd", {"--headless", "--scene"}, "--scene: missing value"},
        BadCase{"ValueIsNextOption", {"--input", "--headless"}, "--input: missing value"},
        BadCase{"EmptyValue", {"--dump="}, "--dump: missing value"},
        BadCase{"FlagGivenValue", {"--mute=yes"}, "--mute takes no value (got 'yes')"}),
    [](const auto& info) { return info.param.name; });

TEST(CommandLine, HelpNamesEveryOption) {
    const std::string help = helpText("prog");
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test.
    EXPECT_EQ(help.rfind("Usage: prog [options]\n", 0), 0u) << help;
    for (const char* option : {"--headless", "--scene", "--frames", "--until-scene", "--dt", "--input", "--save-dir",
                               "--set", "--seed", "--services", "--dump", "--screenshot", "--mute", "--help",
                               "--check-content", "--content", "--record", "--fullscreen", "--touch"})
        EXPECT_NE(help.find(std::string(option) + " "), std::string::npos) << option;
}

}  // namespace
}  // namespace vz
