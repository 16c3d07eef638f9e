/*
 * Compares the two x positions with `aDireita` and changes scale and flag together: at x 5 facing
 * right, a player at 3 turns it once, and the next call finds them in agreement.
 */
#include "game/enemies/Encarar.h"

#include "game/enemies/Patrulha.h"

namespace game {

void encarar(vz::Object& arremessador, float xJogador, bool& aDireita, vz::Object* tambem) {
    float x = arremessador.position().x;
    bool virar = (xJogador > x && !aDireita) || (xJogador < x && aDireita);
    if (!virar) return;
    game::virar(arremessador);
    if (tambem) game::virar(*tambem);
    aDireita = !aDireita;
}

}  // namespace game
