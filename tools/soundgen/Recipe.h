#pragma once
// What a sound recipe (tools/sounds/NAME.txt) says, once read and checked.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;

// Every music loop is levelled to one loudness and every effect to one a little below it
// (see Loudness.h for the figure), and no sample may then go above the ceiling.
constexpr double kMusicLufs = -20;
constexpr double kEffectLufs = -23;
constexpr double kPeakCeilingDb = -1;
// Music is written as Ogg Vorbis, whose decoded peaks may overshoot the mix (by a few tenths of a
// dB in the game's loops, more on a bare square wave), so a loop is levelled against a ceiling
// this much lower and the file still keeps to the one above.
constexpr double kEncodingHeadroomDb = 0.5;

enum class Wave { Square, Triangle, Saw, Sine, Noise };

/// How one sound is voiced: waveform, loudness, envelope and colour.
struct Voice {
    Wave wave = Wave::Square;
    double volume = 1;
    double attack = 0.002;  // seconds of linear rise
    double hold = 0;        // seconds at full level after the attack
    double decay = -1;      // seconds of fall after the hold; negative: fall over the rest of the sound
    double vibratoRate = 0, vibratoDepth = 0;  // Hz, semitones
    double duty = 0.5;                         // square only: fraction of the cycle that is high
    double lowpass = 0, highpass = 0;          // cut-off Hz, 0 = off
    double slide = 0;                          // music only: semitones the pitch moves over each note
};

/// One tone of an effect: a voice gliding from one pitch to another.
struct Tone {
    Voice voice;
    double fromHz = 0, toHz = 0;
    double start = 0, seconds = 0;
};

/// One note of a track; a rest has hz == 0.
struct Note {
    double hz = 0;
    double beats = 0;
};

/// One voice of a music loop; shorter tracks repeat to fill the loop.
struct Track {
    std::string name;
    Voice voice;
    std::vector<Note> notes;
    double beats = 0;
};

enum class Kind { Effect, Music };

struct Recipe {
    std::string file;  // where it was read from, for messages
    std::string name;  // the output file's name without .wav or .ogg
    Kind kind = Kind::Effect;
    std::optional<double> peakDb;  // 'peak': the loudest sample sits here instead of the kind's loudness
    double tempo = 0;    // beats (quarter notes) per minute
    int meter = 4;       // beats per bar
    std::vector<Tone> tones;
    std::vector<Track> tracks;
    double loopBeats = 0;
};

/// A problem in a recipe, already worded as "file:line: what".
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads and checks a recipe; throws RecipeError naming the file and line.
Recipe readRecipe(const std::filesystem::path& file);

/// The recipe's samples in -1..1, scaled to its kind's loudness (or to its 'peak', if it has
/// one); throws RecipeError when the loudness would lift a sample above kPeakCeilingDb.
std::vector<float> render(const Recipe& recipe);

/// Writes 16-bit mono PCM at kSampleRate; throws std::runtime_error on failure.
void writeWav(const std::filesystem::path& file, const std::vector<float>& samples);

/// Writes mono Ogg Vorbis at kSampleRate (the music loops); throws std::runtime_error on failure.
void writeOgg(const std::filesystem::path& file, const std::vector<float>& samples);

}  // namespace soundgen
