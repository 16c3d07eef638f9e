// The player's pickups: what each adds, which sound it plays and what it reports online.
#include "CenaJogador.h"

#include <vector>

#include "game/services/VarzeonServices.h"
#include "platform/services/Services.h"

using namespace gametest;
using game::VarzeonServices;

// Places one pickup zone on the player, switches it on for a frame and compares counters, sound
// and online requests with the row. The first three numbers are increases over the starting state,
// not final values. Requests are compared as a whole list, so an extra, missing or reordered one
// fails.
struct Coleta {
    const char* nome;
    const char* tag;
    int opcoes;
    int trofeus, trofeusFase, vida;  // added
    const char* som;
    int sons;
    std::vector<vz::ServiceRequest> pedidos;
};

class ColetaTeste : public JogadorTeste, public ::testing::WithParamInterface<Coleta> {};

TEST_P(ColetaTeste, PickupsAddToTheirCountersPlayTheirSoundAndReportInOrder) {
    const Coleta& c = GetParam();
    // A starting balance of 5 shows that pickups add to the stored trophies, while trofeusFase
    // starts each level at 0.
    te.settings.setInt("trofeu", 5);
    abrir(zona("Premio", c.tag, "Pickup"), c.opcoes);
    te.frames(1);
    ligar("Premio");
    te.frames(1);
    EXPECT_EQ(gameGeral().trofeus, 5 + c.trofeus);
    EXPECT_EQ(gameGeral().trofeusFase, c.trofeusFase);
    EXPECT_EQ(jogador().vida, 3 + c.vida) << "no upper limit on lives";
    EXPECT_EQ(tocou(c.som), c.sons);
    EXPECT_EQ(te.engine->find("Premio"), nullptr) << "the pickup is gone at the end of the frame";
    EXPECT_EQ(te.services.requests(), c.pedidos);
}

// A master trophy adds 10 to the balance and to both progress achievements but only 1 to
// trofeusFase, and does not request the first-trophy unlock. Option 2 silences a pickup without
// changing its requests, and option 1 leaves the sound on.
INSTANTIATE_TEST_SUITE_P(
    Premios, ColetaTeste,
    ::testing::Values(
        Coleta{"trofeu", "Trofeu", 0, 1, 1, 0, "SomTrofeu", 1,
               {{.op = "UnlockAchievement", .id = VarzeonServices::achievement_primeiro_trofu},
                {.op = "IncrementAchievement", .id = VarzeonServices::achievement_mil_trofus, .steps = 1},
                {.op = "IncrementAchievement", .id = VarzeonServices::achievement_dois_mil_trofus, .steps = 1}}},
        Coleta{"trofeuSemEfeitos", "Trofeu", 2, 1, 1, 0, "SomTrofeu", 0,
               {{.op = "UnlockAchievement", .id = VarzeonServices::achievement_primeiro_trofu},
                {.op = "IncrementAchievement", .id = VarzeonServices::achievement_mil_trofus, .steps = 1},
                {.op = "IncrementAchievement", .id = VarzeonServices::achievement_dois_mil_trofus, .steps = 1}}},
        Coleta{"master", "TrofeuMaster", 0, 10, 1, 0, "SomMaster", 1,
               {{.op = "IncrementAchievement", .id = VarzeonServices::achievement_mil_trofus, .steps = 10},
                {.op = "IncrementAchievement", .id = VarzeonServices::achievement_dois_mil_trofus, .steps = 10}}},
        Coleta{"vida", "Vida", 1, 0, 0, 1, "SomMaster", 1,
               {{.op = "UnlockAchievement", .id = VarzeonServices::achievement_desvendador}}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(JogadorTeste, EveryTrophyRequestsTheFirstTrophyUnlockAgain) {
    abrir(zona("Premio1", "Trofeu", "Pickup") + zona("Premio2", "Trofeu", "Pickup"));
    te.frames(1);
    ligar("Premio1");
    te.frames(1);
    ligar("Premio2");
    te.frames(1);
    EXPECT_EQ(gameGeral().trofeusFase, 2);
    int desbloqueios = 0;
    // Increments are in the same list, so operation and identifier must both match; each match
    // adds 1.
    for (const vz::ServiceRequest& r : te.services.requests())
        desbloqueios += r.op == "UnlockAchievement" && r.id == VarzeonServices::achievement_primeiro_trofu;
    EXPECT_EQ(desbloqueios, 2);
}

TEST_F(JogadorTeste, CountsStopAtTheTopOfTheRangeInsteadOfWrapping) {
    constexpr int32_t kMax = 2147483647;
    // The balance is set through the settings before the level opens, the other two counters
    // directly afterwards.
    te.settings.setInt("trofeu", kMax - 5);
    abrir(zona("Trofeu1", "Trofeu", "Pickup") + zona("Master", "TrofeuMaster", "Pickup") +
          zona("Trofeu2", "Trofeu", "Pickup") + zona("Coracao", "Vida", "Pickup"));
    te.frames(1);
    gameGeral().trofeusFase = kMax;
    jogador().vida = kMax;
    // The order takes the balance through each case: the first trophy makes it kMax - 4, the
    // master's 10 would overshoot by 6 and is held at kMax, and the second trophy starts from the
    // top itself.
    for (const char* premio : {"Trofeu1", "Master", "Trofeu2", "Coracao"}) {
        ligar(premio);
        te.frames(1);
    }
    EXPECT_EQ(gameGeral().trofeus, kMax) << "a master trophy at the top of the balance";
    EXPECT_EQ(gameGeral().trofeusFase, kMax);
    EXPECT_EQ(jogador().vida, kMax);
}
