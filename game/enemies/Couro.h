#pragma once
// The kicked leather ball: turns toward the player and homes on it every frame until it
// touches the player, the ground or one of the player's attacks. Ending it counts no defeat.
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"

namespace game {

class Couro : public vz::Behaviour {
    VZ_BEHAVIOUR(Couro)
public:
    vz::Ref<vz::Object> jogador;  ///< the player's object, read for its position
    vz::Vec3 alvo;
    float velocidade = 0;

    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(vz::Collider& other) override;
};

}  // namespace game
