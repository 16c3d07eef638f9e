#pragma once
// The punch impact: turned to the player's facing, carried along by "SocoPosicao", slides
// forward and is gone after a quarter of a second.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class Jogador;
class Soco;

class ImpactoSoco : public vz::Behaviour {
    VZ_BEHAVIOUR(ImpactoSoco)
public:
    vz::Ref<Jogador> jogador;
    vz::Ref<Soco> soco;
    float velocidade = 0;
    float timeDestruir = 0;
    int32_t opcoes = 0;

    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace game
