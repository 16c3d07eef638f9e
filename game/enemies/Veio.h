#pragma once
// The old man: patrols while the player is near and stands still otherwise, still turning
// at walls and ledges while he stands.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"

namespace game {

class Jogador;

class Veio : public vz::Behaviour {
    VZ_BEHAVIOUR(Veio)
public:
    vz::Ref<Jogador> jogador;
    bool chao = true;
    bool parede = false;
    vz::Ref<vz::Object> detectorChao;
    vz::Ref<vz::Object> detectorParede;
    vz::LayerMask whatIsGround;
    float raioChao = 0;
    float raioParede = 0;
    bool estaBaixo = false;
    bool estaPerto = false;
    bool podeMover = false;
    float velocidade = 0;
    int32_t opcoes = 0;

    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace game
