// soundgen: turns the sound recipes of tools/sounds/ into sound files.
//
//   soundgen CONTENT_DIR RECIPE.txt...
//
// Effects go to CONTENT_DIR/sounds/NAME.wav, music loops to CONTENT_DIR/music/NAME.ogg.
#include <iomanip>
#include <iostream>

#include "Recipe.h"

namespace fs = std::filesystem;

namespace {

// Also creates the folder, parents included, so the writers have somewhere to put the file; an
// existing folder is left as it is.
fs::path outputFor(const soundgen::Recipe& recipe, const fs::path& contentDir) {
    fs::path dir = contentDir / (recipe.kind == soundgen::Kind::Music ? "music" : "sounds");
    fs::create_directories(dir);
    return dir / (recipe.name + (recipe.kind == soundgen::Kind::Music ? ".ogg" : ".wav"));
}

// Reading and rendering come first because either may throw: a bad recipe then creates no folder
// and leaves an earlier output file untouched.
void convert(const fs::path& file, const fs::path& contentDir) {
    soundgen::Recipe recipe = soundgen::readRecipe(file);
    std::vector<float> samples = soundgen::render(recipe);
    fs::path out = outputFor(recipe, contentDir);
    if (recipe.kind == soundgen::Kind::Music)
        soundgen::writeOgg(out, samples);
    else
        soundgen::writeWav(out, samples);
    // Length is samples over rate, so 66150 samples print as 1.50 s.
    std::cout << "  " << (out.parent_path().filename() / out.filename()).string() << "  " << std::fixed
              << std::setprecision(2) << double(samples.size()) / soundgen::kSampleRate << " s\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: soundgen CONTENT_DIR RECIPE.txt...\n";
        return 2;
    }
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        // Caught per recipe, so one failure does not stop the rest.
        try {
            convert(argv[i], argv[1]);
        } catch (const std::exception& error) {
            std::cerr << "soundgen: " << error.what() << "\n";
            ++failures;
        }
    }
    // The first two arguments are not recipes: with argc 5 and one failure, 5 - 2 - 1 = 2 written.
    std::cout << "soundgen: wrote " << (argc - 2 - failures) << " sounds";
    if (failures) std::cout << ", " << failures << " recipes failed";
    std::cout << "\n";
    // Status 1 means some recipe failed; 2 is kept for wrong usage.
    return failures ? 1 : 0;
}
