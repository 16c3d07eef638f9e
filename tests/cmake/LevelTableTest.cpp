// The build's reading of the level table (cmake/LevelTable.cmake): a table the game could
// not use stops the build with one line naming the file, the row and the fault; a sound
// table becomes the C++ rows the game compiles.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/ToolRun.h"

namespace vz::tools_test {
namespace {

// Each test writes a levels.json into the scratch folder, runs the CMake script on it through
// makeTable, and judges the run from outside: by its exit code, its printed output and whether
// table.inc was left behind. levelRows supplies a sound two-row table, and most broken cases are
// that text with a single splice, so a refusal can be put down to one fault.
class LevelTableTest : public ScratchFolder {
protected:
    /// Runs the build's table step on levels.json in the scratch folder, writing table.inc.
    ToolResult makeTable() const {
        // IN and OUT are relative, so the command has to run inside the scratch folder. NAME is
        // only the label the messages carry, which is why they say content/levels.json. CMake
        // needs the -D definitions ahead of -P.
        return runWith(VZ_CMAKE, "-DIN=levels.json -DNAME=content/levels.json -DOUT=table.inc -P '" +
                                     std::string(VZ_SOURCE_DIR) + "/cmake/LevelTable.cmake'");
    }
};

// Two good rows, a stage and its stadium's boss, with `change` spliced in place of `from`.
std::string levelRows(const std::string& from = "", const std::string& change = "") {
    std::string text = R"({"levels": [
        {"number": 1, "stadium": 1, "stage": 1, "scene": "Est1Fase1", "entry": "Est1Fase1Pre",
         "record": "score1", "marker": "cadiado1", "openWith": 0},
        {"number": 2, "stadium": 1, "stage": 0, "scene": "Est1Boss", "entry": "Est1BossPre",
         "record": null, "marker": "cadiado2", "openWith": 1}]})";
    // Only the first match is replaced, so `from` must be long enough to pick its row: `"stadium":
    // 1` alone would hit row 1, while `"stadium": 1, "stage": 0` reaches the boss. A `from` that
    // no longer occurs makes replace throw std::out_of_range, so a stale case fails loudly. An
    // empty `change` deletes the match.
    if (!from.empty()) text.replace(text.find(from), from.size(), change);
    return text;
}


struct BrokenTable {
    const char* what;
    std::string json;
    const char* message;  // the first line printed
};

// The messages say "row N" while the number itself is at fault and "level N" once it is known to
// be good.
TEST_F(LevelTableTest, ABrokenTableStopsWithOneLineNamingTheRowAndTheFault) {
    const std::vector<BrokenTable> cases = {
        {"not JSON", "{\"levels\": [", "content/levels.json: not a JSON object with a \"levels\" list"},
        {"no rows", R"({"levels": []})", "content/levels.json: \"levels\" is empty"},
        {"rows not a list", R"({"levels": {}})", "content/levels.json: \"levels\" must be a list of rows"},
        {"an entry missing", levelRows(R"("entry": "Est1BossPre",)"), "content/levels.json: level 2 has no \"entry\""},
        {"numbers out of order", levelRows(R"("number": 2)", R"("number": 3)"),
         "content/levels.json: row 2: \"number\" is 3, but levels are numbered 1, 2, 3... in order"},
        {"a number in text", levelRows(R"("number": 1)", R"("number": "1")"),
         "content/levels.json: row 1: \"number\" must be a whole number"},
        {"a stage past 6", levelRows(R"("stage": 1)", R"("stage": 7)"),
         "content/levels.json: level 1: \"stage\" must be 1 to 6, or 0 for the boss"},
        {"a boss with a record", levelRows(R"("record": null)", R"("record": "score2")"),
         "content/levels.json: level 2: a boss level keeps no best score, so \"record\" must be null"},
        {"a stage without a record", levelRows(R"("record": "score1")", R"("record": null)"),
         "content/levels.json: level 1: a stage keeps a best score, so \"record\" must be a key"},
        {"a quote in a name", levelRows(R"("scene": "Est1Boss")", R"("scene": "Est1\"Boss")"),
         "content/levels.json: level 2: \"scene\" must be a name of letters, digits and _"},
        {"opened by itself", levelRows(R"("openWith": 1)", R"("openWith": 2)"),
         "content/levels.json: level 2: \"openWith\" must be 0 to 1: a level opens after those before it"},
        {"no stadium", levelRows(R"("stadium": 1, "stage": 0)", R"("stadium": 0, "stage": 0)"),
         "content/levels.json: level 2: \"stadium\" must be 1 or more"},
    };
    for (const BrokenTable& broken : cases) {
        SCOPED_TRACE(broken.what);
        write("levels.json", broken.json);
        ToolResult result = makeTable();
        EXPECT_NE(result.exitCode, 0);
        // Without a newline, find gives npos and the whole output is compared.
        EXPECT_EQ(result.output.substr(0, result.output.find('\n')), broken.message);
        // The cases share one folder, so a table.inc written by an early case can fail later ones
        // too.
        EXPECT_FALSE(std::filesystem::exists(dir_ / "table.inc")) << "nothing is written from a broken table";
    }
}

TEST_F(LevelTableTest, ASoundTableBecomesTheGamesRowsInOrder) {
    write("levels.json", levelRows());
    ToolResult result = makeTable();
    ASSERT_EQ(result.exitCode, 0) << result.output;
    std::ifstream in(dir_ / "table.inc");
    std::stringstream text;
    text << in.rdbuf();
    const std::string made = text.str();
    EXPECT_NE(made.find("inline constexpr int kNiveis = 2;"), std::string::npos) << made;
    // Fields keep the order number, stadium, stage, and a JSON null becomes nullptr, as in the
    // boss's record.
    const auto stage = made.find(R"({1, 1, 1, "Est1Fase1", "Est1Fase1Pre", "score1", "cadiado1", 0},)");
    const auto boss = made.find(R"({2, 1, 0, "Est1Boss", "Est1BossPre", nullptr, "cadiado2", 1},)");
    // Both rows must be found before their order is compared: npos is the largest value, so a
    // missing boss row would pass as coming last.
    ASSERT_NE(stage, std::string::npos) << made;
    ASSERT_NE(boss, std::string::npos) << made;
    EXPECT_LT(stage, boss);
}

}  // namespace
}  // namespace vz::tools_test
