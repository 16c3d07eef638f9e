#pragma once
// The stalactite: hangs frozen until its sight ray meets the player, then drops under
// gravity with a sound and breaks when it lands on the ground. Whether it hurts on the
// way is the player's contact rules' business (its tag).
#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"

namespace game {

class Estalac : public vz::Behaviour {
    VZ_BEHAVIOUR(Estalac)
public:
    std::string hit;  ///< the name of what the last sight ray met (empty: nothing)
    vz::LayerMask layersEscolha;
    vz::Ref<vz::Object> distanciaLaser;
    int32_t opcoes = 0;
    bool som = true;  ///< the fall sound is still to be decided

    void onFirstFrame() override;
    void onFrame() override;
    void onCollisionEnter(vz::Collider& other) override;
};

}  // namespace game
