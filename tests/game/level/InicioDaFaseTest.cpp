// A level start that drops no frame: while the entry scene shows its title card, the stage's
// documents are read and its pictures decoded, a slice a frame, so its load decodes nothing;
// the pass that loads it keeps the card on the screen, and the stage's first picture follows
// within a few passes, the copies it draws from made a slice a pass, the same picture a whole
// draw gives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "tests/game/level/MotorDoJogo.h"

namespace gametest {
namespace {

struct Entrada {
    const char* entrada;
    const char* fase;
};

struct Carga {
    size_t figurasAntes = 0;   ///< pictures decoded before the frame that loads the stage
    vz::FramePixels cartao;    ///< the last picture of the entry scene
};

/// Plays the entry scene as the game loop does (a frame, then a pass of drawing) until a frame
/// loads the stage; that frame's pass is left to the test.
Carga jogaAteACarga(vz::Engine& engine, vz::Renderer& renderer, const std::string& entrada) {
    Carga carga;
    for (int frame = 0; frame < 200 && engine.currentSceneName() == entrada; ++frame) {
        carga.figurasAntes = renderer.imageCount();
        renderer.readLastFrame(carga.cartao, nullptr);
        engine.runFrame(1.0 / 60);
        if (engine.currentSceneName() != entrada) return carga;
        engine.render();
    }
    ADD_FAILURE() << entrada << " never hands over";
    return carga;
}

class InicioDaFase : public ::testing::TestWithParam<Entrada> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", /*overwrite=*/0);
        renderer = vz::Renderer::createOffscreen();
        renderer->setFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        jogo = std::make_unique<MotorDoJogo>(GetParam().entrada, renderer.get());
        jogo->engine->runFrame(1.0 / 60);  // the start-up scene opens the entry scene
        jogo->engine->render();
    }
    std::unique_ptr<vz::Renderer> renderer;
    std::unique_ptr<MotorDoJogo> jogo;
};

TEST_P(InicioDaFase, AsFigurasDaFaseSaoDecodificadasDuranteAEntradaENaoNaCarga) {
    vz::Engine& engine = *jogo->engine;
    const size_t naEntrada = renderer->imageCount();
    Carga carga = jogaAteACarga(engine, *renderer, GetParam().entrada);
    ASSERT_EQ(engine.currentSceneName(), GetParam().fase);
    EXPECT_GT(carga.figurasAntes, naEntrada + 20) << "the stage's pictures, decoded while the card shows";
    EXPECT_EQ(renderer->imageCount(), carga.figurasAntes) << "the load itself decodes nothing more";
}

TEST_P(InicioDaFase, APrimeiraImagemDaFaseVemEmPoucasPassagensEEAMesmaDeUmDesenhoInteiro) {
    vz::Engine& engine = *jogo->engine;
    Carga carga = jogaAteACarga(engine, *renderer, GetParam().entrada);
    ASSERT_EQ(engine.currentSceneName(), GetParam().fase);
    vz::FramePixels primeira, inteira;
    const auto desenhadas = renderer->framesDrawn();
    engine.render();
    EXPECT_EQ(renderer->framesDrawn(), desenhadas) << "the pass of the load draws nothing";
    int passagens = 0;
    while (renderer->framesDrawn() == desenhadas && passagens < 20) {
        engine.runFrame(1.0 / 60);
        engine.render();
        ++passagens;
    }
    EXPECT_GE(passagens, 2) << "the copies are made over more than one pass";
    EXPECT_LE(passagens, 8);
    ASSERT_TRUE(renderer->readLastFrame(primeira, nullptr));
    engine.renderWith(renderer.get());
    ASSERT_TRUE(renderer->readLastFrame(inteira, nullptr));
    EXPECT_TRUE(primeira.pixels == inteira.pixels) << "the first picture is what a whole draw of that frame shows";
    EXPECT_FALSE(primeira.pixels == carga.cartao.pixels) << "it shows the stage, not the card";
}

INSTANTIATE_TEST_SUITE_P(Estadios, InicioDaFase,
                         ::testing::Values(Entrada{"Est1Fase1Pre", "Est1Fase1"}, Entrada{"Est2Fase3Pre", "Est2Fase3"},
                                           Entrada{"Est3Fase1Pre", "Est3Fase1"}, Entrada{"Est1BossPre", "Est1Boss"}),
                         [](const auto& info) { return std::string(info.param.fase); });

}  // namespace
}  // namespace gametest
