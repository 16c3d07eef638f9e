#pragma once
// Damage receiver of a one-hit enemy: any attack of the player defeats it.
#include "game/common/ReceptorDeDano.h"
#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class ContaDaFase;

class InimigoDano : public ReceptorDeDano {
    VZ_BEHAVIOUR(InimigoDano)
public:
    vz::TemplateRef fumacaObjeto;
    vz::Ref<ContaDaFase> gameGeral;

    void onCreate() override;
    void onTriggerEnter(vz::Collider& other) override;
};

}  // namespace game
