// The content checker refuses a stage that places something the player must reach or meet (a
// pickup, the ball, an enemy's body, the player) inside solid tiles, naming the scene and the
// object; standing on a tile, a picture-only tile and hazards without a body are fine.
#include <gtest/gtest.h>

#include "tests/game/level/Conferencia.h"

namespace {

struct Lugar {
    const char* nome;
    const char* objeto;    ///< one placed object, as a scene file writes it
    const char* esperado;  ///< a line the checker must print, or "" when the placement is fine
};

// Ground whose top is at y 1 from x 0 to 6, a brick ledge from (2, 3) to (4, 4) and a strip of
// picture-only earth from (4, 3) to (6, 4).
const char* const kChao = R"({"origin": [0, 0], "legend": {"#": "#806040", "_": {"fill": "#806040", "solid": false}},
    "rows": ["..##__", "......", "......", "######"]})";

const char* const kTrofeu = R"("tag": "Trofeu", "colliders": [{"circle": 0.35, "trigger": true}])";
const char* const kCorredor = R"("tag": "Inimigo", "body": {"type": "dynamic"}, "colliders": [{"box": [0.7, 1.4]}])";

std::string colocado(const char* nome, const char* corpo, const char* posicao) {
    return std::string(R"({"name": ")") + nome + R"(", "position": )" + posicao + ", " + corpo + "}";
}

class ColocacaoLivreTeste : public ::testing::TestWithParam<Lugar> {};

TEST_P(ColocacaoLivreTeste, TheCheckerRefusesWhatIsPlacedInsideSolidTiles) {
    const Lugar& c = GetParam();
    vztest::ContentFolder content;
    content.buildOrder({"Inicio", "Fase"});
    content.scene("Inicio", "[]");
    content.write("scenes/Fase.json", std::string(R"({"tiles": )") + kChao + R"(, "objects": [)" + c.objeto + "]}");
    vztest::esperaConferencia(content, c.esperado);
}

const std::string kSobreOChao = colocado("T1", kTrofeu, "[1, 1.4]");
const std::string kMeioEnterrado = colocado("T2", kTrofeu, "[1, 1.2]");
const std::string kRenteAParede = colocado("T3", kTrofeu, "[1.65, 3.5]");
const std::string kNaBorda = colocado("T4", kTrofeu, "[1.8, 3.5]");
const std::string kNaTerraDesenhada = colocado("T5", kTrofeu, "[5, 3.5]");
const std::string kMestre = colocado("Mestre", R"("tag": "TrofeuMaster", "colliders": [{"circle": 0.5, "trigger": true}])", "[3, 2.6]");
const std::string kVida = colocado("Vida", R"("tag": "Vida", "colliders": [{"circle": 0.4, "trigger": true}])", "[3, 3.5]");
const std::string kBola = colocado("Bola", R"("tag": "Bola", "body": {"type": "dynamic"}, "colliders": [{"circle": 0.35}])", "[5, 0.9]");
const std::string kDePe = colocado("Corredor", kCorredor, "[1, 1.7]");
const std::string kCabecaNoRebordo = colocado("Corredor", kCorredor, "[3, 2.45]");
const std::string kViradoNoRebordo = colocado("Corredor", (std::string(kCorredor) + R"(, "scale": [-1, 1])").c_str(), "[4.2, 2.45]");
const std::string kCartaoNoRebordo = colocado("Juiz",
    R"("tag": "Inimigo", "body": {"type": "dynamic"}, "colliders": [{"box": [0.7, 1.4]}, {"box": [1.1, 1.7], "trigger": true}])",
    "[1, 1.72]");
const std::string kCacosNoChao = colocado("Cacos", R"("tag": "Inimigo", "colliders": [{"box": [0.9, 0.5], "trigger": true}])", "[2, 1]");
const std::string kJogador = colocado("jogador", R"("tag": "Jogador", "body": {"type": "dynamic"}, "colliders": [{"box": [0.7, 1.5]}])", "[3, 2.4]");

INSTANTIATE_TEST_SUITE_P(
    Casos, ColocacaoLivreTeste,
    ::testing::Values(
        Lugar{"trophyOverTheGround", kSobreOChao.c_str(), ""},
        Lugar{"trophyHalfBuried", kMeioEnterrado.c_str(),
             "scenes/Fase.json: T2 at (1, 1.2) overlaps the solid tile from (0, 0) to (1, 1)"},
        Lugar{"trophyTouchingTheLedgeEnd", kRenteAParede.c_str(), ""},
        Lugar{"trophyInTheLedgeEnd", kNaBorda.c_str(), "scenes/Fase.json: T4 at (1.8, 3.5) overlaps the solid tile from (2, 3)"},
        Lugar{"trophyInPictureOnlyEarth", kNaTerraDesenhada.c_str(), ""},
        Lugar{"masterTrophyUnderTheLedge", kMestre.c_str(), "scenes/Fase.json: Mestre at (3, 2.6)"},
        Lugar{"lifeInsideTheLedge", kVida.c_str(), "scenes/Fase.json: Vida at (3, 3.5)"},
        Lugar{"ballSunkInTheGround", kBola.c_str(), "scenes/Fase.json: Bola at (5, 0.9)"},
        Lugar{"runnerStandingOnTheGround", kDePe.c_str(), ""},
        Lugar{"runnerWithHisHeadInTheLedge", kCabecaNoRebordo.c_str(), "scenes/Fase.json: Corredor at (3, 2.45)"},
        Lugar{"mirroredRunnerUnderTheLedgeEnd", kViradoNoRebordo.c_str(), "scenes/Fase.json: Corredor at (4.2, 2.45)"},
        Lugar{"refereesCardTriggerReachingTheGround", kCartaoNoRebordo.c_str(), ""},
        Lugar{"glassWithoutABodyOnTheGround", kCacosNoChao.c_str(), ""},
        Lugar{"playerWithHisHeadInTheLedge", kJogador.c_str(), "scenes/Fase.json: jogador at (3, 2.4)"}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
