// A scene's pictures are decoded when it loads, not at their first draw in play: its
// sprites, every frame of every animation state, its tiles, and the templates its behaviours
// may spawn (followed through those templates' own template fields).
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "platform/render/Renderer.h"
#include "tests/platform/app/EngineFixture.h"

namespace vztest {
namespace {

/// Names templates to spawn, as enemies name their shots and effects.
class Launcher : public vz::Behaviour {
    VZ_BEHAVIOUR(Launcher)
public:
    // A single reference and a list are both here so that the load has to follow either kind of
    // field.
    vz::TemplateRef shot;
    std::vector<vz::TemplateRef> effects;
};

// The names given here are the keys the JSON below uses, so a renamed field must be changed in
// both. The static is built on the first call and shared afterwards.
const vz::TypeInfo& Launcher::type() {
    static const vz::TypeInfo info =
        vz::TypeBuilder<Launcher>("Launcher").field("shot", &Launcher::shot).field("effects", &Launcher::effects).build();
    return info;
}

class PicturesAtLoad : public EngineTest {
protected:
    // Builds the engine by hand because the setup must carry the offscreen renderer, whose decoded
    // images the tests ask about. The video driver is chosen before that renderer is created, and
    // a value already in the environment is kept.
    void SetUp() override {
        EngineTest::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", /*overwrite=*/0);
        registry.add(Launcher::type());
        renderer = vz::Renderer::createOffscreen();
        for (const char* name : {"still", "walk0", "walk1", "jump", "ground", "shot", "spark", "smoke", "far", "menu"})
            picture(name);
        // Start of a chain two templates deep: Gun in the scene names Shot, and Shot's own
        // Launcher names Spark, which the scene itself never mentions.
        content.templ("Spark", R"({"name": "Spark", "sprite": {"image": "pics/spark.png"}})");
        content.templ("Shot", R"({"name": "Shot", "sprite": {"image": "pics/shot.png"},
            "behaviours": [{"type": "Launcher", "shot": "Spark"}]})");
        // Smoke names itself, so following template fields without remembering those already
        // visited would never end.
        content.templ("Smoke", R"({"name": "Smoke", "sprite": {"image": "pics/smoke.png"},
            "behaviours": [{"type": "Launcher", "shot": "Smoke"}]})");
        content.templ("Never", R"({"name": "Never", "sprite": {"image": "pics/far.png"}})");
        // Runner's sprite has no image of its own; its pictures come from the animator. "jump" can
        // only be reached by the hop trigger, so decoding just the initial state would miss it.
        // Gun is a child, so behaviours below the top level must be looked at too.
        content.write("scenes/Stage.json", R"({"tiles": {"origin": [-2, -2], "legend": {"#": "pics/ground.png"}, "rows": ["##"]},
            "objects": [
              {"name": "Camera", "camera": {"height": 10}},
              {"name": "Still", "sprite": {"image": "pics/still.png"}},
              {"name": "Runner", "sprite": {}, "animator": {"initial": "walk", "triggers": ["hop"],
                 "states": [{"name": "walk", "frames": ["pics/walk0.png", "pics/walk1.png"]},
                            {"name": "jump", "frames": ["pics/jump.png"]}],
                 "transitions": [{"from": "walk", "to": "jump", "when": {"hop": true}}]},
               "children": [{"name": "Gun", "behaviours": [{"type": "Launcher", "shot": "@Shot", "effects": ["Smoke"]}]}]}]})");
        content.scene("Menu", R"([{"name": "Title", "ui": {}, "sprite": {"image": "pics/menu.png"}}])");
        content.buildOrder({"Stage", "Menu"});
        test.library = std::make_unique<vz::ContentLibrary>(content.path());
        vz::EngineSetup setup;
        setup.registry = &registry;
        setup.content = test.library.get();
        setup.settings = &test.settings;
        setup.services = &test.services;
        setup.renderer = renderer.get();
        test.engine = std::make_unique<vz::Engine>(setup);
        // A plain pointer to what test.engine owns; the tests and frames() work through it.
        engine = test.engine.get();
    }

    // Writes a real 4 by 4 PNG. All have the same colour, since the tests tell pictures apart by
    // path and not by pixels. A failed ASSERT here leaves only this function, not SetUp.
    void picture(const std::string& name) {
        std::filesystem::create_directories(content.path() + "/pics");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
        ASSERT_EQ(IMG_SavePNG(s, (content.path() + "/pics/" + name + ".png").c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }
    // The path must be spelled exactly as the renderer gets it: the content folder, then the
    // "pics/..." name from the JSON.
    bool decoded(const std::string& name) const { return renderer->hasImage(content.path() + "/pics/" + name + ".png"); }

    std::unique_ptr<vz::Renderer> renderer;
};

TEST_F(PicturesAtLoad, EveryPictureTheSceneCanShowIsDecodedByTheEndOfItsLoad) {
    engine->start();
    // No frame has run and nothing has been drawn yet, so start() alone must have decoded these.
    for (const char* name : {"still", "walk0", "walk1", "jump", "ground"}) EXPECT_TRUE(decoded(name)) << name;
    EXPECT_TRUE(decoded("shot")) << "a template a behaviour may spawn";
    EXPECT_TRUE(decoded("spark")) << "a template named by that template's own behaviour";
    EXPECT_TRUE(decoded("smoke")) << "a template in a list, which names itself";
    EXPECT_FALSE(decoded("far")) << "a template nothing in the scene names";
    EXPECT_FALSE(decoded("menu")) << "a picture of a scene not loaded yet";

    // Taken before the jump state and the spawned Shot come into use; the count must be the same
    // after both have been drawn.
    const size_t afterLoad = renderer->imageCount();
    engine->find("Runner")->animator()->setTrigger("hop");
    engine->spawn("Shot", {0, 0, 0}, 0);
    frames(2);
    engine->renderWith(renderer.get());
    EXPECT_EQ(engine->find("Runner")->animator()->currentFrame(), "pics/jump.png");
    EXPECT_EQ(renderer->imageCount(), afterLoad) << "play and drawing decode nothing new";

    engine->loadScene("Menu");
    // The scene change is carried out by the next frame, not by loadScene() itself.
    frames(1);
    EXPECT_TRUE(decoded("menu")) << "the next scene's pictures, at its load";
}

/// A frame and a pass of drawing, as the game loop runs them.
void frameAndDraw(vz::Engine& engine, int count) {
    for (int i = 0; i < count; ++i) {
        engine.runFrame(1.0 / 60);
        engine.render();
    }
}

TEST_F(PicturesAtLoad, TheNextScenesPicturesAreDecodedAheadWhileTheSceneIsDrawn) {
    engine->start();
    EXPECT_FALSE(decoded("menu"));
    // Six frames leave room for the work to be spread out; the test doesn't fix the frame in which
    // the picture arrives.
    frameAndDraw(*engine, 6);
    EXPECT_TRUE(decoded("menu")) << "the scene after this one in build order, decoded a slice a frame";
    EXPECT_FALSE(decoded("far")) << "a template nothing names";
    EXPECT_EQ(engine->currentSceneName(), "Stage") << "looked at only, never loaded";
}

TEST_F(PicturesAtLoad, ABrokenNextSceneIsToldOnlyAtItsOwnLoad) {
    // The image is a number where a path belongs. This replaces the Menu that SetUp wrote, and
    // must come before start() so that the engine meets only the broken one.
    content.write("scenes/Menu.json", R"([{"name": "Title", "sprite": {"image": 7}}])");  // read when first asked for
    engine->start();
    ::testing::internal::CaptureStderr();
    // More frames than the six that were enough to decode a good Menu, so the broken one has been
    // reached by then.
    EXPECT_NO_THROW(frameAndDraw(*engine, 10));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "getting it ready says nothing";
    engine->loadScene("Menu");
    // The error is expected from the frame that does the load; loadScene() stands outside the
    // check, so a throw from there would fail the test.
    EXPECT_ANY_THROW(frameAndDraw(*engine, 1)) << "its load refuses it, as before";
}

}  // namespace
}  // namespace vztest
