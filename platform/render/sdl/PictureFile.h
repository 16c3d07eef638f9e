#pragma once
// A picture's bytes, read whole and checked before any decoder sees them. The PNG decoder
// trusts a file's chunk lengths: a file cut inside a chunk sends it into an endless loop of
// checksum warnings, and a header that declares a huge size makes it ask for gigabytes. So a
// PNG must have its signature, chunks that lie within the file with good checksums, a header
// of at most kMaxPictureSide pixels a side and an end chunk.
#include <string>
#include <string_view>

namespace vz::sdl {

/// The widest and tallest picture the game decodes.
constexpr int kMaxPictureSide = 8192;

struct PictureFile {
    std::string bytes;
    std::string problem;  ///< why the file cannot be decoded ("" if it can be tried)
};

/// Reads the picture at path (through SDL, so packaged assets work) and checks its structure.
PictureFile readPictureFile(const std::string& path);

/// Why these bytes are not a whole PNG the game can decode, or "".
std::string pngStructureProblem(std::string_view bytes);

}  // namespace vz::sdl
