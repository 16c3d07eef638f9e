/*
 * Finds the scale a PNG declares by walking its chunk headers, without decoding pixels.
 * readPictureScale notes the stream position, lets scaleFromChunks walk and then seeks back, so
 * the same stream can go on to an image decoder. Data that is missing, cut short or not PNG gives
 * scale 1 with no problem; a problem comes only from a Scale text that parseScale refuses.
 */
#include "platform/render/sdl/PictureScale.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace vz::sdl {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr int kChunksLookedAt = 64;
constexpr std::uint32_t kLongestText = 256;

std::uint32_t bigEndian(const std::uint8_t* bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

bool readAll(SDL_RWops* file, void* into, std::size_t size) { return SDL_RWread(file, into, 1, size) == size; }

/// The scale a "Scale" text gives, or a problem.
PictureScale parseScale(std::string_view text) {
    int scale = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
    // The end test refuses trailing characters and from_chars takes no leading space or plus sign:
    // "2" gives 2, while "2x", " 2", "17" and an empty text are refused.
    if (error != std::errc() || end != text.data() + text.size() || scale < 1 || scale > 16)
        return {1, "its Scale '" + std::string(text) + "' is not a whole number from 1 to 16"};
    return {scale, ""};
}

PictureScale scaleFromChunks(SDL_RWops* file) {
    std::array<std::uint8_t, 8> signature{};
    if (!readAll(file, signature.data(), signature.size()) || signature != kPngSignature) return {};
    for (int i = 0; i < kChunksLookedAt; ++i) {
        std::array<std::uint8_t, 8> header{};
        if (!readAll(file, header.data(), header.size())) return {};
        const std::uint32_t length = bigEndian(header.data());
        const std::string_view type(reinterpret_cast<const char*>(header.data() + 4), 4);
        if (type == "IDAT" || type == "IEND") return {};
        if (type == "tEXt" && length <= kLongestText) {
            std::string body(length, '\0');
            if (!readAll(file, body.data(), length)) return {};
            const std::size_t zero = body.find('\0');
            if (zero != std::string::npos && std::string_view(body).substr(0, zero) == "Scale")
                return parseScale(std::string_view(body).substr(zero + 1));
            if (SDL_RWseek(file, 4, RW_SEEK_CUR) < 0) return {};  // the checksum
        } else if (SDL_RWseek(file, Sint64(length) + 4, RW_SEEK_CUR) < 0) {
            return {};
        }
    }
    return {};
}

}  // namespace

PictureScale readPictureScale(SDL_RWops* file) {
    const Sint64 start = SDL_RWtell(file);
    PictureScale found = scaleFromChunks(file);
    SDL_RWseek(file, start, RW_SEEK_SET);
    return found;
}

}  // namespace vz::sdl
