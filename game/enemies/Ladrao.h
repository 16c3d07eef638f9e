#pragma once
// The thief with a gun: waits until the player comes near, then patrols. When its sight
// ray meets the player it stops driving itself, aims and fires a bullet every `taxaTiro`
// seconds, and keeps at it for 3 s after losing sight.
#include <cstdint>
#include <string>

#include "game/enemies/Patrulha.h"
#include "platform/core/Behaviour.h"

namespace game {

class Ladrao : public vz::Behaviour, public CamposPatrulha {
    VZ_BEHAVIOUR(Ladrao)
public:
    float velocidade = 0;
    float timer = 0;
    vz::Ref<vz::Object> distanciaLaser;
    std::string hit;  ///< the name of what the last sight ray met (empty: nothing)
    vz::LayerMask layersEscolha;
    bool colidiuJogador = false;
    vz::Ref<vz::Object> spawnBala;
    vz::TemplateRef objetoBala;
    float taxaTiro = 0;
    float proximoTiro = 0;
    bool estaPerto = false;
    bool estaBaixo = false;
    bool podeMover = false;
    int32_t opcoes = 0;

    void onFirstFrame() override;
    void onFrame() override;

private:
    void Tiro();
};

}  // namespace game
