#pragma once
// The old man's hit box: any attack of the player removes the old man.
#include "game/common/ReceptorDeDano.h"
#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class ContaDaFase;

class VeioMorrendo : public ReceptorDeDano {
    VZ_BEHAVIOUR(VeioMorrendo)
public:
    vz::TemplateRef fumacaObjeto;
    vz::Ref<ContaDaFase> gameGeral;
    vz::Ref<vz::Object> veio;

    void onCreate() override;
    void onTriggerEnter(vz::Collider& other) override;
};

}  // namespace game
