#pragma once
// The pig: patrols from the start at 3 units a second. When its sight ray meets the player
// it turns angry, charges at 6 and grunts once, calming 0.5 s after losing sight.
#include <cstdint>
#include <string>

#include "game/enemies/Patrulha.h"
#include "platform/core/Behaviour.h"

namespace game {

class Porco : public vz::Behaviour, public CamposSondas {
    VZ_BEHAVIOUR(Porco)
public:
    float velocidade = 0;
    float timer = 0;
    vz::Ref<vz::Object> distanciaLaser;
    std::string hit;  ///< the name of what the last sight ray met (empty: nothing)
    vz::LayerMask layersEscolha;
    bool colidiuJogador = false;
    bool som = true;  ///< the grunt of the next charge is still due
    int32_t opcoes = 0;

    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace game
