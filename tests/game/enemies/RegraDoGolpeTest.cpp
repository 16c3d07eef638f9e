// The content check that an enemy offers the player's attacks one collider: an enemy whose
// body and own trigger both meet the attack layer takes two hits from one punch.
#include <gtest/gtest.h>

#include "game/registry.h"
#include "platform/app/Application.h"
#include "tests/support/TestEngine.h"

namespace {

struct CasoDeInimigo {
    const char* nome;
    const char* segundoColisor;  ///< the enemy's second collider
    bool recusado;
};

class RegraDoGolpe : public ::testing::TestWithParam<CasoDeInimigo> {};

TEST_P(RegraDoGolpe, TheCheckerRefusesAnEnemyThatOneAttackMeetsTwice) {
    vztest::ContentFolder content;
    content.write("layers.json", R"({"layers": ["Default", "Enemy", "EnemySense", "Attack", "Player"],
        "collides": {"Enemy": ["Attack", "Player"], "EnemySense": ["Player"]}})");
    content.buildOrder({"S"});
    content.scene("S", "[]");
    content.templ("Rival", std::string(R"({"name": "Rival", "tag": "Inimigo", "layer": "Enemy",
        "colliders": [{"box": [0.7, 1.4]}, )") + GetParam().segundoColisor + "]}");
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    int code = vz::checkContent(content.path(), game::behaviours());
    std::string err = testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, GetParam().recusado ? vz::kExitBadInput : vz::kExitOk) << err;
    if (GetParam().recusado) {
        EXPECT_NE(err.find("templates/Rival.json: Rival: 2 of its colliders meet the layer \"Attack\""), std::string::npos)
            << err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RegraDoGolpe,
    ::testing::Values(CasoDeInimigo{"TriggerOnTheBodysLayer", R"({"box": [1.1, 1.5], "trigger": true})", true},
                      CasoDeInimigo{"TriggerOnALayerOfItsOwn", R"({"box": [1.1, 1.5], "trigger": true, "layer": "EnemySense"})", false}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
