// A window is drawn again only when what it shows changes.
#include <cstdlib>

#include "platform/core/Components.h"
#include "platform/render/Renderer.h"
#include "tests/platform/app/EngineFixture.h"

namespace vztest {
namespace {

class Drawing : public EngineTest {
protected:
    // The environment variable must be set before createWindowed starts SDL video, which reads it
    // to pick its driver. With overwrite at 0, a driver already chosen in the environment wins;
    // otherwise "dummy" lets the test run on a machine without a display.
    void SetUp() override {
        EngineTest::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", /*overwrite=*/0);
        content.scene("Menu", R"([
            {"name": "Camera", "camera": {"height": 10}},
            {"name": "Moon", "position": [1, 2], "sprite": {"size": [1, 1], "fill": [1, 1, 0, 1]}},
            {"name": "Label", "ui": {"anchor": [0.5, 0.5], "size": [300, 60]}, "text": {"text": "Jogar"}}])");
        content.buildOrder({"Menu"});
        start();
    }
};

TEST_F(Drawing, AStillScreenIsDrawnOnceUntilSomethingChanges) {
    auto window = vz::Renderer::createWindowed("still", 640, 360);
    // Returns the running total, not the draws of this call, so the expected values below only
    // grow: a step that repeats the last number proves the draw was skipped.
    auto drawAndCount = [&] {
        frames(1);
        engine->renderWith(window.get());
        return window->framesDrawn();
    };
    EXPECT_EQ(drawAndCount(), 1u);
    EXPECT_EQ(drawAndCount(), 1u) << "nothing moved: the window keeps its picture";
    // The tint is assigned straight to the field with no notifying call, so the change has to be
    // noticed from the drawn values themselves.
    engine->find("Moon")->sprite()->tint = {1, 0, 0, 1};
    EXPECT_EQ(drawAndCount(), 2u) << "a new tint";
    engine->find("Moon")->setLocalPosition({1.5f, 2, 0});
    EXPECT_EQ(drawAndCount(), 3u) << "a sprite moved";
    engine->find("Label")->text()->text = "Jogar!";
    EXPECT_EQ(drawAndCount(), 4u) << "a new text";
    engine->find("Camera")->setLocalPosition({0, 1, 0});
    EXPECT_EQ(drawAndCount(), 5u) << "the camera moved";
    window->invalidate();
    EXPECT_EQ(drawAndCount(), 6u) << "the window was uncovered or resized";
    // Invalidating pays for one draw only; the count stays at 6 once that draw is done.
    EXPECT_EQ(drawAndCount(), 6u);

    auto offscreen = vz::Renderer::createOffscreen();
    engine->renderWith(offscreen.get());
    engine->renderWith(offscreen.get());
    EXPECT_EQ(offscreen->framesDrawn(), 2u) << "offscreen every frame is wanted (screenshots)";
}

}  // namespace
}  // namespace vztest
