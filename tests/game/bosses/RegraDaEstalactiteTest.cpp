// The content check that a stalactite hangs clear of the ground and the platforms: one that
// touches a ceiling meets it as the level starts and breaks on its first frame.
#include <gtest/gtest.h>

#include "game/registry.h"
#include "platform/app/Application.h"
#include "tests/support/TestEngine.h"

namespace {

struct CasoDeEstalactite {
    const char* nome;
    const char* ceu;  ///< the level around it: a ceiling object or a tile grid
    float y;          ///< where the stalactite hangs (its box is 1.3 high, so its top is y + 0.65)
    bool recusada;
};

class RegraDaEstalactite : public ::testing::TestWithParam<CasoDeEstalactite> {};

// A ceiling whose underside is at y = 2.
const char* kTeto = R"({"name": "Teto", "tag": "plataformas", "position": [0, 2.5], "colliders": [{"box": [6, 1]}]})";
const char* kTetoSemTag = R"({"name": "Teto", "position": [0, 2.5], "colliders": [{"box": [6, 1]}]})";

TEST_P(RegraDaEstalactite, TheCheckerRefusesAStalactiteTouchingTheGroundOrAPlatform) {
    const CasoDeEstalactite& c = GetParam();
    vztest::ContentFolder content;
    content.buildOrder({"S"});
    // One row of tiles from x = -3 to 0 whose underside is at y = 2.
    const std::string fase = R"({"tiles": {"origin": [-3, 2], "tag": "plataformas", "legend": {"#": "#806040"},
                                "rows": ["###"]}, "objects": [)";
    std::string estalac = R"({"name": "Pedra", "position": [-1, )" + std::to_string(c.y) +
                          R"(], "colliders": [{"box": [0.5, 1.3]}], "behaviours": [{"type": "Estalac"}]})";
    if (std::string(c.ceu) == "tiles")
        content.write("scenes/S.json", fase + estalac + "]}");
    else
        content.scene("S", std::string("[") + c.ceu + ", " + estalac + "]");
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    int code = vz::checkContent(content.path(), game::behaviours());
    std::string err = testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, c.recusada ? vz::kExitBadInput : vz::kExitOk) << err;
    if (c.recusada) {
        EXPECT_NE(err.find("scenes/S.json: the stalactite 'Pedra'"), std::string::npos) << err;
        EXPECT_NE(err.find("it would break on its first frame"), std::string::npos) << err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RegraDaEstalactite,
    ::testing::Values(CasoDeEstalactite{"HungFromTheCeiling", kTeto, 1.35f, true},
                      CasoDeEstalactite{"SunkIntoTheCeiling", kTeto, 1.6f, true},
                      CasoDeEstalactite{"HangingJustClear", kTeto, 1.3f, false},
                      CasoDeEstalactite{"UnderAnUntaggedRoof", kTetoSemTag, 1.35f, false},
                      CasoDeEstalactite{"HungFromTiles", "tiles", 1.35f, true},
                      CasoDeEstalactite{"ClearOfTheTiles", "tiles", 1.0f, false}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
