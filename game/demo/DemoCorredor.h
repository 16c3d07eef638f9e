#pragma once
// The demo runner: runs with the horizontal axis, jumps with "Jump" from the ground,
// and turns to face where it runs.
#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class DemoCorredor : public vz::Behaviour {
    VZ_BEHAVIOUR(DemoCorredor)
public:
    float velocidade = 6;
    float forcaPulo = 420;
    float raioChao = 0.2f;
    vz::LayerMask chao;
    vz::Ref<vz::Object> detectorChao;
    bool noChao = false;
    int pulos = 0;

    void onFrame() override;
};

}  // namespace game
