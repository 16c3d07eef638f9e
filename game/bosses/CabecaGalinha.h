#pragma once
// The chicken boss's head, the only part of the chicken that takes hits. Every hit by a
// player attack costs the boss a life (there is no invulnerable window), sends the running
// attack toward its end and flashes the head red.
#include "game/bosses/Piscada.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"

namespace game {

class BossGalinha;

class CabecaGalinha : public vz::Behaviour {
    VZ_BEHAVIOUR(CabecaGalinha)
public:
    vz::Ref<BossGalinha> bossGalinha;
    bool levandoDano = false;
    vz::Ref<vz::Object> texto;

    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(vz::Collider& other) override;
    /// Ends the head's red flash (delayed call only).
    void VoltandoNormal();

private:
    Piscada piscada_;
};

}  // namespace game
