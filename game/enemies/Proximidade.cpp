/*
 * Judges nearness on each axis separately, so the two flags together describe a square around the
 * enemy: offsets of 10 and 10 both pass a reach of 10.2.
 */
#include "game/enemies/Proximidade.h"

namespace game {

bool pertoNoEixo(float jogador, float inimigo, double alcance, bool anterior) {
    if (jogador > inimigo) return static_cast<double>(jogador - inimigo) < alcance;
    if (jogador < inimigo) return static_cast<double>(inimigo - jogador) < alcance;
    return anterior;
}

void testarProximidade(vz::Vec2 jogador, vz::Vec2 inimigo, bool& estaPerto, bool& estaBaixo, double alcance) {
    // Each flag goes in as its own previous answer.
    estaPerto = pertoNoEixo(jogador.x, inimigo.x, alcance, estaPerto);
    estaBaixo = pertoNoEixo(jogador.y, inimigo.y, alcance, estaBaixo);
}

}  // namespace game
