#pragma once
// The entry scene's hand-over: 0.9 s after it starts, the scene that follows it in build
// order (its level) is loaded, asked again every frame until it happens.
// The file spells the type's name without its cedilla, so every tool and file system reads it.
#include "platform/core/Behaviour.h"

namespace game {

class Avanço : public vz::Behaviour {
    VZ_BEHAVIOUR(Avanço)
public:
    float timer = 0;

    void onFrame() override;
};

}  // namespace game
