// artgen: turns the text sprite sources of tools/art/ into PNG pictures.
//
//   artgen OUT_DIR SOURCE.txt...
//
// A source holds palette lines ("K #1b1b2f outline"), optional "scale N" and
// "include FILE" (more palette lines from a shared file), then one or more
// frames of equal-length rows separated by "---". '.' is always transparent;
// lines starting with "//" are comments. One frame gives OUT_DIR/NAME.png,
// several give NAME_0.png, NAME_1.png, ...
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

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

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct Row {
    std::string pixels;
    int line = 0;
};

struct Sprite {
    std::map<char, Rgba> palette{{'.', Rgba{}}};
    std::vector<std::vector<Row>> frames{{}};
    int scale = 1;
};

/// A problem in a source file, already worded as "file:line: what".
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const fs::path& file, int line, const std::string& what) {
    throw SourceError(file.string() + ":" + std::to_string(line) + ": " + what);
}

std::string trimEnd(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) text.pop_back();
    return text;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// "#rrggbb" or "#rrggbbaa"; false for anything else.
bool parseColour(const std::string& text, Rgba& colour) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 1; i < text.size(); i += 2) {
        int high = hexDigit(text[i]), low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0) return false;
        channels[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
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
        if (i > start) result.push_back(line.substr(start, i - start));
    }
    return result;
}

// A palette line is one character, a blank, then the colour (and an optional label).
bool isPaletteLine(const std::string& line) { return line.size() >= 2 && !isBlank(line[0]) && isBlank(line[1]); }

void addPaletteEntry(Sprite& sprite, const std::string& line, const fs::path& file, int lineNumber) {
    char key = line[0];
    std::vector<std::string> rest = words(line.substr(1));
    std::string colourText = rest.empty() ? "" : rest.front();
    if (key == '.') fail(file, lineNumber, "'.' is always transparent and cannot be given a colour");
    if (key == '-' || key == '/') fail(file, lineNumber, std::string("'") + key + "' cannot be a palette character");
    if (sprite.palette.count(key))
        fail(file, lineNumber, std::string("palette character '") + key + "' is defined twice");
    Rgba colour;
    if (!parseColour(colourText, colour))
        fail(file, lineNumber, "bad colour '" + colourText + "' (expected #rrggbb or #rrggbbaa)");
    sprite.palette[key] = colour;
}

std::vector<std::string> readLines(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw SourceError(file.string() + ": cannot open the file");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(trimEnd(line));
    return lines;
}

bool isComment(const std::string& line) { return line.empty() || line.rfind("//", 0) == 0; }

void readPaletteFile(Sprite& sprite, const fs::path& file) {
    std::vector<std::string> lines = readLines(file);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (isComment(lines[i])) continue;
        if (!isPaletteLine(lines[i])) fail(file, int(i + 1), "only palette lines may be in an included file");
        addPaletteEntry(sprite, lines[i], file, int(i + 1));
    }
}

bool hasRows(const Sprite& sprite) { return sprite.frames.size() > 1 || !sprite.frames.front().empty(); }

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

void readDirective(Sprite& sprite, const std::vector<std::string>& parts, const fs::path& file, int lineNumber) {
    if (parts.size() == 2 && parts[0] == "scale") {
        int scale = 0;
        const std::string& text = parts[1];
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
        if (error != std::errc() || end != text.data() + text.size() || scale < 1 || scale > 16)
            fail(file, lineNumber, "scale must be a whole number from 1 to 16, not '" + text + "'");
        sprite.scale = scale;
    } else if (parts.size() == 2 && parts[0] == "include") {
        if (hasRows(sprite)) fail(file, lineNumber, "include must come before the first frame");
        readPaletteFile(sprite, file.parent_path() / parts[1]);
    } else {
        fail(file, lineNumber,
             "unrecognised line (expected a palette entry, 'scale N', 'include FILE', '---' or a row)");
    }
}

void checkFrames(const Sprite& sprite, const fs::path& file, int lastLine) {
    const std::vector<Row>& first = sprite.frames.front();
    for (std::size_t i = 0; i < sprite.frames.size(); ++i) {
        const std::vector<Row>& frame = sprite.frames[i];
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

/// Writes one frame as an RGBA PNG, each source pixel a scale x scale block.
void writeFrame(const Sprite& sprite, const std::vector<Row>& frame, const fs::path& out) {
    const int scale = sprite.scale;
    const int width = int(frame.front().pixels.size()) * scale, height = int(frame.size()) * scale;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        throw std::runtime_error("cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                                 " picture: " + SDL_GetError());
    for (int y = 0; y < height; ++y) {
        auto* pixels =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            Rgba c = sprite.palette.at(frame[y / scale].pixels[x / scale]);
            pixels[x] = SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a);
        }
    }
    int saved = IMG_SavePNG(surface, out.string().c_str());
    SDL_FreeSurface(surface);
    if (saved != 0) throw std::runtime_error("cannot write " + out.string() + ": " + SDL_GetError());
}

/// Number of pictures written for one source.
int convert(const fs::path& source, const fs::path& outDir) {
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
    fs::create_directories(outDir, made);
    if (made) {
        std::cerr << "artgen: cannot create " << outDir.string() << ": " << made.message() << "\n";
        return 1;
    }
    int pictures = 0, failures = 0;
    for (int i = 2; i < argc; ++i) {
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
