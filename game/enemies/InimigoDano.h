#pragma once
// Damage receiver of a one-hit enemy: any attack of the player defeats it.
#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class GameGeral;

class InimigoDano : public vz::Behaviour {
    VZ_BEHAVIOUR(InimigoDano)
public:
    vz::TemplateRef fumacaObjeto;
    vz::Ref<GameGeral> gameGeral;

    void onCreate() override;
    void onTriggerEnter(vz::Collider& other) override;
};

}  // namespace game
