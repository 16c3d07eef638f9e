// artgen: turns the text sprite sources of tools/art/ into PNG pictures.
//
//   artgen OUT_DIR SOURCE.txt...
//
// A source holds palette lines ("K #1b1b2f outline"), optional "scale N" and
// "include FILE" (more palette lines from a shared file), then one or more
// frames of equal-length rows separated by "---". '.' is always transparent;
// lines starting with "//" are comments. One frame gives OUT_DIR/NAME.png,
// several give NAME_0.png, NAME_1.png, ...
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One colour with 8 bits per channel and alpha not multiplied in. The default is all zero, which
// is fully transparent and serves as the entry for '.'.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// One row of a frame, a palette character per pixel. The source line number is kept so that size
// errors found later can still point at it.
struct Row {
    std::string pixels;
    int line = 0;
};

// What a source has yielded so far; readSprite fills it line by line and writeFrame reads it. The
// frame list starts with one empty frame, so rows can always go to frames.back(), and '.' is in
// the palette from the start, so rows may use it without a palette line.
struct Sprite {
    std::map<char, Rgba> palette{{'.', Rgba{}}};
    std::vector<std::vector<Row>> frames{{}};
    int scale = 1;
};

/// A problem in a source file, already worded as "file:line: what".
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn, it lets callers use it as a guard and go on without an else branch. The throw
// ends the current source; main catches it and moves on to the next one.
[[noreturn]] void fail(const fs::path& file, int line, const std::string& what) {
    throw SourceError(file.string() + ":" + std::to_string(line) + ": " + what);
}

// Drops the '\r' that CRLF files leave before the newline as well as trailing blanks. Without this
// a row would come out too wide or, holding a blank, be taken for a directive.
std::string trimEnd(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) text.pop_back();
    return text;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Value of one hex digit in either case, such as 11 for 'b' or 'B', and -1 for other characters,
// which parseColour tests for.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// "#rrggbb" or "#rrggbbaa"; false for anything else.
bool parseColour(const std::string& text, Rgba& colour) {
    // The length check also makes the pair loop fit: after the '#' an even number of digits is
    // left, so text[i + 1] stays inside the string.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 255, so a six-digit colour comes out opaque; eight digits overwrite it.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 1; i < text.size(); i += 2) {
        int high = hexDigit(text[i]), low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0) return false;
        // The odd index i halves to the channel: 1, 3, 5, 7 give 0, 1, 2, 3. In "#1b1b2f" the
        // first pair "1b" is 1 * 16 + 11 = 27, stored as red.
        channels[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    // Assigned after all digits have passed, so a refused text leaves the caller's colour as it
    // was.
    colour = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

/// Words of a line split on blanks.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> result;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        std::size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        // With blanks at the end of the line, the last round finds no word and start equals i; the
        // test keeps an empty word out of the result.
        if (i > start) result.push_back(line.substr(start, i - start));
    }
    return result;
}

// A palette line is one character, a blank, then the colour (and an optional label).
bool isPaletteLine(const std::string& line) { return line.size() >= 2 && !isBlank(line[0]) && isBlank(line[1]); }

// Adds one entry for readSprite or readPaletteFile, which have both tested the line with
// isPaletteLine; line[0] and substr(1) rely on that. Words after the colour are ignored, which is
// what makes the label optional.
void addPaletteEntry(Sprite& sprite, const std::string& line, const fs::path& file, int lineNumber) {
    char key = line[0];
    std::vector<std::string> rest = words(line.substr(1));
    std::string colourText = rest.empty() ? "" : rest.front();
    // Has to come before the duplicate test: '.' is already in the palette, so it would otherwise
    // be reported as defined twice.
    if (key == '.') fail(file, lineNumber, "'.' is always transparent and cannot be given a colour");
    // Barring '-' and '/' keeps rows unambiguous: a row of three '-' would read as the frame
    // separator, and one starting with two '/' as a comment.
    if (key == '-' || key == '/') fail(file, lineNumber, std::string("'") + key + "' cannot be a palette character");
    if (sprite.palette.count(key))
        fail(file, lineNumber, std::string("palette character '") + key + "' is defined twice");
    Rgba colour;
    if (!parseColour(colourText, colour))
        fail(file, lineNumber, "bad colour '" + colourText + "' (expected #rrggbb or #rrggbbaa)");
    sprite.palette[key] = colour;
}

// Returns the whole file with line ends trimmed. Blank lines and comments stay in the list, so
// index + 1 is the real line number in messages.
std::vector<std::string> readLines(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw SourceError(file.string() + ": cannot open the file");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(trimEnd(line));
    return lines;
}

// Empty lines count as comments too, and so do lines of blanks, since readLines has trimmed them.
// The "//" must be at the very start of the line: rfind with position 0 looks nowhere else.
bool isComment(const std::string& line) { return line.empty() || line.rfind("//", 0) == 0; }

// Merges a shared file into the sprite's own palette, so a character defined in both files is
// refused as a duplicate. Errors name the included file and its line. An include line is not a
// palette line, so included files cannot nest and no cycle can arise.
void readPaletteFile(Sprite& sprite, const fs::path& file) {
    std::vector<std::string> lines = readLines(file);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (isComment(lines[i])) continue;
        if (!isPaletteLine(lines[i])) fail(file, int(i + 1), "only palette lines may be in an included file");
        addPaletteEntry(sprite, lines[i], file, int(i + 1));
    }
}

// True once the first row has been stored. A second frame also proves it, because readSprite
// refuses '---' while the current frame is empty.
bool hasRows(const Sprite& sprite) { return sprite.frames.size() > 1 || !sprite.frames.front().empty(); }

// Appends a row to the current frame after checking it. Each character must be in the palette by
// now, which lets writeFrame look colours up without a check of its own. The first row sets the
// frame's width for the rows below it.
void addRow(Sprite& sprite, const std::string& line, const fs::path& file, int lineNumber) {
    for (std::size_t column = 0; column < line.size(); ++column) {
        if (!sprite.palette.count(line[column]))
            fail(file, lineNumber,
                 "unknown palette character '" + std::string(1, line[column]) + "' in column " +
                     std::to_string(column + 1));
    }
    std::vector<Row>& frame = sprite.frames.back();
    if (!frame.empty() && frame.front().pixels.size() != line.size())
        fail(file, lineNumber,
             "row is " + std::to_string(line.size()) + " pixels wide but the frame's first row (line " +
                 std::to_string(frame.front().line) + ") is " + std::to_string(frame.front().pixels.size()));
    frame.push_back({line, lineNumber});
}

// Handles the lines that contain a blank but are not palette lines. The word count is part of the
// match, so "scale 2 x" ends up in the last branch as unrecognised. A second scale line replaces
// the first.
void readDirective(Sprite& sprite, const std::vector<std::string>& parts, const fs::path& file, int lineNumber) {
    if (parts.size() == 2 && parts[0] == "scale") {
        int scale = 0;
        const std::string& text = parts[1];
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
        // from_chars stops at the first character it cannot use, so comparing end with the end of
        // the text refuses "2x" and "1.5". A number too large for int sets error instead.
        if (error != std::errc() || end != text.data() + text.size() || scale < 1 || scale > 16)
            fail(file, lineNumber, "scale must be a whole number from 1 to 16, not '" + text + "'");
        sprite.scale = scale;
    } else if (parts.size() == 2 && parts[0] == "include") {
        if (hasRows(sprite)) fail(file, lineNumber, "include must come before the first frame");
        // The path is taken relative to the folder of the including source, not the working
        // directory.
        readPaletteFile(sprite, file.parent_path() / parts[1]);
    } else {
        fail(file, lineNumber,
             "unrecognised line (expected a palette entry, 'scale N', 'include FILE', '---' or a row)");
    }
}

// Runs after the last line, when the frames are complete. It compares each frame with frame 0, and
// one row's width is enough for that, as addRow has already made the rows of a frame equal.
void checkFrames(const Sprite& sprite, const fs::path& file, int lastLine) {
    const std::vector<Row>& first = sprite.frames.front();
    for (std::size_t i = 0; i < sprite.frames.size(); ++i) {
        const std::vector<Row>& frame = sprite.frames[i];
        // Two cases get here: a source without rows, and a '---' with no rows after it. The test
        // comes first because the calls to front() below need a row; for i = 0 it covers the first
        // frame as well.
        if (frame.empty()) fail(file, lastLine, "frame " + std::to_string(i) + " has no rows");
        if (frame.size() != first.size() || frame.front().pixels.size() != first.front().pixels.size())
            fail(file, frame.front().line,
                 "frame " + std::to_string(i) + " is " + std::to_string(frame.front().pixels.size()) + "x" +
                     std::to_string(frame.size()) + " but frame 0 is " + std::to_string(first.front().pixels.size()) +
                     "x" + std::to_string(first.size()));
    }
}

/// Reads and checks one sprite source; throws SourceError naming the file and line.
Sprite readSprite(const fs::path& file) {
    Sprite sprite;
    std::vector<std::string> lines = readLines(file);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        int lineNumber = int(i + 1);
        if (isComment(line)) continue;
        // The order of these tests matters. The separator has no blank and would otherwise be read
        // as a row, and a palette line has a blank and would otherwise be read as a directive.
        if (line == "---") {
            if (sprite.frames.back().empty()) fail(file, lineNumber, "'---' with no rows before it");
            sprite.frames.emplace_back();
        } else if (isPaletteLine(line)) {
            if (hasRows(sprite)) fail(file, lineNumber, "palette lines must come before the first frame");
            addPaletteEntry(sprite, line, file, lineNumber);
        } else if (line.find_first_of(" \t") != std::string::npos) {
            readDirective(sprite, words(line), file, lineNumber);
        } else {
            addRow(sprite, line, file, lineNumber);
        }
    }
    checkFrames(sprite, file, std::max(1, int(lines.size())));
    return sprite;
}

/// A PNG text chunk: length, type, keyword, a zero byte, the text, and the checksum of all but the length.
std::vector<std::uint8_t> textChunk(const std::string& keyword, const std::string& text) {
    // The zero byte is added as a char, so it stays in the string; inside a literal it would end
    // the text there.
    std::string body = "tEXt" + keyword + '\0' + text;
    std::vector<std::uint8_t> chunk;
    auto put32 = [&chunk](std::uint32_t v) {
        // PNG numbers are stored high byte first: 258 becomes 0, 0, 1, 2.
        for (int shift = 24; shift >= 0; shift -= 8) chunk.push_back(std::uint8_t(v >> shift));
    };
    // The stored length leaves out the four type bytes, while the checksum below covers them. For
    // "Scale" and "2" the length is 5 + 1 + 1 = 7 and the whole chunk takes 19 bytes.
    put32(std::uint32_t(body.size() - 4));
    chunk.insert(chunk.end(), body.begin(), body.end());
    put32(std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
    return chunk;
}

/// Writes one frame as an RGBA PNG at the source's size. A scale above 1 goes into the picture's
/// "Scale" text chunk, which the game reads as "each pixel stands for a scale x scale block": the
/// picture takes the place of one scale times as large, for a quarter of the decoding at scale 2.
void writeFrame(const Sprite& sprite, const std::vector<Row>& frame, const fs::path& out) {
    const int width = int(frame.front().pixels.size()), height = int(frame.size());
    std::vector<std::uint8_t> pixels;
    pixels.reserve(std::size_t(width) * height * 4);
    for (const Row& row : frame)
        for (char c : row.pixels) {
            // at() would throw for an unknown character, but addRow has let none through.
            Rgba rgba = sprite.palette.at(c);
            pixels.insert(pixels.end(), {rgba.r, rgba.g, rgba.b, rgba.a});
        }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // This libpng macro takes image and size by name and adds the addresses itself. It runs the
    // encoder without storing anything, just to learn how many bytes the buffer needs.
    if (!png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error("cannot encode " + out.string() + ": " + image.message);
    std::vector<std::uint8_t> png(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error("cannot encode " + out.string() + ": " + image.message);
    // The second call sets size to the bytes really written, so the vector ends where the PNG
    // ends.
    png.resize(size);
    if (sprite.scale > 1) {
        constexpr std::size_t kAfterHeader = 8 + 4 + 4 + 13 + 4;  // signature, then IHDR's length, type, fields, checksum
        auto chunk = textChunk("Scale", std::to_string(sprite.scale));
        // The chunk goes in at byte 33, straight after IHDR, which has to stay the first chunk in
        // a PNG.
        png.insert(png.begin() + kAfterHeader, chunk.begin(), chunk.end());
    }
    std::ofstream file(out, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // One test covers opening, writing and flushing, since a failure in an earlier step leaves the
    // stream in a failed state.
    if (!file.flush()) throw std::runtime_error("cannot write " + out.string());
}

/// Number of pictures written for one source.
int convert(const fs::path& source, const fs::path& outDir) {
    // The source is read and checked in full before the first picture is written, so a source with
    // an error leaves existing pictures alone.
    Sprite sprite = readSprite(source);
    const std::string name = source.stem().string();
    if (sprite.frames.size() == 1) {
        writeFrame(sprite, sprite.frames.front(), outDir / (name + ".png"));
        return 1;
    }
    for (std::size_t i = 0; i < sprite.frames.size(); ++i)
        writeFrame(sprite, sprite.frames[i], outDir / (name + "_" + std::to_string(i) + ".png"));
    return int(sprite.frames.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: artgen OUT_DIR SOURCE.txt...\n";
        return 2;
    }
    const fs::path outDir = argv[1];
    std::error_code made;
    // The error_code form reports failure without throwing; a folder that already exists is not an
    // error.
    fs::create_directories(outDir, made);
    if (made) {
        std::cerr << "artgen: cannot create " << outDir.string() << ": " << made.message() << "\n";
        return 1;
    }
    int pictures = 0, failures = 0;
    for (int i = 2; i < argc; ++i) {
        // Caught per source, so one bad file does not keep the others from being converted; the
        // exit code still becomes 1.
        try {
            pictures += convert(argv[i], outDir);
        } catch (const std::exception& error) {
            std::cerr << "artgen: " << error.what() << "\n";
            ++failures;
        }
    }
    std::cout << "artgen: wrote " << pictures << " pictures from " << (argc - 2 - failures) << " sources";
    if (failures) std::cout << ", " << failures << " sources failed";
    std::cout << "\n";
    return failures ? 1 : 0;
}
