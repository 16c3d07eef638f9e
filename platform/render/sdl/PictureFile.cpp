/*
 * Reads a picture whole and walks its PNG chunks from the signature to the end chunk without
 * decompressing anything. readPictureFile passes on either the read error or the verdict of
 * pngStructureProblem, which stops at the first fault and has headerProblem judge the data of the
 * first chunk.
 */
#include "platform/render/sdl/PictureFile.h"

#include <zlib.h>

#include <cstdint>

#include "platform/settings/AtomicFile.h"

namespace vz::sdl {

namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::size_t kChunkFrame = 12;  // length, type, then the checksum after the data
constexpr std::uint32_t kLongestChunk = 0x7fffffff;  // the format's own limit

// The caller must make sure that four bytes exist from `at` on. The cast through unsigned char
// keeps bytes above 0x7f from being sign-extended; 00 00 04 00 gives 1024.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    auto byte = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

std::string headerProblem(std::string_view data) {
    if (data.size() != 13) return "its header chunk has the wrong length";
    const std::uint32_t width = bigEndian(data, 0), height = bigEndian(data, 4);
    if (width == 0 || height == 0) return "its header declares no pixels";
    if (width > kMaxPictureSide || height > kMaxPictureSide)
        return "its header declares " + std::to_string(width) + "x" + std::to_string(height) + " pixels (at most " +
               std::to_string(kMaxPictureSide) + " a side)";
    return "";
}

}  // namespace

std::string pngStructureProblem(std::string_view bytes) {
    if (bytes.substr(0, kSignature.size()) != kSignature) return "not a PNG file";
    std::size_t at = kSignature.size();
    for (int index = 0;; ++index) {
        // Each step moves `at` by no more than the bytes left, so this subtraction cannot wrap.
        if (bytes.size() - at < kChunkFrame) return "cut short at byte " + std::to_string(bytes.size()) + " (no end chunk)";
        const std::uint32_t length = bigEndian(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > kLongestChunk || length > bytes.size() - at - kChunkFrame)
            return "cut short at byte " + std::to_string(bytes.size()) + " (inside the chunk at byte " + std::to_string(at) + ")";
        // The checksum covers type and data but not the length. A 13-byte header chunk at byte 8
        // is summed over bytes 12 to 28, its checksum sits at 29 and the next chunk starts at 33.
        const std::string_view typedData = bytes.substr(at + 4, 4 + length);
        const auto crc = std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(typedData.data()), uInt(typedData.size())));
        if (crc != bigEndian(bytes, at + 8 + length))
            return "its chunk at byte " + std::to_string(at) + " fails its checksum";
        if (index == 0 && type != "IHDR") return "it does not start with a header chunk";
        if (index == 0)
            if (std::string problem = headerProblem(bytes.substr(at + 8, length)); !problem.empty()) return problem;
        at += kChunkFrame + length;
        // Bytes after the end chunk are not looked at.
        if (type == "IEND") return "";
    }
}

PictureFile readPictureFile(const std::string& path) {
    PictureFile file;
    std::string error;
    std::optional<std::string> bytes = readWholeFile(path, kMaxReadBytes, &error);
    if (!bytes) {
        file.problem = error;
        return file;
    }
    file.bytes = std::move(*bytes);
    file.problem = pngStructureProblem(file.bytes);
    return file;
}

}  // namespace vz::sdl
