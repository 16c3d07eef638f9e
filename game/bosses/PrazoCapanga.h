#pragma once
// A boss's minion does not stay for good: once it is older than `duracao` seconds it goes
// in a puff of smoke, counted as no defeat. Chicks that never wake would otherwise pile up
// on their perch, and piglets in the corner the player waits in, for as long as he waits.
#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class PrazoCapanga : public vz::Behaviour {
    VZ_BEHAVIOUR(PrazoCapanga)
public:
    float duracao = 0;
    vz::TemplateRef fumacaObjeto;
    float idade = 0;

    void onFrame() override;
};

}  // namespace game
