/*
 * Writes small image files for the renderer tests and measures the frames they produce. Every file
 * goes through one scratch folder, so writing a name again replaces the earlier file. A scaled PNG
 * starts as a plain one, which is read back, given an extra text chunk and written over itself. On
 * the reading side, a frame has to be ended before its pixels can be fetched, and the measuring
 * helpers then work on that copy.
 */
#include "tests/platform/render/RenderTestSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <zlib.h>

namespace vz::test {

namespace {
/// This run's scratch folder, removed when the test program exits.
struct ScratchFolder {
    // The process id keeps test programs running at the same time out of each other's folders.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("vz_render_test_" + std::to_string(getpid()));
    ScratchFolder() { std::filesystem::create_directories(path); }
    ~ScratchFolder() {
        // With an error code, a failed removal is ignored instead of throwing out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};
}  // namespace

std::string scratchPath(const std::string& name) {
    // Created on the first call and shared by all later ones, then destroyed at normal program
    // exit, which removes the files.
    static const ScratchFolder folder;
    return (folder.path / name).string();
}

std::string writePng(const std::string& name, int w, int h, const std::vector<Rgba8>& pixels) {
    // SDL wants a writable pointer and does not copy the pixels, so this copy must outlive the
    // surface. The caller has to supply w * h pixels.
    std::vector<Rgba8> copy = pixels;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    std::string path = scratchPath(name);
    EXPECT_NE(surface, nullptr) << SDL_GetError();
    EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    return path;
}

std::string writeScaledPng(const std::string& name, int w, int h, const std::vector<Rgba8>& pixels,
                           const std::string& scaleText, const std::string& keyword) {
    std::string path = writePng(name, w, h, pixels);
    std::ifstream in(path, std::ios::binary);
    std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A text chunk holds its type, the keyword, a zero byte and the text.
    std::string body = "tEXt" + keyword + '\0' + scaleText, chunk;
    auto put32 = [&chunk](std::uint32_t v) {
        // PNG numbers go high byte first: 7 becomes 0, 0, 0, 7.
        for (int shift = 24; shift >= 0; shift -= 8) chunk += char(v >> shift);
    };
    // The length leaves out the four type letters: "Scale", the zero byte and "2" make 7. The
    // checksum below does include them.
    put32(std::uint32_t(body.size() - 4));
    chunk += body;
    put32(std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
    constexpr std::size_t kAfterHeader = 8 + 25;  // the signature and the IHDR chunk
    return writeBytes(name, png.insert(kAfterHeader, chunk));
}

std::string writeBytes(const std::string& name, const std::string& bytes) {
    std::string path = scratchPath(name);
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

FramePixels finishFrame(Renderer& renderer) {
    renderer.endFrame();
    FramePixels frame;
    std::string error;
    EXPECT_TRUE(renderer.readLastFrame(frame, &error)) << error;
    return frame;
}

::testing::AssertionResult colorNear(Rgba8 actual, Rgba8 expected, int tolerance) {
    auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a))
        return ::testing::AssertionSuccess();
    // The unary plus makes the channels print as numbers, not as characters.
    return ::testing::AssertionFailure() << "got (" << +actual.r << "," << +actual.g << "," << +actual.b << ","
                                         << +actual.a << "), expected (" << +expected.r << "," << +expected.g << ","
                                         << +expected.b << "," << +expected.a << ")";
}

LitArea litArea(const FramePixels& frame, Rgba8 background, int x0, int y0, int x1, int y1) {
    LitArea area;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (frame.at(x, y) == background) continue;
            // The first lit pixel sets all four bounds, since the starting values of 0 and -1 are
            // no real position. With none lit, they stay and the width is 0.
            if (area.count++ == 0) {
                area.minX = area.maxX = x;
                area.minY = area.maxY = y;
            }
            area.minX = std::min(area.minX, x);
            area.maxX = std::max(area.maxX, x);
            area.minY = std::min(area.minY, y);
            area.maxY = std::max(area.maxY, y);
        }
    }
    return area;
}

}  // namespace vz::test
