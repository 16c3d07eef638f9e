// Reads sound recipes. An effect:
//
//   effect
//   tone square 300 -> 700 0.12 attack=0.005 duty=0.25     (starts when all before it have ended)
//   with sine 150 0.12 volume=0.4                            (starts together with the tone above)
//
// A music loop:
//
//   music
//   tempo 100
//   meter 2
//   track bass triangle volume=0.8 decay=0.2
//     C3 8, - 8, G2 8, C3 8 |
//
// A longer piece in parts: tracks after "part NAME" play only in that part, tracks before the
// first part play throughout, and "form A B A+2 C" gives the order (a part may come back
// transposed by a number of semitones):
//
//   part A
//   track lead square
//     C5 2 | E5 2 |
//   form A A+5 A
//
// Lines starting with "//" are comments.
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "Recipe.h"

namespace soundgen {
namespace {

namespace fs = std::filesystem;

// The position that error messages report. It keeps a reference to the path, so the path must
// outlive it. The line stays 0 until the first line is read, then counts from 1.
struct Cursor {
    const fs::path& file;
    int line = 0;
};

// Throws a RecipeError reading "FILE:LINE: what". Being [[noreturn]], it lets callers go on as if
// the test had passed: waveNamed, for one, dereferences `found` right after its check.
[[noreturn]] void fail(const Cursor& at, const std::string& what) {
    throw RecipeError(at.file.string() + ":" + std::to_string(at.line) + ": " + what);
}

// Splits at whitespace. Runs of blanks give no empty words, and a blank text gives an empty list,
// which line() and addNote() take as nothing to do.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> result;
    for (std::string word; in >> word;) result.push_back(word);
    return result;
}

// The whole text has to be used up by the conversion: "3x" converts to 3 but uses one character of
// two, so it fails.
double number(const std::string& text, const Cursor& at, const std::string& what) {
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        // stod throws on text with no number and on a value out of range such as 1e999. Zero
        // characters used then makes the length test below fail for that text.
        used = 0;
    }
    // stod also accepts "inf" and "nan", so the finite test is needed to keep them out of the
    // recipe.
    if (used != text.size() || !std::isfinite(value)) fail(at, what + " must be a number, not '" + text + "'");
    return value;
}

// Zero is refused as well as negatives, which matters where the value later divides, as the meter
// does in the bar checks.
double positive(const std::string& text, const Cursor& at, const std::string& what) {
    double value = number(text, at, what);
    if (value <= 0) fail(at, what + " must be above 0, not '" + text + "'");
    return value;
}

// Names are matched exactly, in lower case. The table is built once, on the first call.
Wave waveNamed(const std::string& name, const Cursor& at) {
    static const std::map<std::string, Wave> waves{{"square", Wave::Square},
                                                   {"triangle", Wave::Triangle},
                                                   {"saw", Wave::Saw},
                                                   {"sine", Wave::Sine},
                                                   {"noise", Wave::Noise}};
    auto found = waves.find(name);
    if (found == waves.end())
        fail(at, "unknown waveform '" + name + "' (expected square, triangle, saw, sine or noise)");
    return found->second;
}

/// Applies "key=value" settings to a voice; keys the caller handles itself go to `extra`.
void readSettings(Voice& voice, const std::vector<std::string>& settings, bool music, const Cursor& at,
                  std::map<std::string, std::string>& extra) {
    // Settings are applied in order, so a key given twice keeps its last value.
    for (const std::string& setting : settings) {
        // The split is at the first '='. A missing key ("=3") or a missing value ("volume=") is
        // refused here, before the key is looked at.
        std::size_t equals = setting.find('=');
        if (equals == std::string::npos || equals == 0 || equals + 1 == setting.size())
            fail(at, "expected key=value, not '" + setting + "'");
        std::string key = setting.substr(0, equals), value = setting.substr(equals + 1);
        // Attack and hold are clamped where the other settings are refused: attack=0 becomes 0.001
        // and hold=-1 becomes 0, while volume=0 or decay=0 is an error. Slide and vibrato depth
        // may be any finite number, negative ones included.
        if (key == "volume")
            voice.volume = positive(value, at, key);
        else if (key == "attack")
            voice.attack = std::max(0.001, number(value, at, key));
        else if (key == "hold")
            voice.hold = std::max(0.0, number(value, at, key));
        else if (key == "decay")
            voice.decay = positive(value, at, key);
        else if (key == "lowpass")
            voice.lowpass = positive(value, at, key);
        else if (key == "highpass")
            voice.highpass = positive(value, at, key);
        else if (key == "duty") {
            // Both ends are excluded: 0.25 passes, 0 and 1 do not.
            voice.duty = number(value, at, key);
            if (voice.duty <= 0 || voice.duty >= 1) fail(at, "duty must be between 0 and 1, not '" + value + "'");
        } else if (key == "vibrato") {
            // "6:0.3" splits into a rate of 6, which must be above 0, and a depth of 0.3.
            std::size_t colon = value.find(':');
            if (colon == std::string::npos)
                fail(at, "vibrato is RATE:SEMITONES, e.g. vibrato=6:0.3, not '" + value + "'");
            voice.vibratoRate = positive(value.substr(0, colon), at, "vibrato rate");
            voice.vibratoDepth = number(value.substr(colon + 1), at, "vibrato depth");
        } else if (key == "slide" && music)
            voice.slide = number(value, at, key);
        else if (key == "delay" && !music)
            extra[key] = value;
        else
            fail(at, "unknown setting '" + key +
                         "' (expected volume, attack, hold, decay, duty, vibrato, lowpass, highpass" +
                         (music ? ", slide)" : ", delay)"));
    }
}

/// "C4", "F#3", "Bb2" as a frequency in Hz.
double pitch(const std::string& name, const Cursor& at) {
    // Indexed by letter from A, but counted in semitones above C, because the octave number
    // changes at C. That is why A is 9 and B is 11.
    static const int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    // The length is tested before any character is read, here and in the next condition, so a name
    // that is too short is refused without indexing past its end.
    bool sharpOrFlat = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if ((name.size() != 2 && !sharpOrFlat) || name[0] < 'A' || name[0] > 'G' || !std::isdigit(name.back()))
        fail(at,
             "bad note '" + name + "' (expected a letter A-G, an optional # or b, and an octave 0-9, e.g. C4 or F#3)");
    // A flat or sharp may leave the 0 to 11 range, and the sum below carries it into the next
    // octave: Cb4 gives -1 and so note 59, the same as B3.
    int semitone = semitones[name[0] - 'A'] + (sharpOrFlat ? (name[1] == '#' ? 1 : -1) : 0);
    // MIDI numbering, with C4 at 60 and A4 at 69. F#3 is 12 * (3 + 1) + 6 = 54, and 440 *
    // 2^(-15/12) is about 185 Hz.
    int midi = 12 * (name.back() - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

/// "4" is a quarter note (one beat), "8" an eighth, "8." a dotted eighth.
double beatsOf(const std::string& text, const Cursor& at) {
    // The dot is taken off before the lookup and applied afterwards: "8." looks up "8" for 0.5
    // beats and returns 0.75. A beat is a quarter note whatever the meter, so "1" is 4 beats even
    // in a 3-beat bar.
    bool dotted = !text.empty() && text.back() == '.';
    std::string value = dotted ? text.substr(0, text.size() - 1) : text;
    static const std::map<std::string, double> lengths{{"1", 4},   {"2", 2},     {"4", 1},
                                                       {"8", 0.5}, {"16", 0.25}, {"32", 0.125}};
    auto found = lengths.find(value);
    if (found == lengths.end())
        fail(at, "bad note length '" + text + "' (expected 1, 2, 4, 8, 16 or 32, optionally dotted)");
    return found->second * (dotted ? 1.5 : 1);
}

// Fills the caller's Recipe in place, one line at a time. The caller sets at().line before each
// call of line(), so that errors name the right place, and calls finish() once after the last line
// for the checks that need the whole recipe. The path and the recipe are held by reference and
// must outlive the reader.
class Reader {
public:
    Reader(const fs::path& file, Recipe& recipe) : at_{file}, recipe_(recipe) {}

    void line(const std::string& text) {
        std::vector<std::string> parts = words(text);
        // Only a line whose first word begins with "//" is a comment; a "//" after other words is
        // read as part of the line.
        if (parts.empty() || parts[0].rfind("//", 0) == 0) return;
        // The first line that is neither blank nor a comment has to give the kind, since the kind
        // decides which keywords are accepted below.
        if (!kindSeen_) return readKind(parts);
        // Keywords are tried before notes. Once a music recipe has a track, a line that matches no
        // keyword is read as notes, so a misspelled "temp 100" is reported as the bad note 'temp'.
        const std::string& key = parts[0];
        if (key == "peak")
            recipe_.peakDb = readPeak(parts);
        else if (recipe_.kind == Kind::Effect && (key == "tone" || key == "with"))
            readTone(parts);
        else if (recipe_.kind == Kind::Music && key == "tempo")
            recipe_.tempo = positive(single(parts), at_, "tempo");
        else if (recipe_.kind == Kind::Music && key == "meter")
            readMeter(single(parts));
        else if (recipe_.kind == Kind::Music && key == "track")
            readTrack(parts);
        else if (recipe_.kind == Kind::Music && key == "part")
            readPart(parts);
        else if (recipe_.kind == Kind::Music && key == "form")
            readForm(parts);
        else if (recipe_.kind == Kind::Music && !recipe_.tracks.empty())
            readNotes(text);
        else if (recipe_.kind == Kind::Effect)
            fail(at_, "expected 'tone', 'with' or 'peak', not '" + key + "'");
        else
            fail(at_, "expected 'tempo', 'meter', 'peak', 'track', 'part', 'form' or notes after a track, not '" + key +
                          "'");
    }

    // Errors about something absent have no line of their own, so they are reported at the last
    // line. The music checks move the cursor to a track, part or form line when they can name one.
    void finish(int lastLine) {
        at_.line = lastLine;
        if (!kindSeen_) fail(at_, "the recipe is empty (it starts with 'effect' or 'music')");
        if (recipe_.kind == Kind::Effect && recipe_.tones.empty()) fail(at_, "the effect has no tones");
        if (recipe_.kind == Kind::Music) finishMusic();
    }

    Cursor& at() { return at_; }

private:
    // Returns a reference into `parts`, so the result is valid only as long as the caller's list.
    const std::string& single(const std::vector<std::string>& parts) const {
        if (parts.size() != 2) fail(at_, "'" + parts[0] + "' takes one value");
        return parts[1];
    }

    void readKind(const std::vector<std::string>& parts) {
        if (parts.size() != 1 || (parts[0] != "effect" && parts[0] != "music"))
            fail(at_, "a recipe starts with 'effect' or 'music', not '" + parts[0] + "'");
        recipe_.kind = parts[0] == "effect" ? Kind::Effect : Kind::Music;
        kindSeen_ = true;
    }

    double readPeak(const std::vector<std::string>& parts) {
        if (parts.size() != 2) fail(at_, "peak takes one value in dBFS, e.g. 'peak -3'");
        double db = number(parts[1], at_, "peak");
        // Both limits are allowed: 0 and -40 pass.
        if (db > 0 || db < -40) fail(at_, "peak must be from -40 to 0 dBFS, not '" + parts[1] + "'");
        return db;
    }

    // tone WAVE FROM [-> TO] SECONDS [key=value...]
    void readTone(const std::vector<std::string>& parts) {
        // The arrow as fourth word decides the layout. "tone square 300 -> 700 0.12" has its
        // settings from index 6, "tone sine 150 0.12" from index 4; in both the duration is the
        // word just before the settings.
        bool slides = parts.size() > 3 && parts[3] == "->";
        if (slides && parts.size() < 6) fail(at_, "expected '" + parts[0] + " WAVE FROM -> TO SECONDS [key=value...]'");
        std::size_t settingsAt = slides ? 6 : 4;
        if (parts.size() < settingsAt)
            fail(at_, "expected '" + parts[0] + " WAVE FROM [-> TO] SECONDS [key=value...]'");
        // Must come before the start time is worked out, which reads tones.back() for 'with'.
        if (parts[0] == "with" && recipe_.tones.empty()) fail(at_, "'with' needs a tone above it to sound with");
        Tone tone;
        tone.voice.wave = waveNamed(parts[1], at_);
        tone.fromHz = positive(parts[2], at_, "frequency");
        // Without an arrow both ends get the same frequency, so the pitch stays level.
        tone.toHz = slides ? positive(parts[4], at_, "frequency") : tone.fromHz;
        tone.seconds = positive(parts[settingsAt - 1], at_, "duration");
        if (tone.seconds > 10) fail(at_, "a tone lasts at most 10 seconds");
        std::map<std::string, std::string> extra;
        readSettings(tone.voice, {parts.begin() + settingsAt, parts.end()}, false, at_, extra);
        double delay = extra.count("delay") ? number(extra["delay"], at_, "delay") : 0;
        if (delay < 0) fail(at_, "delay cannot be negative");
        // 'with' takes the start of the tone just above, including that tone's delay; 'tone' waits
        // for the latest end so far. After a 0.12 s tone at 0 and a 'with' of 0.3 s, the next
        // 'tone' starts at 0.3. The new tone is added only afterwards, so it does not count
        // towards its own start.
        tone.start = (parts[0] == "with" ? recipe_.tones.back().start : everythingEnds()) + delay;
        recipe_.tones.push_back(tone);
    }

    // Takes the maximum over the whole list because the last tone need not be the last to end.
    // With no tones it gives 0, the start of the first one.
    double everythingEnds() const {
        double end = 0;
        for (const Tone& tone : recipe_.tones) end = std::max(end, tone.start + tone.seconds);
        return end;
    }

    void readMeter(const std::string& text) {
        double beats = positive(text, at_, "meter");
        // A fraction such as 2.5 is refused, and so is 0.5, whose floor is 0. The meter stored
        // here is thus from 1 to 16 and can be divided by. Bar lines are checked against the meter
        // in force when they are read, so it belongs above the notes.
        if (beats != std::floor(beats) || beats > 16)
            fail(at_, "meter is a whole number of beats per bar (1-16), not '" + text + "'");
        recipe_.meter = int(beats);
    }

    // track NAME WAVE [key=value...]
    void readTrack(const std::vector<std::string>& parts) {
        if (parts.size() < 3) fail(at_, "expected 'track NAME WAVE [key=value...]'");
        Track track;
        track.name = parts[1];
        track.voice.wave = waveNamed(parts[2], at_);
        // Stays empty: the one key passed back this way is "delay", which readSettings refuses for
        // music.
        std::map<std::string, std::string> unused;
        readSettings(track.voice, {parts.begin() + 3, parts.end()}, true, at_, unused);
        recipe_.tracks.push_back(track);
        // Both lists grow together with recipe_.tracks, so index i means the same track in all
        // three.
        trackLines_.push_back(at_.line);
        // The index of the latest part: -1 before the first 'part' line, 0 after it, 1 after the
        // second.
        trackParts_.push_back(int(parts_.size()) - 1);
    }

    // part NAME: the tracks below it play only where the form names it
    void readPart(const std::vector<std::string>& parts) {
        const std::string& name = single(parts);
        // formOrder() looks parts up by name and stops at the first match, so a second part of the
        // same name could not be reached.
        for (const Part& part : parts_)
            if (part.name == name) fail(at_, "part '" + name + "' is defined twice");
        parts_.push_back({name, at_.line});
    }

    // form A B A+2: the parts in order, each optionally moved by a number of semitones
    void readForm(const std::vector<std::string>& parts) {
        if (parts.size() < 2) fail(at_, "expected 'form PART [PART...]', e.g. 'form A B A+2'");
        // A filled form_ is also the sign that a 'form' line was seen. The names are not looked up
        // until finish(), so the form may stand above the parts it names.
        if (!form_.empty()) fail(at_, "the piece has a second 'form'");
        formLine_ = at_.line;
        for (std::size_t i = 1; i < parts.size(); ++i) {
            // "A+2" splits into the part "A" and "+2", sign included, which reads as 2. With no
            // sign the whole word is the name and the shift stays 0.
            std::size_t sign = parts[i].find_first_of("+-");
            Slot slot{parts[i].substr(0, sign), 0};
            if (sign != std::string::npos) {
                double semitones = number(parts[i].substr(sign), at_, "a part's transposition");
                if (semitones != std::floor(semitones) || std::abs(semitones) > 24)
                    fail(at_, "a part moves by whole semitones (-24 to 24), not '" + parts[i] + "'");
                slot.semitones = int(semitones);
            }
            form_.push_back(slot);
        }
    }

    // "C4 8, E4 8 | G4 4, - 4 |": notes split by commas, '|' marks the end of a bar.
    void readNotes(const std::string& text) {
        // After a new 'part' line the last track still belongs to an earlier part, and the notes
        // would be added to it. line() calls this only when a track exists, so back() has an
        // element.
        if (trackParts_.back() != int(parts_.size()) - 1)
            fail(at_, "notes after 'part " + parts_.back().name + "' need a 'track' line above them");
        Track& track = recipe_.tracks.back();
        std::string item;
        // The added comma closes the last note of the line. Notes and beats build up in the track,
        // so a bar may run over several lines.
        for (char c : text + ",") {
            if (c != ',' && c != '|') {
                item += c;
                continue;
            }
            // The note has to be added before the bar line is checked, because a '|' closes the
            // note in front of it and that note counts towards the bar.
            addNote(track, words(item));
            item.clear();
            if (c == '|') checkBarLine(track);
        }
    }

    void addNote(Track& track, const std::vector<std::string>& parts) {
        // Empty items come from a '|' at the end of a line or from doubled separators, and are
        // skipped.
        if (parts.empty()) return;
        if (parts.size() != 2)
            fail(at_, "a note is 'PITCH LENGTH' or '- LENGTH' (e.g. 'C4 8'), not '" + parts[0] + "...'");
        // A rest is a note of 0 Hz that still takes up its beats.
        Note note{parts[0] == "-" ? 0.0 : pitch(parts[0], at_), beatsOf(parts[1], at_)};
        track.notes.push_back(note);
        track.beats += note.beats;
    }

    // Counts from the start of the track, not from the previous bar line. In a meter of 2, four
    // eighths make 2 beats and 1 bar, which passes; three make 1.5 beats and 0.75 of a bar, which
    // fails.
    void checkBarLine(const Track& track) const {
        double bars = track.beats / recipe_.meter;
        if (std::abs(bars - std::round(bars)) > 1e-9) {
            std::ostringstream what;
            what << "bar line after " << track.beats << " beats in track '" << track.name << "', not a whole number of "
                 << recipe_.meter << "-beat bars";
            fail(at_, what.str());
        }
    }

    void finishMusic() {
        if (recipe_.tempo <= 0) fail(at_, "the music has no 'tempo'");
        if (recipe_.tracks.empty()) fail(at_, "the music has no tracks");
        // The parts must be laid out first, because that replaces the beats of their tracks, from
        // which the loop length is then taken.
        if (!parts_.empty() || !form_.empty()) arrangeParts();
        // The longest track sets the loop; the shorter ones are then checked to repeat evenly
        // within it.
        for (const Track& track : recipe_.tracks) recipe_.loopBeats = std::max(recipe_.loopBeats, track.beats);
        for (std::size_t i = 0; i < recipe_.tracks.size(); ++i) checkTrackFits(recipe_.tracks[i], trackLines_[i]);
    }

    // Lays each part's tracks out along the form: the part's notes (repeated to fill the part)
    // where the form names it, moved by its semitones, and rests everywhere else.
    void arrangeParts() {
        if (form_.empty()) fail(at_, "the piece has parts but no 'form' giving their order");
        if (parts_.empty()) {
            at_.line = formLine_;
            fail(at_, "'form' names parts, but the piece defines none (each starts with 'part NAME')");
        }
        // A part is as long as its longest track. Tracks that play throughout have index -1 and
        // take no part in this.
        std::vector<double> lengths(parts_.size(), 0);
        for (std::size_t i = 0; i < recipe_.tracks.size(); ++i)
            if (trackParts_[i] >= 0) lengths[trackParts_[i]] = std::max(lengths[trackParts_[i]], recipe_.tracks[i].beats);
        for (std::size_t p = 0; p < parts_.size(); ++p) checkPart(p, lengths[p]);
        // Entry n of this list belongs to form_[n], so one slot number finds both the part and its
        // transposition.
        std::vector<std::size_t> order = formOrder();
        for (std::size_t i = 0; i < recipe_.tracks.size(); ++i) {
            // Tracks that play throughout keep their notes as written, and checkTrackFits() later
            // tests them against the whole loop.
            if (trackParts_[i] < 0) continue;
            Track& track = recipe_.tracks[i];
            std::vector<Note> laidOut;
            for (std::size_t slot = 0; slot < order.size(); ++slot) {
                const double length = lengths[order[slot]];
                // One rest as long as the slot keeps this track in step while another part plays.
                if (int(order[slot]) != trackParts_[i]) {
                    laidOut.push_back({0, length});
                    continue;
                }
                // Twelve semitones double the frequency, so "A+2" multiplies it by about 1.122.
                // Noise is left as it is, and rests stay at 0 Hz under any factor.
                const double shift = track.voice.wave == Wave::Noise ? 1 : std::pow(2.0, form_[slot].semitones / 12.0);
                // A 4-beat track in an 8-beat part is written out twice. Rounding rather than
                // truncating keeps a quotient a hair under 2 from losing a repeat.
                for (int r = 0; r < int(std::lround(length / track.beats)); ++r)
                    for (const Note& note : track.notes) laidOut.push_back({note.hz * shift, note.beats});
            }
            // Replaced only after the last slot, since each slot that names the part copies from
            // the original notes. The beats then add up to the whole form: with A of 8 and B of 16
            // beats, "A B A" gives 32.
            track.notes = laidOut;
            track.beats = 0;
            for (const Note& note : laidOut) track.beats += note.beats;
        }
    }

    // Moves the cursor to the part's own line, then to the track's line if that track does not
    // fit, so the message points at what has to be edited.
    void checkPart(std::size_t p, double length) {
        at_.line = parts_[p].line;
        if (length <= 0) fail(at_, "part '" + parts_[p].name + "' has no tracks");
        for (std::size_t i = 0; i < recipe_.tracks.size(); ++i) {
            if (trackParts_[i] != int(p)) continue;
            double repeats = length / recipe_.tracks[i].beats;
            if (std::abs(repeats - std::round(repeats)) > 1e-9) {
                at_.line = trackLines_[i];
                std::ostringstream what;
                what << "track '" << recipe_.tracks[i].name << "' is " << recipe_.tracks[i].beats
                     << " beats and does not fit a whole number of times into part '" << parts_[p].name << "' ("
                     << length << " beats)";
                fail(at_, what.str());
            }
        }
    }

    // Turns the part names of the form into indexes into parts_, in playing order, with repeats
    // kept.
    std::vector<std::size_t> formOrder() {
        at_.line = formLine_;
        std::vector<std::size_t> order;
        std::vector<bool> used(parts_.size(), false);
        for (const Slot& slot : form_) {
            std::size_t p = 0;
            while (p < parts_.size() && parts_[p].name != slot.part) ++p;
            if (p == parts_.size()) fail(at_, "'form' names part '" + slot.part + "', which the piece does not define");
            used[p] = true;
            order.push_back(p);
        }
        // A part the form leaves out would be laid out as nothing but rests, so it is refused.
        for (std::size_t p = 0; p < parts_.size(); ++p)
            if (!used[p]) fail(at_, "part '" + parts_[p].name + "' is not in the 'form'");
        return order;
    }

    // Whole bars keep the loop seamless; shorter tracks must repeat a whole number of times.
    void checkTrackFits(const Track& track, int line) {
        at_.line = line;
        std::ostringstream what;
        // Comes before the divisions, since the track's beats are a divisor below.
        if (track.beats <= 0) fail(at_, "track '" + track.name + "' has no notes");
        double repeats = recipe_.loopBeats / track.beats;
        // Depends on the loop alone, so an uneven loop is reported at the first track's line,
        // whichever track made it that long. With a meter of 2, an 8-beat loop is 4 bars; a 2-beat
        // track then repeats 4 times, while a 3-beat one is refused.
        double bars = recipe_.loopBeats / recipe_.meter;
        if (std::abs(bars - std::round(bars)) > 1e-9) {
            what << "the loop is " << recipe_.loopBeats << " beats, not a whole number of " << recipe_.meter
                 << "-beat bars";
            fail(at_, what.str());
        }
        if (std::abs(repeats - std::round(repeats)) > 1e-9) {
            what << "track '" << track.name << "' is " << track.beats
                 << " beats and does not fit a whole number of times "
                 << "into the " << recipe_.loopBeats << "-beat loop";
            fail(at_, what.str());
        }
    }

    struct Part {
        std::string name;
        int line = 0;
    };
    struct Slot {
        std::string part;
        int semitones = 0;
    };

    Cursor at_;
    Recipe& recipe_;
    bool kindSeen_ = false;
    // The line each track was declared on, by the same index as recipe_.tracks, for errors found
    // only after reading.
    std::vector<int> trackLines_;
    std::vector<int> trackParts_;  // the part each track belongs to, -1 for one that plays throughout
    std::vector<Part> parts_;
    std::vector<Slot> form_;
    int formLine_ = 0;
};

}  // namespace

// Returns a recipe only when each line and the final checks have passed; the first problem ends
// the reading with a RecipeError.
Recipe readRecipe(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw RecipeError(file.string() + ": cannot open the file");
    Recipe recipe;
    recipe.file = file.string();
    // The file name without folder or extension: "sounds/jump.txt" gives "jump".
    recipe.name = file.stem().string();
    Reader reader(file, recipe);
    int lineNumber = 0;
    for (std::string text; std::getline(in, text);) {
        // Set before the line is read, as errors take their position from it. Blank and comment
        // lines are counted too, so the numbers match an editor's.
        reader.at().line = ++lineNumber;
        reader.line(text);
    }
    reader.finish(lineNumber);
    return recipe;
}

}  // namespace soundgen
