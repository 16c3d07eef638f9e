// loudness: prints how loud each sound file is, so the music and the effects can be kept at
// one level.
//
//   loudness FILE.wav|FILE.ogg...
//
// One line per file: its folder (music or sounds), length, loudness (K-weighted and gated, in
// LUFS), plain RMS and peak (dBFS); then the quietest and loudest of each folder. Files must be
// 16-bit PCM WAV or Ogg Vorbis; several channels are averaged. A file that cannot be read is named with what is
// wrong, the others are still measured, and the exit code is 1.
#include <cstdint>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <vorbis/vorbisfile.h>

#include "../soundgen/Loudness.h"

namespace {

// What both readers return: one channel, already averaged, with full scale at 1.0 whatever the
// file's format.
struct Sound {
    int rate = 0;
    std::vector<double> samples;
};

// Reads a little-endian number: 22 56 00 00 (hex) gives 0x5622, which is 22050. It throws instead
// of reading past the end, and main puts the file's name before the text.
std::uint32_t field(const std::string& bytes, std::size_t at, int size) {
    if (at + size > bytes.size()) throw std::runtime_error("ends inside a header");
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | std::uint8_t(bytes[at + i]);
    return value;
}

Sound readWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot be opened");
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string bytes = buffer.str();
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        throw std::runtime_error("is not a RIFF/WAVE file");
    int channels = 0, bits = 0, format = 0;
    Sound sound;
    // Walks the chunks after the 12-byte RIFF head. Each has a 4-byte name and a 4-byte size
    // before its body; unknown ones are skipped, and the first 'data' chunk ends the search.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = field(bytes, at + 4, 4), body = at + 8;
        // Must come before the body is used: a file cut off in the middle of its sound is refused,
        // not measured as a shorter one.
        if (body + size > bytes.size()) throw std::runtime_error("chunk '" + id + "' runs past the end of the file");
        if (id == "fmt ") {
            format = int(field(bytes, body, 2)), channels = int(field(bytes, body + 2, 2));
            sound.rate = int(field(bytes, body + 4, 4)), bits = int(field(bytes, body + 14, 2));
        } else if (id == "data") {
            // Checked here and not at 'fmt ', so that a 'data' chunk with no 'fmt ' before it
            // fails too, its values still being 0. The divisions by the channel count below and by
            // the rate in main rely on this check.
            if (format != 1 || bits != 16 || channels < 1 || sound.rate <= 0)
                throw std::runtime_error("is not 16-bit PCM (format " + std::to_string(format) + ", " +
                                         std::to_string(bits) + " bits, " + std::to_string(channels) + " channels)");
            // Rounds down, so an incomplete last frame is dropped: 10 bytes of stereo hold 2
            // frames of 4 bytes.
            const std::size_t frames = size / (2 * std::size_t(channels));
            for (std::size_t f = 0; f < frames; ++f) {
                double sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += std::int16_t(field(bytes, body + 2 * (f * channels + c), 2)) / 32768.0;
                sound.samples.push_back(sum / channels);
            }
            return sound;
        }
        // RIFF pads a chunk of odd size with one byte that its size does not count: after a 5-byte
        // body the next chunk starts 6 bytes on.
        at = body + size + (size & 1);
    }
    throw std::runtime_error("has no 'data' chunk after its 'fmt ' chunk");
}

// Decodes the whole file into averaged samples. Vorbis hands over one array per channel, already
// scaled to about -1..1, so unlike the WAV reader this needs no division by full scale.
Sound readOgg(const std::string& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) throw std::runtime_error("is not an Ogg Vorbis file");
    const vorbis_info* info = ov_info(&file, -1);
    Sound sound;
    sound.rate = int(info->rate);
    const int channels = info->channels;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames < 0) {
            // The decoder's state is a plain C struct that nothing frees on its own, so it must be
            // cleared before the throw as well as at the normal end.
            ov_clear(&file);
            throw std::runtime_error("is damaged (Vorbis error " + std::to_string(frames) + ")");
        }
        if (frames == 0) break;
        for (long f = 0; f < frames; ++f) {
            double sum = 0;
            for (int c = 0; c < channels; ++c) sum += pcm[c][f];
            sound.samples.push_back(sum / channels);
        }
    }
    ov_clear(&file);
    return sound;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Only the last folder counts: "out/sounds/blip.wav" gives "sounds", and a bare "blip.wav" gives
// ".". Files from different trees whose last folder has the same name therefore share one range in
// the summary.
std::string folderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    std::size_t before = path.find_last_of('/', slash - 1);
    return path.substr(before == std::string::npos ? 0 : before + 1, slash - (before == std::string::npos ? 0 : before + 1));
}

// The short name used in the table and the summary; a bare "good.wav" becomes "./good.wav".
std::string nameOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return folderOf(path) + "/" + path.substr(slash == std::string::npos ? 0 : slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: loudness FILE.wav|FILE.ogg...\n";
        return 2;
    }
    struct Range {
        // Starts upside down, so the first file measured in a folder sets both ends.
        double low = 1e9, high = -1e9;
        std::string quietest, loudest;
    };
    std::map<std::string, Range> ranges;
    int failures = 0;
    std::cout << std::left << std::setw(28) << "file" << std::right << std::setw(9) << "length" << std::setw(8)
              << "LUFS" << std::setw(8) << "RMS" << std::setw(8) << "peak" << "\n"
              << std::fixed << std::setprecision(1);
    for (int i = 1; i < argc; ++i) {
        // The try sits inside the loop so that one bad file is reported and counted while the rest
        // are still measured.
        try {
            Sound sound = endsWith(argv[i], ".ogg") ? readOgg(argv[i]) : readWav(argv[i]);
            soundgen::Loudness level = soundgen::measureLoudness(sound.samples, sound.rate);
            // Built apart so that the number and its " s" fill one column together, and so that
            // its two decimals do not change the one decimal set on std::cout.
            std::ostringstream length;
            length << std::fixed << std::setprecision(2) << double(sound.samples.size()) / sound.rate << " s";
            std::cout << std::left << std::setw(28) << nameOf(argv[i]) << std::right << std::setw(9) << length.str()
                      << std::setw(8) << level.lufs << std::setw(8) << level.rmsDb << std::setw(8) << level.peakDb << "\n";
            // Reached only once the file has been measured, so a folder whose files all failed
            // gets no summary line.
            Range& range = ranges[folderOf(argv[i])];
            if (level.lufs < range.low) range.low = level.lufs, range.quietest = nameOf(argv[i]);
            if (level.lufs > range.high) range.high = level.lufs, range.loudest = nameOf(argv[i]);
        } catch (const std::exception& error) {
            std::cerr << "loudness: " << argv[i] << ": " << error.what() << "\n";
            ++failures;
        }
    }
    for (const auto& [folder, range] : ranges)
        std::cout << folder << ": " << range.low << " to " << range.high << " LUFS (quietest " << range.quietest
                  << ", loudest " << range.loudest << ")\n";
    return failures ? 1 : 0;
}
