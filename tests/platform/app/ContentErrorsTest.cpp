// Content that is not valid is refused with one message naming the file and the JSON path
// of the fault; the checker collects every problem instead of stopping at the first.
#include "EngineFixture.h"

#include "platform/app/Application.h"
#include "platform/app/SceneBuilder.h"

using namespace vztest;

// Feeds faulty content to the engine's loading code and checks the wording of the refusal. A table
// of scene texts drives one parameterized test: it writes the text into a throwaway folder, opens
// a library on it, builds the scene and searches the thrown message for the expected part. Two
// plain tests cover the other ways in: the whole-folder checker, which prints its findings and
// returns an exit code, and the library constructor, which throws by itself. Files are written
// before the library is opened, because its constructor already reads the build order and layers.
struct BadScene {
    const char* what;
    const char* sceneText;
    const char* expected;  // the message must contain this
};

// EngineTest already derives from ::testing::Test, so only the parameter interface is mixed in;
// ::testing::TestWithParam would bring a second Test base.
class ContentErrorsTest : public EngineTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(ContentErrorsTest, NamesFileAndPath) {
    content.buildOrder({"S"});
    content.templ("T", R"({"name": "T"})");
    // The number 5 where a string belongs is the fault that two cases reach, one directly and one
    // through HoldsBad. The other cases never use this template, so its fault must not show up in
    // their messages.
    content.templ("Bad", R"({"name": "B", "children": [{"tag": 5}]})");
    content.templ("HoldsBad", R"({"name": "H", "children": [{"template": "Bad"}]})");
    content.write("scenes/S.json", GetParam().sceneText);
    // Stands outside the try block, so a ContentError thrown here fails the test. The library must
    // therefore open even with broken templates or a broken scene in the folder, and the fault has
    // to surface in buildScene.
    library = std::make_unique<vz::ContentLibrary>(content.path());
    vz::SceneBuilder builder(registry, *library);
    vz::Scene scene("S", 0);
    try {
        builder.buildScene("S", scene, [](std::string_view) { return nullptr; });
        FAIL() << GetParam().what << ": accepted";
    } catch (const vz::ContentError& e) {
        std::string message = e.what();
        // A substring search, so a case may leave out the file name and give just the path and
        // reason; only cases that spell out the file check it.
        EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
        // The note is optional, since a fault in the scene itself has no copy to name. When it is
        // present, the second search starts one character later and must find nothing, which
        // guards against nested templates such as HoldsBad adding it once per level.
        const size_t note = message.find(vz::SceneBuilder::kCopyNote);
        EXPECT_TRUE(note == std::string::npos || message.find(vz::SceneBuilder::kCopyNote, note + 1) == std::string::npos)
            << "the copy is named once: " << message;
    }
}

// Paths count from 0 but the tile column counts from 1: in rows "##", "#x" the bad character is in
// /tiles/rows/1 at column 2. A fault in a template names the template's file and path first, then
// the place in the scene that asked for the copy; with HoldsBad that is the outermost place,
// /objects/0, and not the template between. Bounds run left, bottom, right, top, so [0, 5, 10, 2]
// fails because top 2 lies below bottom 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentErrorsTest,
    ::testing::Values(
        BadScene{"not JSON", R"({"objects": [)", "scenes/S.json: not valid JSON"},
        BadScene{"unknown behaviour", R"({"objects": [{"behaviours": [{"type": "Nope"}]}]})",
                 "scenes/S.json: /objects/0/behaviours/0/type: unknown behaviour type \"Nope\""},
        BadScene{"unknown field", R"({"objects": [{"behaviours": [{"type": "Recorder", "lable": "x"}]}]})",
                 "/objects/0/behaviours/0/lable: unknown field \"lable\" of Recorder"},
        BadScene{"runtime field", R"({"objects": [{"behaviours": [{"type": "Recorder", "pings": 3}]}]})",
                 "/objects/0/behaviours/0/pings: \"pings\" of Recorder is set at run time"},
        BadScene{"wrong type", R"({"objects": [{"behaviours": [{"type": "Recorder", "label": 5}]}]})",
                 "/objects/0/behaviours/0/label: expected a string"},
        BadScene{"dangling reference", R"({"objects": [{"button": {"onClick": ["Ghost:Ping"]}}]})",
                 "/objects/0/button/onClick/0: no object at \"Ghost\""},
        BadScene{"fault inside a template copy", R"({"objects": [{"name": "A"}, {"template": "Bad"}]})",
                 "templates/Bad.json: /children/0/tag: expected a string, got 5 (in the copy at scenes/S.json: /objects/1)"},
        BadScene{"fault two templates deep", R"({"objects": [{"template": "HoldsBad"}]})",
                 "templates/Bad.json: /children/0/tag: expected a string, got 5 (in the copy at scenes/S.json: /objects/0)"},
        BadScene{"key given twice", R"({"objects": [{"position": [-2, -3], "position": [5000, 5]}]})",
                 "scenes/S.json: /objects/0/position: key given twice in one object"},
        BadScene{"missing template", R"({"objects": [{"children": [{"template": "Nope"}]}]})",
                 "/objects/0/children/0/template: unknown template \"Nope\""},
        BadScene{"unknown key", R"({"objects": [{"name": "A", "positon": [0, 0]}]})",
                 "/objects/0/positon: unknown key \"positon\""},
        BadScene{"unknown layer", R"({"objects": [{"layer": "Lava"}]})", "/objects/0/layer: unknown layer \"Lava\""},
        BadScene{"unknown collider layer", R"({"objects": [{"colliders": [{"box": [1, 1], "layer": "Lava"}]}]})",
                 "/objects/0/colliders/0/layer: unknown layer \"Lava\""},
        BadScene{"bad vector", R"({"objects": [{"position": [1]}]})", "/objects/0/position: expected [x, y]"},
        BadScene{"tile not in legend", R"({"tiles": {"legend": {"#": "#00ff00"}, "rows": ["##", "#x"]}})",
                 "/tiles/rows/1: character 'x' at column 2 is not in the legend"},
        BadScene{"unknown follow key", R"({"objects": [{"camera": {"follow": {"swing": 1}}}]})",
                 "/objects/0/camera/follow/swing: unknown key \"swing\""},
        BadScene{"a follower that cannot move", R"({"objects": [{"camera": {"follow": {"maxStep": 0}}}]})",
                 "/objects/0/camera/follow/maxStep: maxStep must be above 0"},
        BadScene{"a negative dead zone", R"({"objects": [{"camera": {"follow": {"deadAbove": -1}}}]})",
                 "/objects/0/camera/follow/deadAbove: deadAbove must be 0 or more"},
        BadScene{"bounds upside down", R"({"objects": [{"camera": {"follow": {"bounds": [0, 5, 10, 2]}}}]})",
                 "/objects/0/camera/follow/bounds: bounds must have right above left and top above bottom"},
        BadScene{"bounds short", R"({"objects": [{"camera": {"follow": {"bounds": [0, 5, 10]}}}]})",
                 "/objects/0/camera/follow/bounds: bounds must be [left, bottom, right, top]"},
        BadScene{"collider without shape", R"({"objects": [{"colliders": [{"trigger": true}]}]})",
                 "/objects/0/colliders/0: a collider needs exactly one of"}));

TEST_F(EngineTest, TheCheckerReportsEveryProblemAndFailsOnAny) {
    // "Missing" is listed but gets no scene file, so the checker has to report it as unreadable
    // and still go on.
    content.buildOrder({"S", "Missing"});
    content.scene("S", R"([{"behaviours": [{"type": "Nope"}]}, {"template": "Gone"}])");
    // Neither scene uses this template, so its bad radius is found only if the checker visits
    // templates on their own.
    content.templ("Broken", R"({"name": "B", "colliders": [{"circle": -1}]})");
    // The checker reports through stderr, so capture must begin before the call; reading the text
    // back also ends the capture.
    testing::internal::CaptureStderr();
    int code = vz::checkContent(content.path(), registry);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, vz::kExitBadInput);
    // Two of these faults sit in the same scene, which shows that checking goes on within a file
    // as well as between files. The order of the reports is left open.
    for (const char* expected : {"unknown behaviour type \"Nope\"", "unknown template \"Gone\"", "scenes/Missing.json: cannot be read",
                                 "templates/Broken.json: /colliders/0/circle: radius must be above 0"})
        EXPECT_NE(err.find(expected), std::string::npos) << expected << "\n" << err;
}

TEST_F(EngineTest, BadLayerAndBuildFilesAreRefused) {
    // An empty build order is refused by the constructor, before any scene is asked for.
    content.buildOrder({});
    EXPECT_THROW(vz::ContentLibrary{content.path()}, vz::ContentError);
    content.buildOrder({"S"});
    // "B" is missing from the layers list and is the first entry under "A", hence the path
    // /collides/A/0. The build order was made non-empty just above so that it no longer causes the
    // refusal.
    content.write("layers.json", R"({"layers": ["A"], "collides": {"A": ["B"]}})");
    try {
        vz::ContentLibrary lib(content.path());
        FAIL();
    } catch (const vz::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("layers.json: /collides/A/0: unknown layer \"B\""), std::string::npos) << e.what();
    }
}
