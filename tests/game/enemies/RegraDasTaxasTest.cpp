// The content check that the shooters' and throwers' rates, the bullet's lifetime and the
// projectiles' speeds are above zero: a rate of 0 would fire on every frame, a speed of 0
// leaves the projectile hanging where it was thrown.
#include <gtest/gtest.h>

#include "game/registry.h"
#include "platform/app/Application.h"
#include "tests/support/TestEngine.h"

namespace {

// Each row is pasted into a template and run through the content checker. `erro` decides both
// expectations: null means exit code `kExitOk`, while text means `kExitBadInput` and must also
// appear in what the checker writes to stderr.
struct CasoDeTaxa {
    const char* nome;
    const char* comportamento;  ///< the template's behaviour
    const char* erro;           ///< what the checker says, or null when it accepts it
};

class RegraDasTaxas : public ::testing::TestWithParam<CasoDeTaxa> {};

// Builds a content folder holding one empty scene and one template, so the behaviour under test is
// the only thing the checker can object to.
TEST_P(RegraDasTaxas, TheCheckerRefusesARateOrLifetimeOfZero) {
    vztest::ContentFolder content;
    content.buildOrder({"S"});
    content.scene("S", "[]");
    // `comportamento` goes in as raw text, so each row must hold one complete JSON object.
    content.templ("Rival", std::string(R"({"name": "Rival", "behaviours": [)") + GetParam().comportamento + "]}");
    // Both streams are captured around the check. Only stderr is kept for the comparisons, but
    // stdout must be collected too, because gtest does not allow a second capture while one is
    // still open.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    int code = vz::checkContent(content.path(), game::behaviours());
    std::string err = testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, GetParam().erro ? vz::kExitBadInput : vz::kExitOk) << err;
    if (GetParam().erro) {
        // This is a substring search, so a row may give just the start of a message, as
        // "Pinguco.taxaArremesso is -1" does.
        EXPECT_NE(err.find(std::string("templates/Rival.json: Rival: ") + GetParam().erro), std::string::npos) << err;
    }
}

// The names become test names, so they must be unique and made of letters, digits or underscores.
// Each refused row has one bad value: "BulletThatNeverLives" sets a valid speed so that only the
// missing lifetime is reported.
INSTANTIATE_TEST_SUITE_P(
    Casos, RegraDasTaxas,
    ::testing::Values(CasoDeTaxa{"ThiefFiringEveryFrame", R"({"type": "Ladrao", "taxaTiro": 0})", "Ladrao.taxaTiro is 0: it must be above 0 (at 0 it fires on every frame)"},
                      CasoDeTaxa{"ThiefWithARate", R"({"type": "Ladrao", "taxaTiro": 1})", nullptr},
                      CasoDeTaxa{"DrunkardWithANegativeRate", R"({"type": "Pinguco", "taxaArremesso": -1})",
                                 "Pinguco.taxaArremesso is -1"},
                      CasoDeTaxa{"KickerLeftAtTheDefault", R"({"type": "Craqueiro"})", "Craqueiro.taxaArremesso is 0"},
                      CasoDeTaxa{"BulletThatNeverLives", R"({"type": "Bala", "velocidade": 5})", "Bala.tempoDestruicao is 0"},
                      CasoDeTaxa{"BulletWithALifetime", R"({"type": "Bala", "tempoDestruicao": 0.1, "velocidade": 5})", nullptr},
                      CasoDeTaxa{"BulletThatStandsStill", R"({"type": "Bala", "tempoDestruicao": 0.1})",
                                 "Bala.velocidade is 0: it must be above 0 (at 0 it hangs where it was thrown)"},
                      CasoDeTaxa{"BallThatStandsStill", R"({"type": "Couro", "velocidade": 0})", "Couro.velocidade is 0"},
                      CasoDeTaxa{"BallThatHomes", R"({"type": "Couro", "velocidade": 4})", nullptr},
                      CasoDeTaxa{"BottleThrownBackwards", R"({"type": "Litrao", "velocidade": -2})", "Litrao.velocidade is -2"},
                      CasoDeTaxa{"BottleThatFlies", R"({"type": "Litrao", "velocidade": 6})", nullptr}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
