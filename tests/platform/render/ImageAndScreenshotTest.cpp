// Image loading (cache, broken files) and writing screenshots.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/render/Renderer.h"
#include "tests/platform/render/RenderTestSupport.h"

namespace vz::test {
namespace {

/// Our own warning lines (libpng adds a line of its own for a damaged PNG).
int countWarnings(const std::string& text) {
    // Counts occurrences of the marker, not lines. The search restarts one character past each hit
    // and ends when find returns npos, so text without the marker gives 0.
    int count = 0;
    for (std::size_t at = text.find("warning: "); at != std::string::npos; at = text.find("warning: ", at + 1)) ++count;
    return count;
}

TEST(ImageLoading, ImagesAreCachedByPathAndKeepTheirSize) {
    auto renderer = Renderer::createOffscreen();
    // The two sizes, 3x2 and 1x5, differ on both axes, so a swap of width and height or a mix-up
    // of the two entries would show in the sizes below.
    std::string wide = writePng("wide.png", 3, 2, std::vector<Rgba8>(6, kGreen));
    std::string tall = writePng("tall.png", 1, 5, std::vector<Rgba8>(5, kRed));
    TextureId first = renderer->loadImage(wide);
    EXPECT_NE(first, 0);
    EXPECT_EQ(renderer->loadImage(wide), first);
    TextureId other = renderer->loadImage(tall);
    EXPECT_NE(other, first);
    EXPECT_EQ(renderer->imageSize(first), Vec2(3, 2));
    EXPECT_EQ(renderer->imageSize(other), Vec2(1, 5));
    // Id 0, which a load must not give, and an id that was not handed out both report an empty
    // size instead of failing.
    EXPECT_EQ(renderer->imageSize(0), Vec2(0, 0));
    EXPECT_EQ(renderer->imageSize(12345), Vec2(0, 0));
}

TEST(ImageLoading, MissingOrBrokenFilesGiveACheckerAndOneWarning) {
    struct Case {
        const char* what;
        std::string path;
    };
    // The truncated case passes its length, 16, because the literal holds NUL bytes that would
    // otherwise end the string early. Those bytes are the 8 of the PNG signature, 4 of chunk
    // length and 4 of chunk type, with no header data after them.
    const std::vector<Case> cases{
        {"missing", scratchPath("does_not_exist.png")},
        {"not an image", writeBytes("garbage.png", "definitely not a PNG file")},
        {"empty", writeBytes("empty.png", "")},
        {"truncated PNG", writeBytes("truncated.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto renderer = Renderer::createOffscreen();
        // The capture spans both loads, so the single warning expected below also proves that a
        // failed path is remembered: the second load returns the same id and stays silent.
        testing::internal::CaptureStderr();
        TextureId texture = renderer->loadImage(c.path);
        EXPECT_EQ(renderer->loadImage(c.path), texture);
        std::string warnings = testing::internal::GetCapturedStderr();
        EXPECT_EQ(countWarnings(warnings), 1) << warnings;
        EXPECT_NE(warnings.find(c.path), std::string::npos) << warnings;
        ASSERT_NE(texture, 0);

        // The screen is cleared to blue, which neither counter accepts, so a picture that was not
        // drawn at all cannot pass as a checker.
        renderer->beginFrame({0, 0, 1, 1});
        renderer->drawUiImage(texture, {0, 0}, {160, 160}, Color::white());
        FramePixels frame = finishFrame(*renderer);
        int magenta = 0, black = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 160; ++x) {
                magenta += frame.at(x, y) == kMagenta;
                black += frame.at(x, y) == kBlack;
            }
        // An even checker would give each colour half of the 25600 pixels, 12800. Asking for more
        // than a third, 8533, leaves room for how the squares fall without accepting a mostly
        // plain picture.
        EXPECT_GT(magenta, 160 * 160 / 3);
        EXPECT_GT(black, 160 * 160 / 3);
    }
}

TEST(ImageLoading, ManyAtOnceLoadAsOneByOneWouldBrokenFilesIncluded) {
    auto renderer = Renderer::createOffscreen();
    std::vector<std::string> paths;
    // Each picture has its own width, from 1 to 12, so the size check further down also shows that
    // every path got its own picture and not a neighbour's.
    for (int i = 0; i < 12; ++i) paths.push_back(writePng("many" + std::to_string(i) + ".png", i + 1, 2, std::vector<Rgba8>(2 * (i + 1), kBlue)));
    std::string missing = scratchPath("many_missing.png");
    paths.push_back(missing);
    paths.push_back(paths.front());  // named twice: decoded once
    testing::internal::CaptureStderr();
    renderer->loadImages(paths);
    std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countWarnings(warnings), 1) << warnings;
    EXPECT_NE(warnings.find(missing), std::string::npos) << warnings;
    // Fourteen paths go in and 13 images come out: 12 pictures and one checker for the missing
    // file, with the repeated path adding nothing.
    EXPECT_EQ(renderer->imageCount(), 13u);
    for (int i = 0; i < 12; ++i) {
        // This has to be asked before loadImage, which would load a picture the batch had skipped
        // and so hide the gap.
        ASSERT_TRUE(renderer->hasImage(paths[i]));
        EXPECT_EQ(renderer->imageSize(renderer->loadImage(paths[i])), Vec2(i + 1, 2)) << paths[i];
    }
    EXPECT_EQ(renderer->imageSize(renderer->loadImage(missing)), Vec2(16, 16)) << "the checker";
    EXPECT_EQ(renderer->imageCount(), 13u) << "nothing was decoded again";

    renderer->beginFrame({0, 0, 0, 1});
    // Sizes alone would not show that the pixels arrived, so one picture of the batch is drawn
    // too. It is 4x2, stretched to 40x20, and read at its centre.
    renderer->drawUiImage(renderer->loadImage(paths[3]), {0, 0}, {40, 20}, Color::white());
    FramePixels frame = finishFrame(*renderer);
    EXPECT_TRUE(colorNear(frame.at(20, 10), kBlue));
}

// A picture whose pixels each stand for a block ("Scale" 2) takes the place of its blocky
// double: the same size for sprites sized by their pixels, the same pixels on screen.
TEST(PictureScale, AScaledPictureStandsInForItsBlockyDouble) {
    auto renderer = Renderer::createOffscreen();
    TextureId small = renderer->loadImage(writeScaledPng("flag_small.png", 2, 1, {kRed, kBlue}, "2"));
    TextureId blocky = renderer->loadImage(writePng("flag_blocky.png", 4, 2, {kRed, kRed, kBlue, kBlue, kRed, kRed, kBlue, kBlue}));
    // The file is 2x1 pixels, and a Scale of 2 makes it report 4x2, the same as the blocky one.
    EXPECT_EQ(renderer->imageSize(small), Vec2(4, 2));

    // Draws one texture both as a sprite and as a UI image. A camera 9 units high gives 80 pixels
    // a unit, so the sprite covers 352x176 pixels. The UI size of 37x19 is no whole multiple of
    // 4x2, so a difference in how the two pictures are sampled has a chance to show.
    auto drawn = [&](TextureId texture, bool flipX) {
        renderer->beginFrame({0, 0, 0, 1});
        renderer->setCamera({0, 0}, 9);
        renderer->drawSprite({.texture = texture, .center = {0.3f, 0.1f}, .size = {4.4f, 2.2f}, .flipX = flipX});
        renderer->drawUiImage(texture, {10, 10}, {37, 19}, Color::white());
        return finishFrame(*renderer);
    };
    for (bool flipX : {false, true}) {
        SCOPED_TRACE(flipX ? "mirrored" : "as drawn");
        FramePixels a = drawn(small, flipX), b = drawn(blocky, flipX);
        // Guards the comparison below, since two empty frames would also be equal.
        EXPECT_GT(litArea(a, kBlack).count, 1000);
        EXPECT_TRUE(a.pixels == b.pixels);
    }
}

// A Scale the game cannot use is named, and the picture is drawn at its own size.
TEST(PictureScale, ABadScaleIsNamedAndThePictureKeepsItsOwnSize) {
    struct Case {
        const char* scale;
        const char* keyword;
        Vec2 size;
        const char* problem;  // "" when the picture is fine
    };
    // The range is tried at its upper end and just outside both ends: 16 turns 3x2 into 48x32,
    // while 0 and 17 are refused. A valid number under another keyword is no Scale, so the size
    // stays 3x2 without a warning. Trailing text and an empty value are refused as well.
    const std::vector<Case> cases{
        {"3", "Scale", {9, 6}, ""},
        {"16", "Scale", {48, 32}, ""},
        {"2", "Comment", {3, 2}, ""},
        {"0", "Scale", {3, 2}, "its Scale '0' is not a whole number from 1 to 16"},
        {"17", "Scale", {3, 2}, "its Scale '17'"},
        {"2x", "Scale", {3, 2}, "its Scale '2x'"},
        {"", "Scale", {3, 2}, "its Scale ''"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keyword) + " " + c.scale);
        std::string path = writeScaledPng("scaled.png", 3, 2, std::vector<Rgba8>(6, kGreen), c.scale, c.keyword);
        // Every case rewrites the same file name and images are cached by path, so a renderer kept
        // from the case before would answer with the old picture.
        auto renderer = Renderer::createOffscreen();
        testing::internal::CaptureStderr();
        TextureId texture = renderer->loadImage(path);
        std::string warnings = testing::internal::GetCapturedStderr();
        EXPECT_EQ(renderer->imageSize(texture), c.size);
        std::string problem = Renderer::imageProblem(path);
        // Looks at the first character: an empty problem string means the picture must load
        // without complaint.
        if (*c.problem) {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
            EXPECT_EQ(countWarnings(warnings), 1) << warnings;
            EXPECT_NE(warnings.find(path), std::string::npos) << warnings;
        } else {
            EXPECT_EQ(problem, "");
            EXPECT_EQ(countWarnings(warnings), 0) << warnings;
        }
    }
}

std::string fileBytes(const std::string& path) {
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The header of a PNG rewritten to declare another size, with its checksum made good.
std::string declaringSize(std::string png, std::uint32_t width, std::uint32_t height) {
    // Width starts at byte 16, after the 8-byte signature, 4 of chunk length and 4 of chunk type,
    // and height follows at byte 20. Both are stored high byte first: 30000 becomes 00 00 75 30.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = char(width >> (24 - 8 * i));
        png[20 + i] = char(height >> (24 - 8 * i));
    }
    // A PNG checksum covers the chunk type and its data, here 4 + 13 = 17 bytes from offset 12,
    // and is stored right behind them at 29. Left stale, it would give the file a second fault
    // besides its size.
    auto crc = std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17));
    for (int i = 0; i < 4; ++i) png[29 + i] = char(crc >> (24 - 8 * i));
    return png;
}

// A damaged PNG is refused before the decoder sees it: a file cut inside its Scale chunk used
// to loop forever in the decoder printing checksum warnings, and a header declaring 30000 x
// 30000 pixels asked for gigabytes. Each is now one line of ours and a checker.
TEST(ImageLoading, ADamagedPngIsRefusedBeforeDecodingWithOneLineOfOurs) {
    const std::string good = fileBytes(writeScaledPng("good.png", 3, 2, std::vector<Rgba8>(6, kGreen), "2"));
    std::string badChecksum = good;
    // The offset adds the signature (8), the whole header chunk (25) and the next chunk's length
    // and type (8). Flipping one bit there leaves the stored checksum wrong for the data.
    badChecksum[8 + 25 + 8] ^= 1;  // a byte of the Scale text
    struct Case {
        std::string what, bytes;
        const char* problem;
    };
    // A width of 8193 is one past the limit. The end chunk has no data and takes 12 bytes, 4 each
    // for length, type and checksum, so dropping the last 12 removes exactly that chunk.
    std::vector<Case> cases{
        {"30000 x 30000", declaringSize(good, 30000, 30000), "declares 30000x30000 pixels"},
        {"65535 x 65535", declaringSize(good, 65535, 65535), "declares 65535x65535 pixels"},
        {"8193 wide", declaringSize(good, 8193, 2), "at most 8192 a side"},
        {"no pixels", declaringSize(good, 0, 2), "declares no pixels"},
        {"checksum", badChecksum, "fails its checksum"},
        {"no end chunk", good.substr(0, good.size() - 12), "no end chunk"},
        {"cut in the header", good.substr(0, 20), "cut short"},
    };
    // Signature and header take 33 bytes and the next chunk's length and type 8 more, so the first
    // cut, at 41, stops just before that chunk's data and the others fall further on.
    for (std::size_t cut : {41, 44, 48, 52, 56, 60}) cases.push_back({"cut at " + std::to_string(cut), good.substr(0, cut), "cut short"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = writeBytes("damaged.png", c.bytes);
        EXPECT_NE(Renderer::imageProblem(path).find(c.problem), std::string::npos) << Renderer::imageProblem(path);
        auto renderer = Renderer::createOffscreen();
        testing::internal::CaptureStderr();
        TextureId texture = renderer->loadImage(path);
        const std::string warnings = testing::internal::GetCapturedStderr();
        // Counts line ends and not the warning marker, so a line printed by any other library
        // would fail the test too.
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;  // no libpng line
        EXPECT_NE(warnings.find(c.problem), std::string::npos) << warnings;
        EXPECT_EQ(renderer->imageSize(texture), Vec2(16, 16)) << "the checker";
    }
    // The undamaged bytes, written back the same way, raise no problem, so the refusals above come
    // from the damage alone.
    EXPECT_EQ(Renderer::imageProblem(writeBytes("good.png", good)), "");
}

// The picture warning shows control bytes escaped, as the content checker does.
TEST(PictureScale, AWarningShowsControlBytesEscaped) {
    const std::string path = writeScaledPng("control.png", 3, 2, std::vector<Rgba8>(6, kGreen), "2\x1b[2J");
    auto renderer = Renderer::createOffscreen();
    testing::internal::CaptureStderr();
    renderer->loadImage(path);
    const std::string warnings = testing::internal::GetCapturedStderr();
    // The doubled backslash makes this the visible text \x1B, four characters, in place of the
    // single escape byte.
    EXPECT_NE(warnings.find("its Scale '2\\x1B[2J'"), std::string::npos) << warnings;
    EXPECT_EQ(warnings.find('\x1b'), std::string::npos) << warnings;
}

// Each test gets a new fixture, so it starts with a renderer that has not drawn a frame and with
// an empty error.
class Screenshot : public ::testing::Test {
protected:
    void drawFrame() {
        renderer->beginFrame({0, 0, 1, 1});
        renderer->drawUiRect({100, 100}, {50, 50}, {1, 0, 0, 1});
        renderer->endFrame();
    }
    std::unique_ptr<Renderer> renderer = Renderer::createOffscreen();
    std::string error;
};

TEST_F(Screenshot, SavesTheLastFrameAsA1280x720Png) {
    drawFrame();
    std::string path = scratchPath("shot.png");
    ASSERT_TRUE(renderer->saveScreenshot(path, &error)) << error;
    // The picture is first written beside its target under a .tmp name, and a successful save must
    // not leave that file behind.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 means the byte order red, green, blue, alpha on any machine, which lets the lambda
    // below read single bytes whatever format the PNG loader chose.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 1280);
    EXPECT_EQ(rgba->h, 720);
    auto pixel = [rgba](int x, int y) {
        // Rows are stepped by pitch, in bytes, since a surface may pad its rows beyond width * 4.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        return Rgba8{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
    };
    // The red square covers 100 to 149 on both axes, so 120 lies inside it and 90 to its left. The
    // last pixel, 1279,719, shows that the picture reaches its far corner.
    EXPECT_EQ(pixel(120, 120), kRed);
    EXPECT_EQ(pixel(90, 120), kBlue);
    EXPECT_EQ(pixel(1279, 719), kBlue);
    SDL_FreeSurface(rgba);
}

TEST_F(Screenshot, FailsWithAReasonWhenItCannot) {
    std::string path = scratchPath("early.png");
    EXPECT_FALSE(renderer->saveScreenshot(path, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(path));

    drawFrame();
    // A finished frame exists by now, yet a save must still be refused while the next one is open.
    renderer->beginFrame({0, 0, 0, 1});
    error.clear();
    EXPECT_FALSE(renderer->saveScreenshot(path, &error)) << "mid-frame";
    EXPECT_FALSE(error.empty());
    // Closes the open frame, so that the failures below can only come from the path.
    renderer->endFrame();

    std::string unwritable = scratchPath("no_such_folder/shot.png");
    error.clear();
    EXPECT_FALSE(renderer->saveScreenshot(unwritable, &error));
    EXPECT_NE(error.find(unwritable), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    // The error pointer is optional: the same failure with null must still just return false.
    EXPECT_FALSE(renderer->saveScreenshot(unwritable, nullptr));
}

TEST_F(Screenshot, AFailedWriteKeepsTheEarlierScreenshot) {
    drawFrame();
    std::string path = scratchPath("kept.png");
    ASSERT_TRUE(renderer->saveScreenshot(path, &error)) << error;
    auto sizeBefore = std::filesystem::file_size(path);
    // A folder where the temporary file would go makes the next write fail.
    std::filesystem::create_directory(path + ".tmp");
    EXPECT_FALSE(renderer->saveScreenshot(path, &error));
    EXPECT_EQ(std::filesystem::file_size(path), sizeBefore);
    // An equal size alone could hide changed contents, so the file is decoded again to show that
    // it is still a readable picture.
    SDL_Surface* loaded = IMG_Load(path.c_str());
    EXPECT_NE(loaded, nullptr) << IMG_GetError();
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path + ".tmp");
}

}  // namespace
}  // namespace vz::test
