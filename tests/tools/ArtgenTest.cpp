/*
 * Runs the artgen program on small text pictures written into a scratch folder, then judges it by
 * its exit code, its messages and the PNG files it leaves under "out". Good pictures are read back
 * twice: through SDL_image for the stored pixels, and through the game's own renderer for the size
 * the game will see. Bad ones must end in exit code 1 and a message that points at the faulty
 * file. Sources and results both live under dir_, so each test writes its sources before it runs
 * the tool.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <memory>

#include "ToolRun.h"
#include "platform/render/Renderer.h"

namespace vz::tools_test {
namespace {

using ArtgenTest = ScratchFolder;

struct BadSource {
    const char* what;
    const char* source;
    // Matched as a substring, so it may stop before the end of the real message; it begins with
    // the line number, counted from 1.
    const char* message;  // expected after "bad.txt:"
};

TEST_F(ArtgenTest, RejectsBadSourcesNamingFileAndLine) {
    const std::vector<BadSource> cases = {
        {"unknown character", "K #000000\nKQK\n", "2: unknown palette character 'Q' in column 2"},
        {"ragged rows", "K #000000\nKKK\nKK\n", "3: row is 2 pixels wide but the frame's first row (line 2) is 3"},
        {"short colour", "K #12345\nK\n", "1: bad colour '#12345' (expected #rrggbb or #rrggbbaa)"},
        {"not hex", "K #12345g\nK\n", "1: bad colour '#12345g'"},
        {"frames of two sizes", "K #000000\nKK\n---\nK\n", "4: frame 1 is 1x1 but frame 0 is 2x1"},
        {"colour for the dot", ". #000000\nK\n", "1: '.' is always transparent"},
        {"twice the same character", "K #000000\nK #ffffff\nK\n", "2: palette character 'K' is defined twice"},
        {"scale out of range", "scale 0\nK #000000\nK\n", "1: scale must be a whole number from 1 to 16"},
        {"palette after rows", "K #000000\nK\nR #ff0000\n", "3: palette lines must come before the first frame"},
        {"empty last frame", "K #000000\nK\n---\n", "3: frame 1 has no rows"},
        {"no rows at all", "K #000000\n", "1: frame 0 has no rows"},
        {"unknown directive", "K #000000\nsize 4\nK\n", "2: unrecognised line"},
    };
    for (const BadSource& bad : cases) {
        SCOPED_TRACE(bad.what);
        write("bad.txt", bad.source);
        ToolResult result = run(ARTGEN_PATH, "out", "bad.txt");
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.output.find(std::string("artgen: bad.txt:") + bad.message), std::string::npos)
            << result.output;
        EXPECT_FALSE(std::filesystem::exists(dir_ / "out" / "bad.png"));
    }
}

// The error has to carry the palette's own path, as the line in bad.txt is well formed and only
// the file it names is absent.
TEST_F(ArtgenTest, MissingIncludeNamesTheIncludedFile) {
    write("bad.txt", "include palettes/none.pal\nK\n");
    ToolResult result = run(ARTGEN_PATH, "out", "bad.txt");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("palettes/none.pal: cannot open the file"), std::string::npos) << result.output;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Converts to RGBA32 whatever format the PNG was stored in, because pixel() reads four bytes in
// the order red, green, blue, alpha. A file that cannot be loaded gives an empty pointer, which
// the caller must check.
SurfacePtr loadRgba(const std::filesystem::path& png) {
    SurfacePtr loaded(IMG_Load(png.string().c_str()), SDL_FreeSurface);
    if (!loaded) return {nullptr, SDL_FreeSurface};
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

// Needs an RGBA32 surface and a position inside it; neither is checked. Rows are stepped by pitch,
// which is in bytes and may exceed 4 x width.
std::array<int, 4> pixel(const SDL_Surface& surface, int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Each frame its own file at the source's size, '.' fully transparent, the palette (here partly
// from an included file) keeping its alpha, and the scale written into the picture, so that
// the game takes each pixel for a scale x scale block.
TEST_F(ArtgenTest, WritesEachFrameWithItsScaleAndTransparentBackground) {
    std::filesystem::create_directories(dir_ / "palettes");
    write("palettes/shared.pal", "// shared colours\nR #ff0000\n");
    // Frame 0 is ".R" over "GG", frame 1 is "R." over "GG". The words after G's colour must be
    // accepted as a remark.
    write("flag.txt", "include palettes/shared.pal\nG #00ff0080 see-through green\nscale 3\n.R\nGG\n---\nR.\nGG\n");
    write("dot.txt", "K #000000\nK.\n");
    ToolResult result = run(ARTGEN_PATH, "out", "flag.txt dot.txt");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // With two frames the names get _0 and _1; a single frame, like dot.txt, keeps the plain name.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "out" / "flag.png"));

    SurfacePtr first = loadRgba(dir_ / "out" / "flag_0.png");
    SurfacePtr second = loadRgba(dir_ / "out" / "flag_1.png");
    ASSERT_TRUE(first && second) << IMG_GetError();
    // The scale does not enlarge the stored picture: it stays 2x2 here, and only the renderer
    // reports 6x6 below (2 pixels x scale 3).
    EXPECT_EQ(first->w, 2);
    EXPECT_EQ(first->h, 2);
    EXPECT_EQ(pixel(*first, 0, 0)[3], 0);
    EXPECT_EQ(pixel(*first, 1, 0), (std::array<int, 4>{255, 0, 0, 255}));
    // The alpha 80 in #00ff0080 is hexadecimal, so 128.
    EXPECT_EQ(pixel(*first, 0, 1), (std::array<int, 4>{0, 255, 0, 128}));
    EXPECT_EQ(pixel(*second, 0, 0), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(*second, 1, 0)[3], 0);

    auto renderer = Renderer::createOffscreen();
    for (const char* frame : {"flag_0.png", "flag_1.png"})
        EXPECT_EQ(renderer->imageSize(renderer->loadImage((dir_ / "out" / frame).string())), Vec2(6, 6)) << frame;
    // Without a scale line the picture counts at its own size, 2x1.
    EXPECT_EQ(renderer->imageSize(renderer->loadImage((dir_ / "out" / "dot.png").string())), Vec2(2, 1));
    EXPECT_EQ(Renderer::imageProblem((dir_ / "out" / "flag_0.png").string()), "");
}

TEST_F(ArtgenTest, OneBadSourceDoesNotStopTheOthers) {
    write("good.txt", "K #000000\nK.\n");
    write("broken.txt", "K #000000\nKX\n");
    // The broken source goes first, so good.png can only appear if the tool carries on after an
    // error; the exit code must still report the failure.
    ToolResult result = run(ARTGEN_PATH, "out", "broken.txt good.txt");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "out" / "good.png"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "out" / "broken.png"));
    EXPECT_NE(result.output.find("broken.txt:2: unknown palette character 'X'"), std::string::npos) << result.output;
}

}  // namespace
}  // namespace vz::tools_test
