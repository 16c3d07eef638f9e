/*
 * Builds WAV and other files in a scratch folder of this process and hands out their paths.
 * writeWav() assembles header and samples in memory and passes them to writeFile(), which does the
 * writing. The folder appears with the first path asked for and goes at exit, so paths are good
 * only during the run.
 */
#include "tests/platform/audio/WavFiles.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace vz::test {

namespace {

/// This run's scratch folder, removed when the test program exits.
struct ScratchFolder {
    // The process id keeps test programs running at the same time apart.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("vz_audio_test_" + std::to_string(getpid()));
    ScratchFolder() { std::filesystem::create_directories(path); }
    ~ScratchFolder() {
        // The overload with an error code does not throw on a failed removal, which matters in a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

const std::filesystem::path& scratchFolder() {
    static const ScratchFolder folder;
    return folder.path;
}

// Lowest byte first: 8000 is 0x1F40, so four bytes come out as 40 1F 00 00.
void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

std::string writeWav(const std::string& name, const WavShape& shape) {
    const int bytesPerFrame = shape.channels * shape.bitsPerSample / 8;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(shape.frames * bytesPerFrame);
    std::string wav = "RIFF";
    // 36 counts the header after this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data
    // chunk's name and size.
    putLittleEndian(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    putLittleEndian(wav, 16, 4);  // fmt chunk size
    putLittleEndian(wav, 1, 2);   // PCM
    putLittleEndian(wav, shape.channels, 2);
    putLittleEndian(wav, shape.sampleRate, 4);
    putLittleEndian(wav, shape.sampleRate * bytesPerFrame, 4);
    putLittleEndian(wav, bytesPerFrame, 2);
    putLittleEndian(wav, shape.bitsPerSample, 2);
    wav += "data";
    putLittleEndian(wav, dataBytes, 4);
    for (std::uint32_t i = 0; i < dataBytes; ++i) wav.push_back(static_cast<char>((i / 16) % 2 ? 0x90 : 0x70));
    return writeFile(name, wav);
}

std::string writeFile(const std::string& name, const std::string& bytes) {
    auto path = scratchFolder() / name;
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

// Creates nothing itself, so the name must be one no test writes.
std::string missingPath(const std::string& name) { return (scratchFolder() / name).string(); }

}  // namespace vz::test
