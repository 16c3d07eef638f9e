// The content checker compares a stage's trofeuMax and InimigoMax with what it places: trophies
// and master trophies by their tags, enemies by their damage receivers. Boss levels are left alone.
#include <gtest/gtest.h>

#include "tests/game/level/Conferencia.h"

namespace {

struct Caso {
    const char* nome;
    int proximaFase, trofeuMax, inimigoMax;
    const char* esperado;  ///< a line the checker must print, or "" when the content is fine
};

/// Two trophies, one master trophy, an extra life (not a trophy), broken glass (hurts, but has no
/// receiver) and one enemy of each receiver.
std::string fase(const Caso& c) {
    return R"([{"name": "GameGeral", "behaviours": [{"type": "GameGeral", "proximaFase": )" +
           std::to_string(c.proximaFase) + R"(, "trofeuMax": )" + std::to_string(c.trofeuMax) +
           R"(, "InimigoMax": )" + std::to_string(c.inimigoMax) + R"(}]},
        {"name": "T1", "tag": "Trofeu"}, {"name": "T2", "tag": "Trofeu"}, {"name": "M", "tag": "TrofeuMaster"},
        {"name": "V", "tag": "Vida"}, {"name": "Cacos", "tag": "Inimigo"},
        {"name": "Corredor", "tag": "Inimigo", "behaviours": [{"type": "InimigoDano"}]},
        {"name": "Juiz", "tag": "Inimigo", "behaviours": [{"type": "Inimigo2Dano"}]},
        {"name": "Veio", "tag": "Inimigo", "children": [{"name": "Cabeca", "behaviours": [{"type": "VeioMorrendo", "veio": "Veio"}]}]}])";
}

class ContagemFaseTeste : public ::testing::TestWithParam<Caso> {};

TEST_P(ContagemFaseTeste, TheCheckerComparesTheMaximaWithWhatIsPlaced) {
    const Caso& c = GetParam();
    vztest::ContentFolder content;
    content.buildOrder({"Inicio", "Fase"});
    content.scene("Inicio", "[]");
    content.scene("Fase", fase(c));
    vztest::esperaConferencia(content, c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ContagemFaseTeste,
    ::testing::Values(
        Caso{"asPlaced", 3, 3, 3, ""},
        Caso{"masterLeftOut", 3, 2, 3, "scenes/Fase.json: trofeuMax is 2 but the stage places 3 trophies"},
        Caso{"lifeCountedAsATrophy", 3, 4, 3, "trofeuMax is 4 but the stage places 3 trophies"},
        Caso{"glassCountedAsAnEnemy", 3, 3, 4, "scenes/Fase.json: InimigoMax is 4 but the stage places 3 enemies"},
        Caso{"bossLevelNotChecked", 7, 0, 0, ""},
        Caso{"secondBossLevelNotChecked", 14, 0, 0, ""},
        Caso{"lastBossLevelNotChecked", 21, 0, 0, ""},
        Caso{"stageAfterABossChecked", 8, 0, 3, "scenes/Fase.json: trofeuMax is 0 but the stage places 3 trophies"}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
