#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <vector>

#include "ToolRun.h"

namespace vz::tools_test {
namespace {

using LoudnessTest = ScratchFolder;

constexpr double kMusicLufs = -20, kEffectLufs = -23, kCeilingDb = -1;  // the game's levels

/// What the loudness tool printed for one file.
struct Level {
    double lufs = 0, rms = 0, peak = 0;
};

/// The tool's table by file ("sounds/jump.wav"); lines it cannot read are left out.
std::map<std::string, Level> table(const std::string& output) {
    std::map<std::string, Level> levels;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string file, seconds, unit;
        Level level;
        if (words >> file >> seconds >> unit >> level.lufs >> level.rms >> level.peak && unit == "s")
            levels[file] = level;
    }
    return levels;
}

std::string pcm16(const std::vector<double>& samples, int rate = 22050, int bits = 16) {
    auto put = [](std::string& out, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) out += char((value >> (8 * i)) & 0xFF);
    };
    const std::uint32_t bytes = std::uint32_t(samples.size() * bits / 8);
    std::string out = "RIFF";
    put(out, 36 + bytes, 4);
    out += "WAVEfmt ";
    put(out, 16, 4), put(out, 1, 2), put(out, 1, 2), put(out, rate, 4), put(out, rate * bits / 8, 4);
    put(out, bits / 8, 2), put(out, bits, 2);
    out += "data";
    put(out, bytes, 4);
    for (double s : samples) put(out, std::uint32_t(std::int16_t(std::lround(s * 32767))), bits / 8);
    return out;
}

std::vector<double> sine(double hz, double amplitude, double seconds, double silenceAfter = 0) {
    std::vector<double> samples(std::size_t((seconds + silenceAfter) * 22050), 0.0);
    for (std::size_t i = 0; i < std::size_t(seconds * 22050); ++i)
        samples[i] = amplitude * std::sin(2 * std::numbers::pi * hz * double(i) / 22050);
    return samples;
}

// A 997 Hz sine at half scale is 6 dB under full scale and reads 3 dB lower in loudness, as a
// full-scale one reads -3 LUFS. Two seconds of silence after it are gated out of the loudness:
// only the three blocks across the tone's end count, 0.7 LU lower, while the RMS falls 4.8 dB.
TEST_F(LoudnessTest, MeasuresASineAndLeavesSilenceOutOfTheLoudness) {
    std::filesystem::create_directories(dir_ / "sounds");
    std::filesystem::create_directories(dir_ / "music");
    write("sounds/tone.wav", pcm16(sine(997, 0.5, 1.0)));
    write("sounds/pause.wav", pcm16(sine(997, 0.5, 1.0, 2.0)));
    write("music/low.wav", pcm16(sine(60, 0.5, 1.0)));
    ToolResult result = runWith(LOUDNESS_PATH, "sounds/tone.wav sounds/pause.wav music/low.wav");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    std::map<std::string, Level> levels = table(result.output);
    ASSERT_EQ(levels.size(), 3u) << result.output;
    EXPECT_NEAR(levels["sounds/tone.wav"].lufs, -9.0, 0.15);
    EXPECT_NEAR(levels["sounds/tone.wav"].rms, -9.0, 0.1);
    EXPECT_NEAR(levels["sounds/tone.wav"].peak, -6.0, 0.1);
    EXPECT_NEAR(levels["sounds/pause.wav"].lufs, -9.7, 0.15);
    EXPECT_NEAR(levels["sounds/pause.wav"].rms, -9.0 - 4.8, 0.1);
    EXPECT_LT(levels["music/low.wav"].lufs, -9.0 - 0.5) << "the weighting hears a low hum as quieter";
    EXPECT_NE(result.output.find("sounds: -9.7 to -9.0 LUFS (quietest sounds/pause.wav, loudest sounds/tone.wav)"),
              std::string::npos) << result.output;
}

TEST_F(LoudnessTest, NamesAFileItCannotReadAndMeasuresTheRest) {
    write("notes.wav", "not a sound at all");
    write("eight.wav", pcm16(sine(997, 0.5, 0.1), 22050, 8));
    write("good.wav", pcm16(sine(997, 0.5, 0.5)));
    write("words.ogg", "OggS, but only words");
    ToolResult result = runWith(LOUDNESS_PATH, "notes.wav eight.wav good.wav words.ogg");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("loudness: words.ogg: is not an Ogg Vorbis file\n"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("loudness: notes.wav: is not a RIFF/WAVE file\n"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("loudness: eight.wav: is not 16-bit PCM (format 1, 8 bits, 1 channels)\n"),
              std::string::npos) << result.output;
    EXPECT_EQ(table(result.output).count("./good.wav"), 1u) << result.output;
}

// soundgen levels what it makes by the same figure: effects of any shape and length come out at
// one loudness, music loops at one a little above it.
TEST_F(LoudnessTest, SoundgenLevelsEffectsAndMusicEachToOneLoudness) {
    write("blip.txt", "effect\ntone square 900 0.05 volume=0.2\n");
    write("wash.txt", "effect\ntone noise 8000 1.5 attack=0.3 lowpass=3000\nwith saw 80 -> 40 1.5 volume=0.9\n");
    write("sparse.txt", "music\ntempo 90\nmeter 2\ntrack bell sine decay=0.1 volume=0.3\n  C6 8, - 8, - 4 |\n");
    write("dense.txt",
          "music\ntempo 120\nmeter 2\ntrack lead saw\n  C4 8, E4 8, G4 8, C5 8 |\n"
          "track bass triangle\n  C2 4, G2 4 |\n");
    ToolResult made = run(SOUNDGEN_PATH, "out", "blip.txt wash.txt sparse.txt dense.txt");
    ASSERT_EQ(made.exitCode, 0) << made.output;
    ToolResult result =
        runWith(LOUDNESS_PATH, "out/sounds/blip.wav out/sounds/wash.wav out/music/sparse.ogg out/music/dense.ogg");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    std::map<std::string, Level> levels = table(result.output);
    for (const char* effect : {"sounds/blip.wav", "sounds/wash.wav"}) {
        EXPECT_NEAR(levels[effect].lufs, kEffectLufs, 0.2) << effect;
        EXPECT_LE(levels[effect].peak, kCeilingDb) << effect;
    }
    for (const char* loop : {"music/sparse.ogg", "music/dense.ogg"}) {
        EXPECT_NEAR(levels[loop].lufs, kMusicLufs, 0.2) << loop;
        EXPECT_LE(levels[loop].peak, kCeilingDb) << loop;
    }
}

// What the game ships is levelled: every loop at the music's loudness, every effect at the
// effects', none above the ceiling (a hand-made file that replaces one must match them too).
TEST_F(LoudnessTest, TheGamesSoundsAreLevelled) {
    const std::string content = std::string(VZ_SOURCE_DIR) + "/content/";
    ToolResult result = runWith(LOUDNESS_PATH, "'" + content + "music/'*.ogg '" + content + "sounds/'*.wav");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    std::map<std::string, Level> levels = table(result.output);
    ASSERT_GE(levels.count("music/menu.ogg"), 1u) << result.output;
    ASSERT_GE(levels.count("sounds/apito.wav"), 1u) << result.output;
    for (const auto& [file, level] : levels) {
        SCOPED_TRACE(file);
        EXPECT_NEAR(level.lufs, file.rfind("music/", 0) == 0 ? kMusicLufs : kEffectLufs, 0.3);
        EXPECT_LE(level.peak, kCeilingDb);
    }
}

}  // namespace
}  // namespace vz::tools_test
