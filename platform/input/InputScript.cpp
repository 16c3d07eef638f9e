/*
 * Reads a text script of timed input and plays it into an Input one frame at a time. Parsing has a
 * fixed order: lines become events, the events are sorted by frame, and only then do touches get
 * finger ids, because matching an up to its down depends on the final order. The sorted list is
 * what all later calls work on. A bad line ends parsing with an error that gives file, line number
 * and the quoted line.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "platform/core/NumberText.h"

namespace vz {
namespace {

// The words are views into `line` and live no longer than its text. '\r' counts as space, so lines
// ending in CR LF need no special care.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    constexpr std::string_view kSpace = " \t\r\v\f";
    size_t at = line.find_first_not_of(kSpace);
    while (at != std::string_view::npos) {
        // At the last word nothing is found and npos is cut down to the line's size; the next
        // search then starts at the end and finishes the loop.
        size_t end = std::min(line.find_first_of(kSpace, at), line.size());
        words.push_back(line.substr(at, end - at));
        at = line.find_first_not_of(kSpace, end);
    }
    return words;
}

// Once one other character is known to exist, find_last_not_of cannot fail, so the length is at
// least 1.
std::string_view trimmed(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r\v\f";
    size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// The whole word must be a number: "7.5" stops at the '.' and gives nothing.
template <typename Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number value{};
    auto [end, error] = fromChars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Infinity and NaN are refused even if they parse. A NaN is unequal to itself, so assignFingers
// could never match a finger put down there.
std::optional<float> parseCoordinate(std::string_view text) {
    float value = 0;
    auto [end, error] = fromChars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Script text as a message quotes it: trimmed, control bytes as \xNN, cut after `limit` bytes.
std::string shownLine(std::string_view line, size_t limit = 80) {
    std::string shown;
    for (char c : trimmed(line)) {
        // Tested before each character, so "..." appears only if text was really left out. An
        // escape adds four characters at once and may run a little past the limit.
        if (shown.size() >= limit) return shown + "...";
        // Where char is signed, bytes from 0x80 up are negative and would look like control bytes;
        // the cast lets UTF-8 text through unescaped.
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            shown += c;
            continue;
        }
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02X", byte);
        shown += escape;
    }
    return shown;
}

// Expects `lineText` already shortened by shownLine. A message looks like: run.txt:3: unknown key
// 'Foo' ('10 tap Foo').
[[noreturn]] void failAt(std::string_view fileName, size_t lineNumber, const std::string& lineText, const std::string& what) {
    // `what` may quote words of the line too.
    throw std::runtime_error(std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + shownLine(what, 200) + " ('" +
                             lineText + "')");
}

bool isAsciiIdentifierChar(char c, bool first) {
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    return letter || (!first && c >= '0' && c <= '9');
}

// Length of the well-formed UTF-8 sequence starting at s[at], or 0.
size_t utf8SequenceLength(std::string_view s, size_t at) {
    auto byte = static_cast<unsigned char>(s[at]);
    // The first byte tells the length: C3, which starts "é" (C3 A9), gives 2. Continuation bytes,
    // C0 and C1 (only overlong forms) and F5 upward (beyond Unicode) give 0.
    size_t length = byte >= 0xC2 && byte <= 0xDF ? 2 : byte >= 0xE0 && byte <= 0xEF ? 3 : byte >= 0xF0 && byte <= 0xF4 ? 4 : 0;
    // Has to come before the loop, which would otherwise read past the end when a sequence is cut
    // off.
    if (length == 0 || at + length > s.size()) return 0;
    for (size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(s[at + i]) & 0xC0) != 0x80) return 0;
    return length;
}

// Letters, digits and '_', not starting with a digit; non-ASCII UTF-8 letters allowed if asked.
bool isIdentifier(std::string_view s, bool allowUtf8) {
    if (s.empty()) return false;
    // Moves on by one ASCII byte or one whole UTF-8 sequence, so continuation bytes are not judged
    // on their own.
    for (size_t at = 0; at < s.size();) {
        if (static_cast<unsigned char>(s[at]) < 0x80) {
            if (!isAsciiIdentifierChar(s[at], at == 0)) return false;
            ++at;
            continue;
        }
        size_t length = allowUtf8 ? utf8SequenceLength(s, at) : 0;
        if (length == 0) return false;
        at += length;
    }
    return true;
}

// Allows exactly one dot: in "A.B.C" the part after the first dot is "B.C", which is no
// identifier. The type may hold non-ASCII letters, the operation may not.
bool isCallName(std::string_view call) {
    size_t dot = call.find('.');
    if (dot == std::string_view::npos) return false;
    return isIdentifier(call.substr(0, dot), true) && isIdentifier(call.substr(dot + 1), false);
}

}  // namespace

// Working state of one parse call. It holds views into the script text and file name, so it must
// not outlive them.
struct InputScript::Parser {
    // An event as read, with where it came from for later error messages.
    struct Read {
        Event event;
        // Marks the second half of a tap, which sortByTime puts ahead of the other events of its
        // frame.
        bool tapRelease = false;
        size_t lineNumber = 0;
        std::string_view lineText;
    };

    std::string_view fileName;
    std::vector<Read> reads;

    static Event keyEvent(Event::Kind kind, Key key) {
        Event event;
        event.kind = kind;
        event.key = key;
        return event;
    }

    // Makes a down or an up; for a move the caller replaces the kind afterwards.
    static Event touchEvent(bool down, float x, float y) {
        Event event;
        event.kind = down ? Event::Kind::TouchDown : Event::Kind::TouchUp;
        event.x = x;
        event.y = y;
        return event;
    }

    static Event callEvent(std::string_view call) {
        Event event;
        event.kind = Event::Kind::Call;
        event.call = std::string(call);
        return event;
    }

    [[noreturn]] void fail(size_t lineNumber, std::string_view lineText, const std::string& what) const {
        failAt(fileName, lineNumber, shownLine(lineText), what);
    }

    // Reads one line as frame, verb and arguments and appends its events. Empty lines and pure
    // comments add nothing, but the caller still counts them, so line numbers in errors stay
    // right.
    void parseLine(size_t lineNumber, std::string_view lineText) {
        // A '#' starts a comment anywhere, even inside a word. Without one, find gives npos and
        // the whole line is kept.
        auto words = splitWords(lineText.substr(0, lineText.find('#')));
        if (words.empty()) return;
        // Hides the member of the same name and fills in the line. It always throws, and the code
        // below relies on that when it uses a value straight after a failed check.
        auto fail = [&](const std::string& what) { this->fail(lineNumber, lineText, what); };
        auto frame = parseWhole<int64_t>(words[0]);
        // The upper bound leaves room for a tap's release on the next frame.
        if (!frame || *frame < 0 || *frame == std::numeric_limits<int64_t>::max())
            fail("bad frame number '" + std::string(words[0]) + "' (expected a whole number 0 or more)");
        if (words.size() < 2) fail("missing verb after the frame number (down, up, tap, call, touch, mouse, stick, release or touchscreen)");
        std::string_view verb = words[1];
        // Needs the size check above: with fewer than two words the start would lie past the end.
        std::vector<std::string_view> args(words.begin() + 2, words.end());
        auto expectArgs = [&](size_t count, std::string_view usage) {
            if (args.size() < count) fail("missing argument: expected '" + std::string(usage) + "'");
            if (args.size() > count)
                fail("extra argument '" + std::string(args[count]) + "': expected '" + std::string(usage) + "'");
        };
        // Stamps an event with its frame and origin and stores it. A call also keeps its own copy
        // of the quoted line, because checkCalls may report it after the script text is gone; the
        // views in Read serve only during parsing.
        auto add = [&](Event event, bool tapRelease = false) {
            event.frame = *frame + (tapRelease ? 1 : 0);
            event.lineNumber = lineNumber;
            if (event.kind == Event::Kind::Call) event.lineText = shownLine(lineText);
            reads.push_back({std::move(event), tapRelease, lineNumber, lineText});
        };

        if (verb == "down" || verb == "up" || verb == "tap") {
            expectArgs(1, std::string(verb) + " KEY");
            auto key = keyFromName(args[0]);
            if (!key) fail("unknown key '" + std::string(args[0]) + "'");
            if (verb == "up") {
                add(keyEvent(Event::Kind::KeyUp, *key));
                return;
            }
            add(keyEvent(Event::Kind::KeyDown, *key));
            // "10 tap Space" becomes a key down on frame 10 and a key up on frame 11, so the key
            // is held for one full frame.
            if (verb == "tap") add(keyEvent(Event::Kind::KeyUp, *key), true);
        } else if (verb == "call") {
            expectArgs(1, "call TYPE.OPERATION");
            if (!isCallName(args[0])) fail("bad call '" + std::string(args[0]) + "': expected TYPE.OPERATION");
            add(callEvent(args[0]));
        } else if (verb == "touch" || verb == "mouse") {
            const std::string name(verb);
            // Decided before the arguments are counted, because a move needs five and the others
            // three. "touch 1 2 move" therefore complains with the usage of a move.
            bool move = args.size() >= 3 && args[2] == "move";
            expectArgs(move ? 5 : 3, move ? name + " X Y move TO_X TO_Y" : name + " X Y down|up|move");
            auto point = [&](size_t at) {
                auto x = parseCoordinate(args[at]), y = parseCoordinate(args[at + 1]);
                if (!x || !y)
                    fail(name + " position '" + std::string(args[at]) + " " + std::string(args[at + 1]) + "' is not two numbers");
                return std::pair{*x, *y};
            };
            auto [x, y] = point(0);
            // The kind is provisional: any word but "down" gives an up here, and the branches
            // below turn it into a move or refuse the word.
            Event event = touchEvent(!move && args[2] == "down", x, y);
            event.mouse = verb == "mouse";
            if (move) {
                event.kind = Event::Kind::TouchMove;
                // x and y stay the starting point, which assignFingers needs to find the finger;
                // the target is stored separately.
                std::tie(event.toX, event.toY) = point(3);
            } else if (args[2] != "down" && args[2] != "up") {
                fail(name + " needs 'down', 'up' or 'move', not '" + std::string(args[2]) + "'");
            }
            add(std::move(event));
        } else if (verb == "stick") {
            if (args.empty()) fail("missing argument: expected 'stick X [Y]'");
            if (args.size() > 2) fail("extra argument '" + std::string(args[2]) + "': expected 'stick X [Y]'");
            Event event;
            event.kind = Event::Kind::Stick;
            for (size_t i = 0; i < args.size(); ++i) {
                auto v = parseCoordinate(args[i]);
                // Out-of-range values are an error here, whereas Input would quietly clamp them.
                if (!v || *v < -1 || *v > 1) fail("stick position '" + std::string(args[i]) + "' is not a number from -1 to 1");
                (i == 0 ? event.x : event.y) = *v;
            }
            add(std::move(event));
        } else if (verb == "release" || verb == "touchscreen") {
            expectArgs(0, verb);
            Event event;
            event.kind = verb == "release" ? Event::Kind::ReleaseAll : Event::Kind::TouchScreen;
            add(std::move(event));
        } else {
            fail("unknown verb '" + std::string(verb) + "' (down, up, tap, call, touch, mouse, stick, release or touchscreen)");
        }
    }

    // Stable, so events of one frame keep their order in the file, except that tap releases come
    // first. With "11 down Space" written above "10 tap Space", the release on frame 11 precedes
    // the new press. The other way round, setKey would ignore the press of a held key and then let
    // it go.
    void sortByTime() {
        std::stable_sort(reads.begin(), reads.end(), [](const Read& a, const Read& b) {
            if (a.event.frame != b.event.frame) return a.event.frame < b.event.frame;
            return a.tapRelease && !b.tapRelease;
        });
    }

    // Each touch-down is a new finger; a touch-up lifts the earliest finger still held at that point.
    // A move carries its finger along, so a later up or move names the point it moved to.
    void assignFingers() {
        struct Held {
            int64_t finger;
            float x, y;
        };
        std::vector<Held> held;
        // Counts up from 1 and is not reused, so it cannot meet the mouse's id of -1.
        int64_t nextFinger = 1;
        for (Read& read : reads) {
            Event& event = read.event;
            if (event.mouse) {
                event.finger = Input::kMouseFinger;  // one mouse: its ups and moves need no matching point
                continue;
            }
            if (event.kind == Event::Kind::TouchDown) {
                event.finger = nextFinger++;
                held.push_back({event.finger, event.x, event.y});
            } else if (event.kind == Event::Kind::TouchUp || event.kind == Event::Kind::TouchMove) {
                // Exact comparison works because both points come from script text: "10" and
                // "10.0" parse to the same float. With two fingers on one point, the one put down
                // first is found.
                auto match = std::find_if(held.begin(), held.end(),
                                          [&](const Held& h) { return h.x == event.x && h.y == event.y; });
                if (match == held.end())
                    fail(read.lineNumber, read.lineText,
                         event.kind == Event::Kind::TouchUp ? "touch up with no finger down at that point"
                                                            : "touch move with no finger down at that point");
                event.finger = match->finger;
                if (event.kind == Event::Kind::TouchUp)
                    held.erase(match);
                else
                    std::tie(match->x, match->y) = std::pair{event.toX, event.toY};
            }
        }
    }
};

// Runs the whole parse and hands back a script that owns its events and file name. Empty text
// gives a script without events.
InputScript InputScript::parse(std::string_view text, std::string_view fileName) {
    Parser parser{fileName, {}};
    // Editors on Windows start UTF-8 files with a byte-order mark.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // substr shortens itself for texts under three bytes, so the comparison simply fails there.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    size_t lineNumber = 0;
    // The `<=` lets a last line without a line break through. Text that ends in a break yields one
    // more empty line, which parseLine skips. At the end, start becomes size + 1 and the loop
    // stops.
    for (size_t start = 0; start <= text.size();) {
        size_t end = std::min(text.find('\n', start), text.size());
        parser.parseLine(++lineNumber, text.substr(start, end - start));
        start = end + 1;
    }
    parser.sortByTime();
    parser.assignFingers();
    InputScript script;
    script.fileName_ = std::string(fileName);
    for (auto& read : parser.reads) script.events_.push_back(std::move(read.event));
    return script;
}

// Passes type and operation of each call to `problem`, where an empty answer means the call is
// fine. Throws for the bad call that stands first in the file, not the one that would play first.
void InputScript::checkCalls(const CallCheck& problem) const {
    const Event* first = nullptr;  // events are in frame order; report the earliest line
    std::string firstWhy;
    for (const Event& event : events_) {
        if (event.kind != Event::Kind::Call || (first && first->lineNumber < event.lineNumber)) continue;
        // Parsing let through only calls with exactly one dot, so the search cannot fail.
        size_t dot = event.call.rfind('.');
        std::string why = problem(std::string_view(event.call).substr(0, dot), std::string_view(event.call).substr(dot + 1));
        if (why.empty()) continue;
        first = &event;
        firstWhy = std::move(why);
    }
    if (first) failAt(fileName_, first->lineNumber, first->lineText, firstWhy);
}

// Keeps no position between calls, so frames may be asked for in any order, and asking twice
// applies the events twice. A frame without events changes nothing.
void InputScript::applyFrame(int64_t frame, Input& input, std::vector<std::string>* calls) const {
    // The binary search relies on the order made by sortByTime.
    auto first = std::lower_bound(events_.begin(), events_.end(), frame,
                                  [](const Event& e, int64_t f) { return e.frame < f; });
    for (auto it = first; it != events_.end() && it->frame == frame; ++it) {
        switch (it->kind) {
            case Event::Kind::KeyDown: input.setKey(it->key, true); break;
            case Event::Kind::KeyUp: input.setKey(it->key, false); break;
            case Event::Kind::TouchDown: input.fingerDown(it->finger, it->x, it->y); break;
            case Event::Kind::TouchUp: input.fingerUp(it->finger); break;
            // Only the target is passed on; the starting point has done its work in assignFingers.
            case Event::Kind::TouchMove: input.fingerMove(it->finger, it->toX, it->toY); break;
            case Event::Kind::Stick: input.setGamepadStick(it->x, it->y); break;
            case Event::Kind::ReleaseAll: input.releaseAll(); break;
            case Event::Kind::TouchScreen: input.setTouchScreen(true); break;
            case Event::Kind::Call:
                // Calls are collected, not carried out, so their order among themselves is kept
                // but not their place between key and finger events. With a null list they are
                // dropped.
                if (calls) calls->push_back(it->call);
                break;
        }
    }
}

// -1 lies below every valid frame and so marks an empty script. A tap's release counts: a script
// of just "10 tap Space" gives 11.
int64_t InputScript::lastFrame() const { return events_.empty() ? -1 : events_.back().frame; }

}  // namespace vz
