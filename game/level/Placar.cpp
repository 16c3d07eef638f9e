/*
 * Turns a time in seconds into clock text and a finished level's counts into points. Each product
 * is worked out in 64 bits and put through limitar before it is stored in 32, and the sum of the
 * parts is limited once more.
 */
#include "game/level/Placar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/common/Limite.h"

namespace game {

namespace {
constexpr float kUmaHora = 3600.0f;
constexpr int32_t kPontosTrofeu = 15;
constexpr int32_t kPontosVida = 165;
constexpr int32_t kPontosInimigo = 45;
constexpr int32_t kPontosSegundo = 2;
constexpr int32_t kQuadrosContagem = 40;
// Finishing with four lives scores the same as with three.
constexpr int32_t kVidasComoTres = 4;

std::string doisDigitos(long long n) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02lld", n);
    return texto;
}

}  // namespace

std::string textoMinutos(float tempo) { return doisDigitos(static_cast<long long>(std::floor(tempo / 60.0f))); }

// 125.9 leaves 5.9 past the minute and gives "05"; flooring keeps 59.9 at "59", where rounding
// would print "60".
std::string textoSegundos(float tempo) {
    return doisDigitos(static_cast<long long>(std::floor(std::fmod(tempo, 60.0f))));
}

std::string textoRelogio(float tempo) {
    if (tempo >= kUmaHora) return "2 Mundiais com 1 Libertadores";
    return "Tempo " + textoMinutos(tempo) + ":" + textoSegundos(tempo);
}

PontosFase calcularPontos(int32_t trofeusFase, int32_t vidas, int32_t inimigosMortos, int32_t tempoMax, float tempo) {
    PontosFase p;
    p.trofeu = limitar(int64_t{trofeusFase} * kPontosTrofeu);
    p.vida = limitar(int64_t{vidas == kVidasComoTres ? 3 : vidas} * kPontosVida);
    p.inimigo = limitar(int64_t{inimigosMortos} * kPontosInimigo);
    // With tempoMax 120 and tempo 100.7, 20 seconds are left and score 40; beyond tempoMax the
    // difference is negative and becomes 0.
    int64_t restante = int64_t{tempoMax} - static_cast<int64_t>(std::floor(tempo));
    p.tempo = limitar(std::max<int64_t>(0, restante * kPontosSegundo));
    p.total = limitar(int64_t{p.trofeu} + p.vida + p.tempo + p.inimigo);
    return p;
}

int32_t passoContagem(int32_t scoreTotal) { return std::max(1, scoreTotal / kQuadrosContagem); }

}  // namespace game
