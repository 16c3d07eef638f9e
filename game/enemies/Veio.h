#pragma once
// The old man: patrols while the player is near and stands still otherwise, still turning
// at walls and ledges while he stands.
#include <cstdint>

#include "game/enemies/Patrulha.h"
#include "platform/core/Behaviour.h"

namespace game {

class Veio : public vz::Behaviour, public CamposPatrulha {
    VZ_BEHAVIOUR(Veio)
public:
    bool estaBaixo = false;
    bool estaPerto = false;
    bool podeMover = false;
    float velocidade = 0;
    int32_t opcoes = 0;

    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace game
