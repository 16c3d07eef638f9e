#pragma once
// A cooldown shared by the attacks and their animation: while `pronto` is down the clock
// adds the frame delta, and once it exceeds the interval `pronto` comes back up.

namespace game {

inline void recarregar(bool& pronto, float& relogio, float intervalo, float delta) {
    if (pronto) return;
    relogio += delta;
    if (relogio > intervalo) {
        pronto = true;
        relogio = 0;
    }
}

}  // namespace game
