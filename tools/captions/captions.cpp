// captions: renders the story captions to PNG so the story scenes can show them as
// animation frames. Each line of a text file becomes NAME_N.png (N from 0).
//   captions TEXTFILE FONT OUTDIR
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {
// Size of each caption picture and of its text, in pixels for the picture and points for the font.
// All captions share one size, so they can stand as frames of one animation.
constexpr int kWidth = 1100, kHeight = 120, kFontSize = 40;

// Draws one caption on a canvas of fixed size and saves it. Success is carried in ok, so both
// outcomes reach the clean-up at the end.
bool renderCaption(TTF_Font* font, const std::string& text, const std::string& path) {
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    // A black ground with alpha 150 of 255, so the scene shows through. FillRect stores the value
    // as it is and does not blend.
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 150));
    SDL_Color white{255, 255, 255, 255}, shadow{0, 0, 0, 255};
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    // The same text is rendered twice with the same wrapping, so shadow and letters match line for
    // line. The wrap width of 1060 leaves 20 pixels free on each side.
    SDL_Surface* back = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), shadow, kWidth - 40);
    SDL_Surface* front = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, kWidth - 40);
    bool ok = back && front;
    if (ok) {
        // Centres the text block: one 50 pixels high starts at (120 - 50) / 2 = 35.
        SDL_Rect at{(kWidth - front->w) / 2, (kHeight - front->h) / 2, front->w, front->h};
        SDL_Rect shadowAt{at.x + 2, at.y + 2, at.w, at.h};
        // The shadow goes down first, 2 pixels right and below, so that the white text covers it.
        SDL_BlitSurface(back, nullptr, canvas, &shadowAt);
        SDL_BlitSurface(front, nullptr, canvas, &at);
        ok = IMG_SavePNG(canvas, path.c_str()) == 0;
    }
    if (!ok) std::cerr << "captions: " << path << ": " << SDL_GetError() << "\n";
    // SDL ignores a null surface here, so this also works when one of the renderings failed.
    SDL_FreeSurface(back);
    SDL_FreeSurface(front);
    SDL_FreeSurface(canvas);
    return ok;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: captions TEXTFILE FONT OUTDIR\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "captions: cannot read " << argv[1] << "\n";
        return 2;
    }
    if (TTF_Init() != 0) return 1;
    TTF_Font* font = TTF_OpenFont(argv[2], kFontSize);
    if (!font) {
        std::cerr << "captions: cannot open font " << argv[2] << "\n";
        return 2;
    }
    std::string stem = std::filesystem::path(argv[1]).stem().string(), line;
    std::filesystem::create_directories(argv[3]);
    int n = 0, failed = 0;
    while (std::getline(in, line)) {
        // Skipped lines take no number, so notes and blank lines do not shift the file names.
        if (line.empty() || line[0] == '#') continue;
        // n advances even when a caption fails, so later captions keep the numbers their place in
        // the text gives them.
        failed += !renderCaption(font, line, std::string(argv[3]) + "/" + stem + "_" + std::to_string(n++) + ".png");
    }
    // The font has to be closed while SDL_ttf is still initialised, hence before TTF_Quit.
    TTF_CloseFont(font);
    TTF_Quit();
    std::cout << "captions: " << n << " captions from " << argv[1] << "\n";
    return failed ? 1 : 0;
}
