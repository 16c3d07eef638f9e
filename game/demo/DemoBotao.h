#pragma once
// A demo panel: counts button presses on its label and can quit the game.
#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class DemoBotao : public vz::Behaviour {
    VZ_BEHAVIOUR(DemoBotao)
public:
    vz::Ref<vz::TextLabel> rotulo;
    int toques = 0;

    void onCreate() override;
    void Tocar();
    void Sair();

private:
    void mostrar();
};

}  // namespace game
