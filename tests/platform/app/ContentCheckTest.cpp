// Broken content files, each as a level designer or a curious player might write it: the
// checker reports each with one line naming the file (and the JSON path where there is one)
// and fails with exit code 2; nothing crashes or prints from a half-built object.
#include "EngineFixture.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/app/Application.h"
#include "platform/app/SceneBuilder.h"

using namespace vztest;

namespace {

// One row of the table: good content with a single file written over it. `file` is where the fault
// is planted, not always the file blamed: the row for `art/p.png` writes `templates/P.json`, but
// its expected line begins with the picture. `what` goes into the failure messages, because the
// generated tests are only numbered.
struct BrokenFile {
    const char* what;
    const char* file;      // content-relative, written over the good content
    std::string text;
    const char* expected;  // the one problem line must contain this
};

// A newline at the very end adds no empty line, and empty text gives no lines at all. A blank line
// in between does count, so the caller's check for exactly two lines also catches stray output.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The brackets balance, so depth is the only thing wrong: 3 gives `[[[]]]`. The table asks for
// 100,000 levels against a limit of 100, enough to exhaust the stack of a reader that calls itself
// once per level.
std::string deeplyNested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// A WAV header promising more than the file holds.
std::string brokenWav() { return std::string("RIFF\x24\x00\x00\x00WAVEfmt ", 16) + std::string(8, '\x01'); }

// The first bytes of a shipped picture: cut inside its Scale text, where the PNG decoder
// used to loop for ever.
std::string shippedPictureCutAt(size_t bytes) {
    // The path is relative to the working directory, so the tests must run where `content/` can be
    // found. A file that does not open yields an empty string here, not an error.
    std::ifstream in("content/art/azulejo.png", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    std::string picture((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return picture.substr(0, bytes);
}

// The template P with one more key.
std::string player(const std::string& key) {
    // `key` is pasted in as raw text, so a row can give one key twice, which a parsed object could
    // not hold. The caller brings the quotes and the value but no comma: `"tag": 5` is added as `,
    // "tag": 5` before the closing brace.
    return R"({"name": "P", "behaviours": [{"type": "Recorder", "label": "p"}])" + (key.empty() ? "" : ", " + key) + "}";
}

}  // namespace

// Serves both the table, through `TEST_P`, and the plain `TEST_F` tests at the end. Those have no
// parameter, so `GetParam` must not be called in `SetUp`, which runs for both kinds.
class ContentCheckTest : public EngineTest, public ::testing::WithParamInterface<BrokenFile> {
protected:
    // Writes content that passes the check, as `GoodContentPasses` confirms, so a problem found
    // later comes from the file a row writes over it. The damaged media files below do no harm by
    // themselves: nothing in the good content names them, and they are reported once a row's
    // template does.
    void SetUp() override {
        EngineTest::SetUp();
        content.buildOrder({"S"});
        content.templ("P", player(""));
        // Another object refers to the template copy, so a copy that failed to build would show twice.
        content.scene("S", R"([{"template": "P", "name": "jogador"},
                               {"name": "B", "button": {"onClick": ["jogador:Ping"]}}])");
        content.write("services/achievements.json", R"({"achievements": [{"id": "a", "name": "A", "steps": 3}]})");
        content.write("deployment.json", R"({"services": {}})");
        // Files that exist but are not what they claim, for the cases that name them.
        content.write("art/p.png", "not a picture");
        // The expected message names this same byte 50, so the two must change together.
        content.write("art/cut.png", shippedPictureCutAt(50));
        // The header claims 36 bytes after its size field, but only 16 follow: 24 in all, less the
        // first 8.
        content.write("sounds/p.wav", brokenWav());
    }
};

TEST_P(ContentCheckTest, ReportsOneLineAndFails) {
    const BrokenFile& broken = GetParam();
    content.write(broken.file, broken.text);
    // The game's own judgement of a file, as the game passes it in.
    std::vector<vz::ContentFileCheck> checks = {{"deployment.json", [](const nlohmann::json& d) -> std::string {
                                                     // An empty string accepts the file. Other text is
                                                     // reported after the file's name, so this one comes
                                                     // out as `deployment.json: /: expected an object`.
                                                     return d.is_object() ? "" : "/: expected an object";
                                                 }}};
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int code = vz::checkContent(content.path(), registry, checks);
    std::string err = testing::internal::GetCapturedStderr();
    // The text is dropped, but the call is needed: it ends the capture, and GoogleTest aborts when
    // a second capture of stdout starts while one is still open.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, vz::kExitBadInput) << broken.what;
    std::vector<std::string> lines = linesOf(err);
    // This must be an `ASSERT`, as the lines below index into the list. The exact count also
    // guards against one fault being told twice: a broken `P` is met both as a template and
    // through its copy in scene `S`, and must still give one line.
    ASSERT_EQ(lines.size(), 2u) << broken.what << ":\n" << err;  // the problem, then the count
    EXPECT_NE(lines[0].find(broken.expected), std::string::npos) << broken.what << ": " << lines[0];
    // This bites in the row that puts 100,000 letters where a position belongs: only the start may
    // be quoted.
    EXPECT_LT(lines[0].size(), 400u) << broken.what << ": the quoted value is cut";
    EXPECT_EQ(lines[1], "1 problem(s) found");
}

// Several numbers lie beyond what a type can hold. 1e39 fits a double but not a float, whose
// largest value is about 3.4e38; 1e400 is too large even for a double. 4294967306 is 2^32 + 10 and
// would pass as size 10 if cut to 32 bits; 18446744073709551615 is 2^64 - 1 and would turn into
// -1. A float can hold a mass of 1e-44, but not its inverse, 1e44. A new row needs a fault that
// yields exactly one problem line.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentCheckTest,
    ::testing::Values(
        BrokenFile{"misspelt key in a template copy", "scenes/S.json",
                   R"({"objects": [{"template": "P", "name": "jogador", "positon": [1, 2]},
                                   {"name": "B", "button": {"onClick": ["jogador:Ping"]}}]})",
                   "scenes/S.json: /objects/0/positon: unknown key \"positon\""},
        // The copy fails after its behaviour's fields were queued; they must not be set on the freed copy.
        BrokenFile{"template copy that fails after its behaviours", "scenes/S.json",
                   R"({"objects": [{"template": "P", "name": "jogador", "children": 5},
                                   {"name": "B", "button": {"onClick": ["jogador:Ping"]}}]})",
                   "scenes/S.json: /objects/0/children: expected a list"},
        BrokenFile{"number too large for the JSON library", "scenes/S.json", R"({"objects": [{"position": [1e400, 0]}]})",
                   "scenes/S.json: not valid JSON: number overflow"},
        BrokenFile{"position that overflows a float", "templates/P.json", player(R"("position": [1e39, 0])"),
                   "templates/P.json: /position/0: number 1e+39 is outside"},
        BrokenFile{"rotation whose radians overflow", "templates/P.json", player(R"("rotation": 3e38)"),
                   "templates/P.json: /rotation: number"},
        BrokenFile{"velocity that overflows a float", "templates/P.json", player(R"("body": {"velocity": [0, -1e39]})"),
                   "templates/P.json: /body/velocity/1: number"},
        BrokenFile{"scale that overflows a float", "templates/P.json", player(R"("scale": [1e39, 1])"),
                   "templates/P.json: /scale/0: number"},
        BrokenFile{"box of zero size", "templates/P.json", player(R"("colliders": [{"box": [0, 1]}])"),
                   "templates/P.json: /colliders/0/box: box sides must be above 0"},
        // Each of these passed the checker and then stopped the game inside the physics engine
        // (an assertion on the body's inertia) or flooded it with one complaint a step.
        BrokenFile{"tiny box far from its dynamic body", "templates/P.json",
                   player(R"("body": {"type": "dynamic"}, "colliders": [{"box": [0.1, 0.1], "offset": [300, 0]}])"),
                   "templates/P.json: /colliders/0: the collider is too small for its distance from its body's origin (300 units)"},
        BrokenFile{"tiny box on a child far from the body", "templates/P.json",
                   player(R"("body": {"type": "dynamic"}, "children": [{"position": [80, 0], "colliders": [{"box": [0.05, 0.05]}]}])"),
                   "templates/P.json: /children/0/colliders/0: the collider is too small for its distance from its body's origin (80 units)"},
        BrokenFile{"tiny circle far from a body that starts kinematic", "templates/P.json",
                   player(R"("body": {"type": "kinematic"}, "colliders": [{"circle": 0.01, "offset": [0, 50]}])"),
                   "templates/P.json: /colliders/0: the collider is too small for its distance"},
        BrokenFile{"box scaled below the welding distance", "templates/P.json",
                   player(R"("scale": [0.004, 1], "colliders": [{"box": [1, 1]}])"),
                   "templates/P.json: /colliders/0: the collider is scaled down to a box too thin to collide"},
        BrokenFile{"negative friction", "templates/P.json", player(R"("colliders": [{"box": [1, 1], "friction": -1}])"),
                   "templates/P.json: /colliders/0/friction: friction must be 0 or more"},
        BrokenFile{"negative bounciness", "templates/P.json", player(R"("colliders": [{"box": [1, 1], "bounciness": -0.5}])"),
                   "templates/P.json: /colliders/0/bounciness: bounciness must be 0 or more"},
        BrokenFile{"negative density", "templates/P.json", player(R"("colliders": [{"box": [1, 1], "density": -2}])"),
                   "templates/P.json: /colliders/0/density: density must be 0 or more"},
        BrokenFile{"negative damping", "templates/P.json", player(R"("body": {"linearDamping": -1})"),
                   "templates/P.json: /body/linearDamping: linearDamping must be 0 or more"},
        BrokenFile{"negative friction of tiles", "scenes/S.json",
                   R"({"tiles": {"legend": {"#": "#00ff00"}, "rows": ["#"], "friction": -1},
                       "objects": [{"template": "P", "name": "jogador"}, {"name": "B", "button": {"onClick": ["jogador:Ping"]}}]})",
                   "scenes/S.json: /tiles/friction: friction must be 0 or more"},
        BrokenFile{"mass too small to invert", "templates/P.json", player(R"("body": {"mass": 1e-44})"),
                   "templates/P.json: /body/mass: mass must be at least"},
        BrokenFile{"unsigned integer beyond int", "templates/P.json",
                   player(R"("sprite": {"fill": "#ffffff", "order": 18446744073709551615})"),
                   "templates/P.json: /sprite/order: whole number 18446744073709551615 is out of range"},
        BrokenFile{"text size beyond int", "templates/P.json", player(R"("text": {"text": "x", "size": 4294967306})"),
                   "templates/P.json: /text/size: whole number 4294967306 is out of range"},
        BrokenFile{"100,000 levels of nesting", "templates/P.json",
                   player(R"("position": )" + deeplyNested(100000)),
                   "templates/P.json: nested more than 100 levels deep"},
        BrokenFile{"huge value quoted in a message", "templates/P.json",
                   player(R"("position": ")" + std::string(100000, 'x') + "\""),
                   "templates/P.json: /position: expected [x, y] or [x, y, z], got \"xxxx"},
        BrokenFile{"picture that does not decode", "templates/P.json", player(R"("sprite": {"image": "art/p.png"})"),
                   "art/p.png: cannot be decoded"},
        BrokenFile{"picture cut inside its Scale text", "templates/P.json", player(R"("sprite": {"image": "art/cut.png"})"),
                   "art/cut.png: cannot be decoded: cut short at byte 50"},
        BrokenFile{"sound that does not decode", "templates/P.json", player(R"("audio": {"clip": "sounds/p.wav"})"),
                   "sounds/p.wav: cannot be decoded"},
        BrokenFile{"picture that is not there", "templates/P.json", player(R"("sprite": {"image": "art/nenhum.png"})"),
                   "art/nenhum.png: missing"},
        BrokenFile{"sound that is not there", "templates/P.json", player(R"("audio": {"clip": "sounds/nenhum.wav"})"),
                   "sounds/nenhum.wav: missing"},
        BrokenFile{"animation frame that is not there", "templates/P.json",
                   player(R"("sprite": {"fill": "#ffffff"}, "animator": {"initial": "a", "states": [{"name": "a", "frames": ["art/sumiu.png"]}]})"),
                   "art/sumiu.png: missing"},
        BrokenFile{"broken services list", "services/achievements.json", R"({"achievements": [{"id": "a", "steps": 3}]})",
                   "services/achievements.json: "},
        BrokenFile{"fault inside a template names the scene of its copy", "templates/P.json", player(R"("tag": 5)"),
                   "templates/P.json: /tag: expected a string, got 5 (in the copy at scenes/S.json: /objects/0)"},
        BrokenFile{"key given twice in one object", "templates/P.json",
                   player(R"("position": [-2, -3], "position": [5000, 5])"),
                   "templates/P.json: /position: key given twice in one object"},
        BrokenFile{"key given twice deep inside a list", "templates/P.json",
                   player(R"("children": [{"name": "a"}, {"name": "b", "tag": "x", "tag": "y"}])"),
                   "templates/P.json: /children/1/tag: key given twice in one object"},
        BrokenFile{"layer listed twice", "layers.json", R"({"layers": ["Default", "Chao", "Chao"]})",
                   "layers.json: /layers/2: layer \"Chao\" is listed twice"},
        BrokenFile{"picture outside the content folder", "templates/P.json",
                   player(R"("sprite": {"image": "../../../../../../../dev/zero"})"),
                   "templates/P.json: /sprite/image: a content path cannot leave the content folder"},
        BrokenFile{"sound by absolute path", "templates/P.json", player(R"("audio": {"clip": "/dev/zero"})"),
                   "templates/P.json: /audio/clip: a content path must be relative"},
        BrokenFile{"template named outside the templates folder", "scenes/S.json",
                   R"({"objects": [{"template": "../templates/P", "name": "jogador"},
                                   {"name": "B", "button": {"onClick": ["jogador:Ping"]}}]})",
                   "scenes/S.json: /objects/0/template: template \"../templates/P\": a content path cannot leave"},
        BrokenFile{"deployment that is not JSON", "deployment.json", R"({"services": )",
                   "deployment.json: not valid JSON"},
        BrokenFile{"deployment the game refuses", "deployment.json", R"(["not", "an", "object"])",
                   "deployment.json: /: expected an object"}));

// Nine small templates, each holding ten copies of the next, would make 10^8 objects; the
// checker stops at the limit with one line, in well under a second.
TEST_F(ContentCheckTest, TemplatesThatMultiplyAreStoppedAtTheObjectLimit) {
    // Level k holds ten copies of level k + 1, so the objects under `M0` add up as 1 + 10 + 100
    // and so on to 10^8, or 111,111,111. The files stay tiny and only nine levels deep, so neither
    // file size nor nesting gives the fault away; the objects have to be counted.
    for (int level = 0; level < 9; ++level) {
        std::string children;
        for (int copy = 0; copy < 10; ++copy)
            children += std::string(copy ? "," : "") + R"({"template": "M)" + std::to_string(level + 1) + "\"}";
        // The last level is a bare object. Its list of copies is left out, as it would name `M9`,
        // which is not written.
        content.templ("M" + std::to_string(level), level == 8 ? R"({"name": "m"})" : R"({"name": "m", "children": [)" + children + "]}");
    }
    content.scene("S", R"([{"template": "M0"}])");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int code = vz::checkContent(content.path(), registry);
    std::string err = testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, vz::kExitBadInput);
    // The limit holds for the scene and also for a template checked by itself. Only these two
    // lines are looked for, without a count of lines as in the table: by the same sums `M3` comes
    // to 111,111 objects, also above 50,000, while `M4` comes to 11,111.
    EXPECT_NE(err.find("scenes/S.json: builds more than 50000 objects"), std::string::npos) << err;
    EXPECT_NE(err.find("templates/M0.json: builds more than 50000 objects"), std::string::npos) << err;

    // The game itself refuses the scene the same way instead of filling the memory.
    library = std::make_unique<vz::ContentLibrary>(content.path());
    // This goes straight to the builder with no checker in front, so the limit has to hold there
    // too.
    vz::SceneBuilder builder(registry, *library);
    vz::Scene scene("S", 0);
    // Only the type of the exception is tested here, not its message. The callback answers null to
    // every name.
    EXPECT_THROW(builder.buildScene("S", scene, [](std::string_view) { return nullptr; }), vz::ContentError);
}

// The baseline for the table: were the good content itself at fault, rows could fail for reasons
// other than their own. No `checks` are passed, so the game's judgement of `deployment.json` plays
// no part here. On a wrong exit code the captured text is printed, as it names the problem.
TEST_F(ContentCheckTest, GoodContentPasses) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int code = vz::checkContent(content.path(), registry);
    std::string err = testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, vz::kExitOk) << err;
}
