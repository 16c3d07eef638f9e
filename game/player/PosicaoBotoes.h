#pragma once
// On a level's thumb controls: places the four buttons at the size and on the side the
// player chose in the title's settings, when the level starts.
#include "platform/core/Behaviour.h"

namespace game {

class PosicaoBotoes : public vz::Behaviour {
    VZ_BEHAVIOUR(PosicaoBotoes)
public:
    void onCreate() override;
};

}  // namespace game
