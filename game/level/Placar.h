#pragma once
// The level's clock texts and the end-of-level score arithmetic, kept free of the engine so
// they can be checked on their own.
#include <cstdint>
#include <string>

namespace game {

/// Whole minutes of `tempo` seconds, zero-padded to at least two digits.
std::string textoMinutos(float tempo);
/// Whole seconds past the minute, two digits.
std::string textoSegundos(float tempo);
/// The HUD clock: "Tempo mm:ss", and from one hour on the supporters' boast.
std::string textoRelogio(float tempo);

/// The parts of a level's score.
struct PontosFase {
    int32_t trofeu = 0;
    int32_t vida = 0;
    int32_t inimigo = 0;
    int32_t tempo = 0;
    int32_t total = 0;
};

/// Scores a finished level: 15 per trophy, 165 per life (4 lives count as 3), 45 per enemy,
/// and 2 per whole second left of `tempoMax` (never negative).
PontosFase calcularPontos(int32_t trofeusFase, int32_t vidas, int32_t inimigosMortos, int32_t tempoMax, float tempo);

/// How much the on-screen score climbs per frame: a fortieth of the total, at least 1 so
/// that a small total still reaches its end.
int32_t passoContagem(int32_t scoreTotal);

}  // namespace game
