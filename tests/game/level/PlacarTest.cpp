// The clock texts and the end-of-level score arithmetic on their own.
#include <gtest/gtest.h>

#include "game/level/Placar.h"

using game::calcularPontos;
using game::passoContagem;
using game::PontosFase;
using game::textoRelogio;

// Checks pure functions through tables of inputs and expected results, with no engine or scene.
// The clock functions turn seconds into text, dropping fractions; calcularPontos splits the score
// into parts and a total; passoContagem derives the count-up step from that total. The rows sit at
// the edges where a rule changes, such as 3599.5 s against 3600 s.
TEST(Relogio, ShowsMinutesAndSecondsUntilAnHourThenTheBoast) {
    struct Caso {
        float tempo;
        const char* texto;
    };
    const Caso casos[] = {
        {0, "Tempo 00:00"},    {59.9f, "Tempo 00:59"},   {65, "Tempo 01:05"},
        {600, "Tempo 10:00"},  {3599.5f, "Tempo 59:59"}, {3600, "2 Mundiais com 1 Libertadores"},
        {7322, "2 Mundiais com 1 Libertadores"},
    };
    for (const Caso& c : casos) EXPECT_EQ(textoRelogio(c.tempo), c.texto) << c.tempo << " s";
}

// Minutes are not reduced to hours: 3725 s is 62 x 60 + 5, giving "62" and "05". Two digits are a
// minimum, not a limit, so 6000 s gives "100".
TEST(Relogio, MinutesKeepEveryDigitPastTwo) {
    EXPECT_EQ(game::textoMinutos(6000), "100");
    EXPECT_EQ(game::textoSegundos(6000), "00");
    EXPECT_EQ(game::textoMinutos(3725), "62");
    EXPECT_EQ(game::textoSegundos(3725), "05");
}

TEST(Pontos, EachPartFollowsTheScoreTable) {
    struct Caso {
        int trofeusFase, vidas, inimigos, tempoMax;
        float tempo;
        PontosFase esperado;  // trophy, lives, enemies, time, total
    };
    // A trophy is worth 15, an enemy 45, and each whole second left 2: at 59.99 s of 160 that is
    // (160 - 59) x 2 = 202. In the last row 200000000 x 15 is 3000000000, beyond a 32-bit int, so
    // both the trophy part and the total stop at 2147483647.
    const Caso casos[] = {
        {0, 3, 0, 160, 100.5f, {0, 495, 0, 120, 615}},       // the time bonus counts whole seconds
        {0, 4, 0, 0, 10, {0, 495, 0, 0, 495}},               // four lives score like three
        {0, 5, 0, 0, 10, {0, 825, 0, 0, 825}},
        {0, 1, 0, 160, 160, {0, 165, 0, 0, 165}},            // finishing right at the allowance
        {2, 1, 3, 100, 150, {30, 165, 135, 0, 330}},         // past the allowance: no bonus, never negative
        {23, 3, 10, 160, 59.99f, {345, 495, 450, 202, 1492}},
        {200000000, 3, 0, 0, 10, {2147483647, 495, 0, 0, 2147483647}},  // held at the top, never wrapped
    };
    for (const Caso& c : casos) {
        PontosFase p = calcularPontos(c.trofeusFase, c.vidas, c.inimigos, c.tempoMax, c.tempo);
        SCOPED_TRACE(testing::Message() << c.trofeusFase << " trophies, " << c.vidas << " lives, " << c.inimigos
                                        << " enemies, " << c.tempo << " s of " << c.tempoMax);
        EXPECT_EQ(p.trofeu, c.esperado.trofeu);
        EXPECT_EQ(p.vida, c.esperado.vida);
        EXPECT_EQ(p.inimigo, c.esperado.inimigo);
        EXPECT_EQ(p.tempo, c.esperado.tempo);
        EXPECT_EQ(p.total, c.esperado.total);
    }
}

TEST(Pontos, TheCountUpStepIsAFortiethButNeverZero) {
    struct Caso {
        int total, passo;
    };
    // Integer division sets the step: 963 / 40 is 24 and 79 / 40 is 1. Below 40 it would give 0,
    // and the minimum of 1 takes over.
    const Caso casos[] = {{963, 24}, {80, 2}, {79, 1}, {40, 1}, {39, 1}, {1, 1}, {0, 1}};
    for (const Caso& c : casos) EXPECT_EQ(passoContagem(c.total), c.passo) << "total " << c.total;
}
