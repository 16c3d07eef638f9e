/*
 * Paints the owner's sprite and books the end of the flash through the owner, whose VoltandoNormal
 * must call terminar; otherwise `fimAgendado_` stays set and no later flash gets an end.
 */
#include "game/bosses/Piscada.h"

#include "platform/core/Components.h"

namespace game {

namespace {
void pintar(vz::Behaviour& dono, vz::Color cor) {
    if (vz::Sprite* sprite = dono.object().sprite()) sprite->tint = cor;
}
}  // namespace

void Piscada::passo(vz::Behaviour& dono, bool levandoDano) {
    if (!levandoDano) return;
    pintar(dono, vz::Color::red());
    if (fimAgendado_) return;
    dono.invoke("VoltandoNormal", kDuracao);
    fimAgendado_ = true;
}

void Piscada::terminar(vz::Behaviour& dono) {
    pintar(dono, vz::Color::white());
    fimAgendado_ = false;
}

}  // namespace game
