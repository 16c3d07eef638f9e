#pragma once
// The old man's hit box: any attack of the player removes the old man.
#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class GameGeral;

class VeioMorrendo : public vz::Behaviour {
    VZ_BEHAVIOUR(VeioMorrendo)
public:
    vz::TemplateRef fumacaObjeto;
    vz::Ref<GameGeral> gameGeral;
    vz::Ref<vz::Object> veio;

    void onCreate() override;
    void onTriggerEnter(vz::Collider& other) override;
};

}  // namespace game
