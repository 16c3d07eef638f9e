/*
 * Runs the soundgen tool as a separate process on small recipes written into a scratch folder,
 * then checks its exit code, what it printed and the sound files it wrote. Refused recipes are
 * judged by their message and by the absence of an output file. Effects are read back as raw WAV
 * bytes, so their silence can be checked as exact zeros; music is decoded from Ogg Vorbis, so its
 * samples are compared with tolerances. Expected positions come from durations or tempo at 44100
 * samples a second, and the length of a result is checked before stretches of it are examined.
 */
#include <cmath>
#include <cstdint>
#include <vector>

#include <vorbis/vorbisfile.h>

#include "ToolRun.h"

namespace vz::tools_test {
namespace {

using SoundgenTest = ScratchFolder;

// One row of the table below. `what` only labels a failure, and `message` is a piece of text to be
// found in the output, so it may be just the beginning of what the tool says.
struct BadRecipe {
    const char* what;
    const char* recipe;
    const char* message;  // expected after "bad.txt:"
};

TEST_F(SoundgenTest, RejectsBadRecipesNamingFileAndLine) {
    const std::vector<BadRecipe> cases = {
        {"no kind", "tone sine 100 0.1\n", "1: a recipe starts with 'effect' or 'music'"},
        {"empty", "// nothing here\n", "1: the recipe is empty"},
        {"misspelt waveform", "effect\ntone sqare 100 0.1\n", "2: unknown waveform 'sqare'"},
        {"slide without target", "effect\ntone sine 100 -> 0.1\n", "2: expected 'tone WAVE FROM -> TO SECONDS"},
        {"word for a number", "effect\ntone sine 100 0.1 volume=loud\n", "2: volume must be a number, not 'loud'"},
        {"music setting in an effect", "effect\ntone sine 100 0.1 slide=2\n", "2: unknown setting 'slide'"},
        {"with before any tone", "effect\nwith sine 100 0.1\n", "2: 'with' needs a tone above it"},
        {"peak above full scale", "effect\npeak 2\ntone sine 100 0.1\n", "2: peak must be from -40 to 0 dBFS"},
        {"effect without tones", "effect\npeak -3\n", "2: the effect has no tones"},
        {"bad note", "music\ntempo 120\ntrack a sine\n  H4 4\n", "4: bad note 'H4'"},
        {"bad length", "music\ntempo 120\ntrack a sine\n  C4 3\n", "4: bad note length '3'"},
        {"note without length", "music\ntempo 120\ntrack a sine\n  C4, D4 4\n", "4: a note is 'PITCH LENGTH'"},
        {"bar line mid-bar", "music\ntempo 120\nmeter 2\ntrack a sine\n  C4 4, D4 8 |\n",
         "5: bar line after 1.5 beats in track 'a'"},
        {"loop not whole bars", "music\ntempo 120\nmeter 2\ntrack a sine\n  C4 4, C4 4, C4 4\n",
         "4: the loop is 3 beats, not a whole number of 2-beat bars"},
        {"track that does not repeat evenly",
         "music\ntempo 120\nmeter 2\ntrack a sine\n  C4 2 | C4 2 | C4 2 |\ntrack b sine\n  C4 2 | C4 2 |\n",
         "6: track 'b' is 4 beats and does not fit a whole number of times into the 6-beat loop"},
        {"no tempo", "music\ntrack a sine\n  C4 4, C4 4, C4 4, C4 4\n", "3: the music has no 'tempo'"},
        {"notes before a track", "music\ntempo 120\n  C4 4\n", "3: expected 'tempo', 'meter', 'peak', 'track'"},
        {"only rests", "music\ntempo 120\ntrack a sine\n  - 1\n", "the recipe makes only silence"},
        {"part without a form", "music\ntempo 120\nmeter 2\npart A\ntrack a sine\n  C4 2 |\n",
         "the piece has parts but no 'form' giving their order"},
        {"form without parts", "music\ntempo 120\nmeter 2\ntrack a sine\n  C4 2 |\nform A B\n",
         "6: 'form' names parts, but the piece defines none"},
        {"form naming an unknown part",
         "music\ntempo 120\nmeter 2\npart A\ntrack a sine\n  C4 2 |\nform A C\n",
         "7: 'form' names part 'C', which the piece does not define"},
        {"part left out of the form",
         "music\ntempo 120\nmeter 2\npart A\ntrack a sine\n  C4 2 |\npart B\ntrack b sine\n  D4 2 |\nform A A\n",
         "10: part 'B' is not in the 'form'"},
        {"part defined twice", "music\ntempo 120\npart A\ntrack a sine\n  C4 1 |\npart A\n",
         "6: part 'A' is defined twice"},
        {"notes straight after a part",
         "music\ntempo 120\nmeter 2\npart A\ntrack a sine\n  C4 2 |\npart B\n  D4 2 |\nform A B\n",
         "8: notes after 'part B' need a 'track' line above them"},
        {"part track that does not fill its part",
         "music\ntempo 120\nmeter 2\npart A\ntrack a sine\n  C4 2 | C4 2 | C4 2 |\ntrack b sine\n  C4 2 | C4 2 |\n"
         "form A\n",
         "7: track 'b' is 4 beats and does not fit a whole number of times into part 'A' (6 beats)"},
        {"transposition by a fraction", "music\ntempo 120\nmeter 2\npart A\ntrack a sine\n  C4 2 |\nform A+1.5\n",
         "7: a part moves by whole semitones (-24 to 24), not 'A+1.5'"},
        {"too spiky to level", "effect\ntone square 1000 0.002\ntone sine 100 1 volume=0.0001\n",
         "at -23.0 LUFS its loudest sample would reach"},
    };
    for (const BadRecipe& bad : cases) {
        SCOPED_TRACE(bad.what);
        // Every case overwrites the same recipe and shares the same output folder, so a sound file
        // left behind by one case makes the cases after it fail too; look at the first failure.
        write("bad.txt", bad.recipe);
        ToolResult result = run(SOUNDGEN_PATH, "out", "bad.txt");
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.output.find(bad.message), std::string::npos) << result.output;
        // Position 0 means the error is the first thing printed on either stream, since the output
        // holds stdout and stderr together.
        EXPECT_EQ(result.output.find("soundgen: bad.txt"), 0u) << result.output;
        // A refused recipe must leave nothing in either place: effects go to sounds as WAV, music
        // goes to music as Ogg.
        EXPECT_FALSE(std::filesystem::exists(dir_ / "out" / "sounds" / "bad.wav"));
        EXPECT_FALSE(std::filesystem::exists(dir_ / "out" / "music" / "bad.ogg"));
    }
}

// The bytes of a WAV file, read at fixed offsets. `samples` takes for granted that the header is
// exactly 44 bytes long, which expectMonoPcmHeader checks.
struct Wav {
    std::string bytes;
    // Puts a little-endian number together from its last byte down: 44 AC 00 00 (hex) becomes
    // 0xAC44, which is 44100. The cast to an unsigned byte keeps a byte such as AC from being
    // sign-extended over the higher bits, and `at` throws when the file is too short.
    std::uint32_t field(std::size_t at, int size) const {
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i) value = value << 8 | std::uint8_t(bytes.at(at + i));
        return value;
    }
    std::vector<int> samples() const {
        std::vector<int> result;
        // The cast to 16 bits brings the sign back: FF FF is read as 65535 and becomes -1. An odd
        // byte at the end is left out.
        for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) result.push_back(std::int16_t(field(at, 2)));
        return result;
    }
};

// A file that cannot be opened gives an empty string, not an error, so callers must check the size
// or the first bytes before trusting a comparison.
std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

Wav readWav(const std::filesystem::path& path) { return {fileBytes(path)}; }

// The largest distance from zero in [from, to), cut off at the end of the samples. A stretch past
// the end gives 0, the same as silence, so check the length first.
int loudest(const std::vector<int>& samples, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to && i < samples.size(); ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

void expectMonoPcmHeader(const Wav& wav, std::size_t sampleCount) {
    // Leaves this helper early on a short file, where `substr` and `field` below would throw.
    ASSERT_GE(wav.bytes.size(), 44u);
    EXPECT_EQ(wav.bytes.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own first 8 bytes, hence 44 - 8 = 36 plus the data. For 17640
    // samples the data is 35280 bytes, this field 35316 and the whole file 35324.
    EXPECT_EQ(wav.field(4, 4), 36 + 2 * sampleCount);
    EXPECT_EQ(wav.bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(wav.field(20, 2), 1u);      // PCM
    EXPECT_EQ(wav.field(22, 2), 1u);      // mono
    EXPECT_EQ(wav.field(24, 4), 44100u);  // sample rate
    EXPECT_EQ(wav.field(28, 4), 88200u);  // bytes per second
    EXPECT_EQ(wav.field(34, 2), 16u);     // bits per sample
    EXPECT_EQ(wav.bytes.substr(36, 4), "data");
    EXPECT_EQ(wav.field(40, 4), 2 * sampleCount);
    EXPECT_EQ(wav.bytes.size(), 44 + 2 * sampleCount);
}

// A tone starts when everything before it has ended (plus its delay); 'with' starts with the tone above.
TEST_F(SoundgenTest, EffectPlacesTonesInSequenceAndLayers) {
    write("blip.txt",
          "effect\npeak -6\ntone sine 440 0.1\nwith sine 880 0.05\ntone noise 5000 0.2 delay=0.1 highpass=500\n");
    ToolResult result = run(SOUNDGEN_PATH, "out", "blip.txt");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    Wav wav = readWav(dir_ / "out" / "sounds" / "blip.wav");
    expectMonoPcmHeader(wav, 17640);  // 0.1 s + 0.1 s of delay + 0.2 s at 44100 Hz
    std::vector<int> samples = wav.samples();
    // The two sines fill samples 0 to 4410, the delay lasts until 8820 and the noise runs to
    // 17640. The silence check starts one sample after the boundary.
    EXPECT_GT(loudest(samples, 0, 4410), 1000);
    EXPECT_EQ(loudest(samples, 4411, 8820), 0);
    EXPECT_GT(loudest(samples, 8820, 17640), 1000);
    // -6 dBFS is a factor of about 0.501, so the loudest sample should be near 16422; the 2 allows
    // for rounding.
    EXPECT_NEAR(loudest(samples, 0, samples.size()), 32767 * std::pow(10.0, -6 / 20.0), 2);
    // A sound that begins or ends far from zero is heard as a click.
    EXPECT_EQ(samples.front(), 0);
    EXPECT_LT(std::abs(samples.back()), 50);
}

/// A music loop as soundgen writes it: mono Ogg Vorbis, decoded to samples in -32768..32767.
struct Loop {
    int channels = 0;
    long rate = 0;
    std::vector<int> samples;
};

// A file that cannot be opened gives a Loop with no channels and no samples. A decoding error ends
// the reading just as the end of the file does, so damage shows up only as a wrong number of
// samples, which callers must check.
Loop readOgg(const std::filesystem::path& path) {
    Loop loop;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return loop;
    loop.channels = ov_info(&file, -1)->channels;
    loop.rate = ov_info(&file, -1)->rate;
    float** pcm = nullptr;
    int section = 0;
    for (long frames; (frames = ov_read_float(&file, &pcm, 4096, &section)) > 0;)
        for (long f = 0; f < frames; ++f) loop.samples.push_back(int(std::lround(pcm[0][f] * 32767)));
    ov_clear(&file);
    return loop;
}

// Vorbis is lossy: silence decodes to near silence and a loud note stays loud.
constexpr int kQuiet = 60, kLoud = 1000;

// The loop is exactly its bars long; a one-bar track repeats under a two-bar one.
TEST_F(SoundgenTest, MusicLoopIsWholeBarsWithShortTracksRepeated) {
    // At 120 beats a minute a beat is 22050 samples and a bar 44100. The lead has two bars and the
    // drum one, so the drum is played twice.
    write("song.txt",
          "music\ntempo 120\nmeter 2\npeak -4\n"
          "track lead sine volume=0.5\n  C5 2 | - 2 |\n"
          "track drum noise decay=0.05\n  C8 8, - 8, - 4 |\n");
    ToolResult result = run(SOUNDGEN_PATH, "out", "song.txt");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "out" / "sounds" / "song.wav"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "out" / "music" / "song.wav"));
    Loop loop = readOgg(dir_ / "out" / "music" / "song.ogg");
    EXPECT_EQ(loop.channels, 1);
    EXPECT_EQ(loop.rate, 44100);
    ASSERT_EQ(loop.samples.size(), 88200u);  // 4 beats at 120 per minute, to the sample
    // The drum's eighth note lasts 11025 samples; the first half of it is searched for the hit,
    // and the silence check below starts where that note ends.
    EXPECT_GT(loudest(loop.samples, 44100, 44100 + 5512), kLoud);  // the drum again at the start of bar 2
    EXPECT_LT(loudest(loop.samples, 44100 + 11025, 88200), kQuiet);  // and nothing after it: the lead rests
    // levelled to its peak of -4 dBFS, give or take the encoder's 1 dB
    EXPECT_NEAR(20 * std::log10(loudest(loop.samples, 0, 44100) / 32767.0), -4, 1.0);
}

// A piece in parts: each part's tracks sound only where the form names it, moved by the form's
// semitones, while a track before the first part plays throughout.
TEST_F(SoundgenTest, PartsPlayInTheFormsOrder) {
    // The notes of both parts come after an eighth rest, 11025 samples, which leaves the start of
    // each bar to the tick. Part B has a second bar of rest, so the last A lands in the right
    // place only if B takes up its full two bars.
    write("suite.txt",
          "music\ntempo 120\nmeter 2\npeak -4\n"
          "track tick noise decay=0.02 volume=0.3\n  C8 8, - 8, - 4 |\n"
          "part A\ntrack a sine volume=0.6\n  - 8, A4 8, A4 4 |\n"
          "part B\ntrack b sine volume=0.6\n  - 8, E5 8, E5 4 | - 2 |\n"
          "form A B A+12\n");
    ToolResult result = run(SOUNDGEN_PATH, "out", "suite.txt");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    Loop loop = readOgg(dir_ / "out" / "music" / "suite.ogg");
    const std::size_t bar = 44100;  // 2 beats at 120 per minute
    ASSERT_EQ(loop.samples.size(), 4 * bar);  // A (1 bar), B (2 bars), A again (1 bar)
    // Where each note sounds and how fast it turns: count rising zero crossings in a stretch of it.
    auto hz = [&](std::size_t from, std::size_t to) {
        // Over 8000 samples a 440 Hz tone rises through zero about 80 times. One crossing more or
        // less shifts the result by 44100 / 8000 = 5.5 Hz, well inside the 3% (13.2 Hz) allowed
        // below.
        int rises = 0;
        for (std::size_t i = from + 1; i < to; ++i) rises += loop.samples[i - 1] < 0 && loop.samples[i] >= 0;
        return rises * 44100.0 / double(to - from);
    };
    // The quarter note fills the second half of its bar, samples 22050 to 44100. The stretch
    // measured runs from 24050 to 32050, so it stays inside the note.
    const std::size_t note = bar / 2 + 2000;  // into the long note of a bar, past its attack and the tick
    struct Case {
        const char* where;
        std::size_t from;
        double expectedHz;  // 0: silent
    } cases[] = {{"A", note, 440}, {"B", bar + note, 659.3}, {"B's second bar rests", 2 * bar + note, 0},
                 {"A an octave up", 3 * bar + note, 880}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // A rest is judged by loudness alone, because the faint noise left by the encoder also
        // crosses zero and would give a meaningless pitch.
        if (c.expectedHz == 0) {
            EXPECT_LT(loudest(loop.samples, c.from, c.from + 8000), kQuiet);
        } else {
            EXPECT_GT(loudest(loop.samples, c.from, c.from + 8000), kLoud);
            EXPECT_NEAR(hz(c.from, c.from + 8000), c.expectedHz, c.expectedHz * 0.03);
        }
    }
    for (std::size_t b = 0; b < 4; ++b) EXPECT_GT(loudest(loop.samples, b * bar, b * bar + 1500), kLoud) << "tick in bar " << b;
}

// Noise has to come out the same on every run as well. The two runs write to separate folders, so
// that each leaves its own file to compare.
TEST_F(SoundgenTest, SameRecipeGivesTheSameBytes) {
    write("hiss.txt", "effect\ntone noise 9000 0.2 lowpass=3000\nwith saw 200 -> 90 0.2 vibrato=6:0.5\n");
    ASSERT_EQ(run(SOUNDGEN_PATH, "a", "hiss.txt").exitCode, 0);
    ASSERT_EQ(run(SOUNDGEN_PATH, "b", "hiss.txt").exitCode, 0);
    std::string first = readWav(dir_ / "a" / "sounds" / "hiss.wav").bytes;
    // Two missing files would both read as empty and compare equal; more than 44 bytes proves
    // there is sound after the header. The "OggS" check below does the same job for the music.
    EXPECT_GT(first.size(), 44u);
    EXPECT_EQ(first, readWav(dir_ / "b" / "sounds" / "hiss.wav").bytes);
    write("hum.txt", "music\ntempo 120\ntrack a saw\n  C3 4, G3 4, C4 2 |\n");
    ASSERT_EQ(run(SOUNDGEN_PATH, "a", "hum.txt").exitCode, 0);
    ASSERT_EQ(run(SOUNDGEN_PATH, "b", "hum.txt").exitCode, 0);
    std::string loop = fileBytes(dir_ / "a" / "music" / "hum.ogg");
    EXPECT_EQ(loop.substr(0, 4), "OggS");
    // Ogg pages carry a stream serial number, so equal bytes also require that number to be the
    // same in both runs.
    EXPECT_EQ(loop, fileBytes(dir_ / "b" / "music" / "hum.ogg"));
}

}  // namespace
}  // namespace vz::tools_test
