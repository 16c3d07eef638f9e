#pragma once
// The red flash of a hurt boss or of the chicken's head: the sprite is red in every frame
// while the flash is requested and turns white 0.5 s after the flash began, when the
// owner's delayed call "VoltandoNormal" runs.
//
// One pending end per flash: frame hooks also run while the game is paused, so scheduling
// the end in every frame would pile up calls during a pause, and a leftover call would cut
// the next flash short.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace game {

class Piscada {
public:
    static constexpr float kDuracao = 0.5f;

    /// One frame: red tint and, once per flash, the owner's "VoltandoNormal" after 0.5 s.
    void passo(vz::Behaviour& dono, bool levandoDano);
    /// Called by the owner's VoltandoNormal: white tint, the next flash may schedule its end.
    void terminar(vz::Behaviour& dono);

    bool fimAgendado() const { return fimAgendado_; }

private:
    bool fimAgendado_ = false;
};

}  // namespace game
