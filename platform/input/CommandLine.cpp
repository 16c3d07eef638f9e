/*
 * Turns argv into an Options value with one table of rules. Each word is cut at its first '=', the
 * name is looked up in the table, a value comes from the same word or the next one, and the rule's
 * function parses and stores it. A bad argument throws at once, so a caller gets either a complete
 * Options or one message, not a half-read result. The help text is a separate literal, so a new
 * option needs a table entry and a help line.
 */
#include "platform/input/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string_view>

#include "platform/core/NumberText.h"

namespace vz {
namespace {

[[noreturn]] void fail(const std::string& message) { throw std::runtime_error(message); }

// Succeeds only if the number uses up the whole text: for "60fps" parsing stops at 'f', the end
// check fails and the result is empty.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    auto [end, error] = fromChars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Parsed as signed, so "-1" is read as a number and then refused by the range check. 0 is
// accepted. The dereference after the check relies on fail not returning.
int64_t parseFrameCount(const std::string& option, std::string_view value) {
    auto frames = parseNumber<int64_t>(value);
    if (!frames || *frames < 0) fail(option + ": '" + std::string(value) + "' is not a whole number ≥ 0");
    return *frames;
}

// Takes the full unsigned 64-bit range, more than a frame count allows. The type cannot hold a
// negative value, so there is no range check here and fromChars has to refuse a minus sign.
uint64_t parseSeed(const std::string& option, std::string_view value) {
    auto seed = parseNumber<uint64_t>(value);
    if (!seed) fail(option + ": '" + std::string(value) + "' is not a whole number ≥ 0");
    return *seed;
}

double parseDt(const std::string& option, std::string_view value) {
    // NaN compares false with both bounds, so only the isfinite test keeps it out. Exactly 1 is
    // accepted.
    auto dt = parseNumber<double>(value);
    // Longer steps are no game any more, and far longer ones overflow the clocks' conversions.
    if (!dt || !std::isfinite(*dt) || *dt <= 0 || *dt > 1)
        fail(option + ": must be a number above 0 and at most 1 second (got '" + std::string(value) + "')");
    return *dt;
}

// Cuts at the first '=', so a key cannot contain one: "coins=5" gives {"coins", 5}, while "a=b=3"
// tries to read "b=3" as the number and fails. A missing '=', an empty key and a bad number all
// leave `number` empty and share one message.
std::pair<std::string, int32_t> parseSet(const std::string& option, std::string_view value) {
    size_t equals = value.find('=');
    std::optional<int32_t> number;
    if (equals != std::string_view::npos && equals > 0) number = parseNumber<int32_t>(value.substr(equals + 1));
    if (!number) fail(option + ": '" + std::string(value) + "' is not KEY=VALUE with a 32-bit integer value");
    return {std::string(value.substr(0, equals)), *number};
}

std::string parseServices(const std::string& option, std::string_view value) {
    if (value != "null" && value != "local") fail(option + ": '" + std::string(value) + "' is not null or local");
    return std::string(value);
}

// One row of the option table. `apply` also gets the option's name, which the parsers put in front
// of their error messages.
struct OptionRule {
    std::string_view name;
    bool takesValue;
    std::function<void(Options&, const std::string& option, std::string_view value)> apply;
};

// Builds an `apply` function for a plain text option from a pointer to the field. The view is
// copied into a string, and a repeated option overwrites the earlier text.
auto setText(std::optional<std::string> Options::*field) {
    return [field](Options& o, const std::string&, std::string_view value) { o.*field = std::string(value); };
}

auto setFlag(bool Options::*field) {
    return [field](Options& o, const std::string&, std::string_view) { o.*field = true; };
}

// Built on the first call and kept until the program ends, so references to its rules stay valid.
// Names must be unique, since findRule takes the first match.
const std::vector<OptionRule>& optionRules() {
    static const std::vector<OptionRule> rules = {
        {"--headless", false, setFlag(&Options::headless)},
        {"--scene", true, setText(&Options::scene)},
        {"--frames", true, [](Options& o, const std::string& n, std::string_view v) { o.frames = parseFrameCount(n, v); }},
        {"--until-scene", true, setText(&Options::untilScene)},
        {"--dt", true, [](Options& o, const std::string& n, std::string_view v) { o.dt = parseDt(n, v); }},
        {"--input", true, setText(&Options::inputFile)},
        {"--record", true, setText(&Options::recordFile)},
        {"--save-dir", true, setText(&Options::saveDir)},
        {"--set", true, [](Options& o, const std::string& n, std::string_view v) { o.sets.push_back(parseSet(n, v)); }},
        {"--seed", true, [](Options& o, const std::string& n, std::string_view v) { o.seed = parseSeed(n, v); }},
        {"--services", true, [](Options& o, const std::string& n, std::string_view v) { o.services = parseServices(n, v); }},
        {"--dump", true, setText(&Options::dumpFile)},
        {"--screenshot", true, setText(&Options::screenshotFile)},
        {"--mute", false, setFlag(&Options::mute)},
        {"--fullscreen", false, setFlag(&Options::fullscreen)},
        {"--touch", false, setFlag(&Options::touch)},
        {"--help", false, setFlag(&Options::help)},
        {"--check-content", false, setFlag(&Options::checkContent)},
        {"--content", true, setText(&Options::contentDir)},
    };
    return rules;
}

// Names must match in full; there are no abbreviations, so "--frame" is unknown although
// "--frames" exists.
const OptionRule& findRule(std::string_view name) {
    for (const auto& rule : optionRules())
        if (rule.name == name) return rule;
    fail("unknown option '" + std::string(name) + "' (see --help)");
}

}  // namespace

Options parseCommandLine(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        // A null entry becomes an empty word, which then fails the "--" test instead of being read
        // through a null pointer.
        std::string_view word = argv[i] ? argv[i] : "";
        if (!word.starts_with("--")) fail("unexpected argument '" + std::string(word) + "' (options start with --)");
        // Without '=' this is npos, and substr(0, npos) below yields the whole word as the name.
        // "--set=coins=5" gives the name "--set" and the value "coins=5".
        size_t equals = word.find('=');
        const OptionRule& rule = findRule(word.substr(0, equals));
        const std::string name(rule.name);
        // Kept optional to tell "no value" from "empty value": "--mute=" has a value and is
        // refused for a flag. A next word starting with "--" is not taken, so "--scene --mute"
        // reports a missing value. One starting with a single dash is, so "--frames -1" reaches
        // parseFrameCount and gets its message.
        std::optional<std::string_view> value;
        if (equals != std::string_view::npos)
            value = word.substr(equals + 1);
        else if (rule.takesValue && i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--"))
            value = argv[++i];
        if (!rule.takesValue && value) fail(name + " takes no value (got '" + std::string(*value) + "')");
        if (rule.takesValue && (!value || value->empty())) fail(name + ": missing value");
        // Flags arrive here without a value; their functions ignore the empty text passed instead.
        rule.apply(options, name, value.value_or(""));
    }
    return options;
}

std::string helpText(const std::string& command) {
    return "Usage: " + command + R"( [options]
  --headless            run without a window or sound, at a fixed time step
  --scene NAME          load NAME where the start-up scene asks for its first scene
  --frames N            stop after N frames
  --until-scene NAME    stop once scene NAME has loaded
  --dt SECONDS          time step of a headless frame (default 0.016666...)
  --input FILE          play scripted input from FILE
  --record FILE         write the run's input to FILE as a script that replays it headless
  --save-dir DIR        keep saved settings and progress in DIR
  --set KEY=VALUE       write a whole-number store value before the first scene (repeatable)
  --seed N              seed the random generator with N
  --services null|local online services: none, or the local stand-in (default local)
  --dump FILE           write the final game state as JSON to FILE
  --screenshot FILE     write the last frame as PNG to FILE
  --mute                play no sound
  --fullscreen          start in a borderless fullscreen window (F11 or Alt+Enter toggles it)
  --touch               keep the on-screen thumb buttons shown (to try them with the mouse)
  --check-content       load and check all content, then exit
  --content DIR         read content from DIR instead of the default content folder
  --help                print this text and exit
Values may follow as the next argument or after '=' (--frames=600).
Exit codes: 0 normal end, 2 bad arguments, a bad input script or content that fails to load.
)";
}

}  // namespace vz
