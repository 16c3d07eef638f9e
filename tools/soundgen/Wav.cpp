// A plain RIFF/WAVE writer: 16-bit mono PCM, little-endian whatever the machine.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "Recipe.h"

namespace soundgen {
namespace {

// Builds the complete file in memory, header first and samples after, then writes it in one go.
// put appends the lowest byte first by shifting, so the byte order does not depend on the machine.
void put(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += char((value >> (8 * i)) & 0xFF);
}

std::string header(std::uint32_t dataBytes) {
    constexpr std::uint32_t channels = 1, bits = 16, blockAlign = channels * bits / 8;
    std::string bytes = "RIFF";
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format block and 8 for
    // the data header make 36.
    put(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(bytes, 16, 4);  // size of the format block
    put(bytes, 1, 2);   // PCM
    put(bytes, channels, 2);
    put(bytes, kSampleRate, 4);
    put(bytes, kSampleRate * blockAlign, 4);
    put(bytes, blockAlign, 2);
    put(bytes, bits, 2);
    bytes += "data";
    put(bytes, dataBytes, 4);
    return bytes;
}

}  // namespace

void writeWav(const std::filesystem::path& file, const std::vector<float>& samples) {
    std::string bytes = header(std::uint32_t(samples.size() * 2));
    for (float sample : samples) {
        // Full scale is 32767 both ways, so -1 becomes -32767.
        long value = std::lround(std::clamp(double(sample), -1.0, 1.0) * 32767.0);
        put(bytes, std::uint32_t(std::int16_t(value)) & 0xFFFF, 2);
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes, so a late write error still shows in the check below.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace soundgen
