#pragma once
// A fish sent by the orca: it swims level at a constant speed and turns round on every
// solid contact with the ground or a wall.
#include "platform/core/Behaviour.h"

namespace game {

class Peixe : public vz::Behaviour {
    VZ_BEHAVIOUR(Peixe)
public:
    float velocidade = 0;

    void onFrame() override;
    void onCollisionEnter(vz::Collider& other) override;
};

}  // namespace game
