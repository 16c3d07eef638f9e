// The shipped stages decode their pictures when they load: over the first stage's replay,
// from its entry scene through the goal to the next entry scene, every picture any object shows in any frame was decoded
// before that frame, and drawing never decodes one, so no frame of play stalls on a file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/app/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/core/Components.h"
#include "platform/input/InputScript.h"
#include "platform/render/Renderer.h"
#include "tests/game/level/MotorDoJogo.h"

namespace gametest {
namespace {

vz::InputScript replay(const std::string& file) {
    std::ifstream in(std::string(VZ_SOURCE_DIR) + "/tests/scenarios/replays/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return vz::InputScript::parse(text.str(), file);
}

TEST(ImagensNaCarga, NenhumaFiguraDaPrimeiraFaseEDecodificadaDuranteOJogo) {
    setenv("SDL_VIDEODRIVER", "dummy", /*overwrite=*/0);
    auto renderer = vz::Renderer::createOffscreen();
    renderer->setFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    MotorDoJogo jogo("Est1Fase1Pre", renderer.get());
    vz::Engine& engine = *jogo.engine;
    vz::ContentLibrary& content = jogo.content;

    vz::InputScript script = replay("est1fase1.txt");
    size_t decodedAtLoad = renderer->imageCount(), loads = engine.sceneLoads().size(), shownChecked = 0;
    for (int64_t frame = 0; frame < 4610; ++frame) {
        if (frame == 4600) engine.queueCalls({"GameGeral.Continuar"});  // the tally is over: on to the next stage
        engine.runFrame(1.0 / 60, [&](vz::Input& input) { script.applyFrame(frame, input, nullptr); });
        if (engine.sceneLoads().size() != loads) {  // a new scene: its load may decode more
            loads = engine.sceneLoads().size();
            decodedAtLoad = renderer->imageCount();
        }
        engine.visitLoaded([&](vz::Object& o) {
            if (!o.activeInHierarchy() || !o.sprite() || !o.sprite()->visible) return;
            const std::string& shown = o.animator() ? o.animator()->currentFrame() : o.sprite()->image;
            if (shown.empty()) return;
            ++shownChecked;
            EXPECT_TRUE(renderer->hasImage(content.path(shown)))
                << engine.currentSceneName() << " frame " << frame << ": " << o.name() << " shows " << shown;
        });
        if (frame % 20 == 0) engine.renderWith(renderer.get());
        ASSERT_EQ(renderer->imageCount(), decodedAtLoad) << engine.currentSceneName() << " frame " << frame;
    }
    EXPECT_EQ(engine.currentSceneName(), "Est1Fase2Pre") << "the replay reached the goal, and Continuar the next stage";
    EXPECT_GT(shownChecked, 10000u);
}

}  // namespace
}  // namespace gametest
