// The words of each language: a label keeps the text the content gives it, and is shown in
// the language the settings pick, looked up when it is drawn; the checker refuses tables
// whose keys differ.
#include <cstdlib>
#include <sstream>

#include "platform/app/Application.h"
#include "platform/app/ContentLibrary.h"
#include "platform/app/TextTables.h"
#include "platform/render/Renderer.h"
#include "tests/platform/app/EngineFixture.h"

namespace vztest {
namespace {

// The tests give a small content folder a Portuguese and an English table, then try it from three
// sides: direct lookups in TextTables, an engine that draws a window, and the report of the
// content checker. SetUp writes a good set of files, and a test that wants other tables replaces
// or removes a file before a library or the checker reads the folder. The lookups and the engine
// take the language from the same settings, so one setInt is enough to switch either.
class TextTablesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A language's number is its place in this list, so 0 is pt and 1 is en; "setting" names
        // the settings key that holds the number.
        content.write("text/languages.json", R"({"setting": "idioma", "languages": ["pt", "en"]})");
        // A # in a key stands for a run of digits, so "Tempo: 12:00" is looked up as "Tempo: #:#"
        // and the digits are put back into the translation.
        content.write("text/pt.json", R"({"Jogar": "Jogar", "Tempo: #:#": "Tempo: #:#", "# troféus": "# troféus"})");
        content.write("text/en.json", R"({"Jogar": "Play", "Tempo: #:#": "Time: #:#", "# troféus": "# trophies"})");
        content.scene("Menu", R"([{"name": "Label", "ui": {"size": [300, 60]}, "text": {"text": "Jogar"}}])");
        content.buildOrder({"Menu"});
    }

    // Runs the checker over the folder as it now stands and returns its exit code, with what it
    // printed to stderr in err.
    int check(std::string* err) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int code = vz::checkContent(content.path(), registry);
        *err = testing::internal::GetCapturedStderr();
        // The stdout text is dropped, but it must be fetched: that ends the capture, and
        // googletest allows only one per stream at a time.
        testing::internal::GetCapturedStdout();
        return code;
    }
};

struct Lookup {
    const char* written;
    int32_t language;
    const char* shown;
};

TEST_F(TextTablesTest, ATextIsShownInTheLanguageChosenAndAsWrittenOtherwise) {
    vz::ContentLibrary library(content.path());
    vz::TextTables tables(library);
    const Lookup cases[] = {
        {"Jogar", 1, "Play"},
        {"Jogar", 0, "Jogar"},
        {"Jogar", 2, "Jogar"},   // a language the game does not have
        {"Jogar", -1, "Jogar"},
        {"Sair", 1, "Sair"},     // missing from the table: left as written
        {"Tempo: 1:05", 1, "Time: 1:05"},  // the numbers kept, in their order
        {"Tempo: 12:00", 1, "Time: 12:00"},
        {"Tempo: 1:05", 0, "Tempo: 1:05"},
        {"600 troféus", 1, "600 trophies"},
        {"Tempo: 1", 1, "Tempo: 1"},  // another shape of numbers is another text
        {"", 1, ""},
    };
    for (const Lookup& c : cases) EXPECT_EQ(tables.shown(c.written, c.language), c.shown) << c.written << " in " << c.language;
    // Without the setting the first language shows; the lookup does not mark the key as read.
    EXPECT_EQ(tables.shown("Jogar", settings), "Jogar");
    EXPECT_TRUE(settings.touched().empty());
    settings.setInt("idioma", 1);
    EXPECT_EQ(tables.shown("Jogar", settings), "Play");
}

TEST_F(TextTablesTest, ContentWithoutTablesShowsEveryTextAsWritten) {
    // Only the list goes; pt.json and en.json stay on disk, so this shows that tables are not used
    // unless the list names them.
    std::remove((content.path() + "/text/languages.json").c_str());
    vz::ContentLibrary library(content.path());
    vz::TextTables tables(library);
    settings.setInt("idioma", 1);
    EXPECT_EQ(tables.shown("Jogar", settings), "Jogar");
}

// Switching the language redraws a still screen at once, though no label changed.
TEST_F(TextTablesTest, ChangingTheLanguageRedrawsTheScreen) {
    // SDL reads the driver name when video starts, so this comes before the window is made; a
    // driver already set in the environment is kept.
    setenv("SDL_VIDEODRIVER", "dummy", /*overwrite=*/0);
    start();
    auto window = vz::Renderer::createWindowed("words", 640, 360);
    // Runs one engine frame, offers it to the window and returns the window's running total, which
    // stays the same when nothing had to be redrawn.
    auto drawAndCount = [&] {
        frames(1);
        engine->renderWith(window.get());
        return window->framesDrawn();
    };
    EXPECT_EQ(drawAndCount(), 1u);
    EXPECT_EQ(drawAndCount(), 1u);
    settings.setInt("idioma", 1);
    EXPECT_EQ(drawAndCount(), 2u) << "English chosen";
    EXPECT_EQ(engine->find("Label")->text()->text, "Jogar") << "the label keeps the content's text";
    EXPECT_EQ(engine->shownWords("Jogar"), "Play");
    settings.setInt("idioma", 0);
    EXPECT_EQ(drawAndCount(), 3u) << "back to Portuguese";
}

// One fault: the file to replace, its new text, and a piece of each line the checker must print.
struct BadTables {
    const char* what;
    const char* file;
    const char* text;
    std::vector<const char*> expected;  // one line each, in order
};

class TextTablesCheck : public TextTablesTest, public ::testing::WithParamInterface<BadTables> {};

// The other files stay as SetUp wrote them, so each reported fault comes from the one replaced
// file.
TEST_P(TextTablesCheck, TheCheckerNamesEveryFault) {
    const BadTables& bad = GetParam();
    content.write(bad.file, bad.text);
    std::string err;
    EXPECT_EQ(check(&err), vz::kExitBadInput) << bad.what;
    std::istringstream lines(err);
    for (const char* expected : bad.expected) {
        std::string line;
        ASSERT_TRUE(std::getline(lines, line)) << bad.what << ":\n" << err;
        EXPECT_NE(line.find(expected), std::string::npos) << bad.what << ": " << line;
    }
    // With the expected lines already read, this must be the total. An unexpected extra fault
    // would stand here instead and fail the test.
    std::string last;
    std::getline(lines, last);
    EXPECT_EQ(last, std::to_string(bad.expected.size()) + " problem(s) found") << err;
}

// A misspelt key gives two faults, one for the key that is lacking and one for the key that is
// extra. The table with the number 5 also lacks two keys, yet only its wrong type is expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextTablesCheck,
    ::testing::Values(
        BadTables{"a text left out of English", "text/en.json", R"({"Jogar": "Play", "# troféus": "# trophies"})",
                  {"text/en.json: lacks \"Tempo: #:#\" (in text/pt.json)"}},
        BadTables{"a misspelt key in English", "text/en.json",
                  R"({"Jogar": "Play", "Tempo: #:#": "Time: #:#", "# trofeus": "# trophies"})",
                  {"text/en.json: lacks \"# troféus\"", "text/en.json: has \"# trofeus\", which text/pt.json lacks"}},
        BadTables{"a text that is not a string", "text/en.json", R"({"Jogar": 5})", {"text/en.json: /Jogar: expected a string"}},
        BadTables{"a table that is not JSON", "text/pt.json", R"({"Jogar": )", {"text/pt.json: not valid JSON"}},
        BadTables{"a language without its table", "text/languages.json",
                  R"({"setting": "idioma", "languages": ["pt", "en", "es"]})", {"text/es.json"}},
        BadTables{"a language name that leaves the folder", "text/languages.json",
                  R"({"setting": "idioma", "languages": ["pt", "../en"]})", {"text/languages.json: /languages/1: expected a language name"}},
        BadTables{"no settings key", "text/languages.json", R"({"languages": ["pt", "en"]})",
                  {"text/languages.json: /: missing \"setting\""}}));

TEST_F(TextTablesTest, MatchingTablesPass) {
    std::string err;
    EXPECT_EQ(check(&err), vz::kExitOk) << err;
}

}  // namespace
}  // namespace vztest
