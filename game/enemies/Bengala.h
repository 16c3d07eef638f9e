#pragma once
// The old man's cane: swings up and down between 24 and 144 degrees by a fixed step per
// frame, mirrored with the old man; any attack of the player knocks it away.
#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class Bengala : public vz::Behaviour {
    VZ_BEHAVIOUR(Bengala)
public:
    bool bengalaCima = false;
    float velocidadeBengala = 0;
    vz::Ref<vz::Object> posicaoVeio;

    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(vz::Collider& other) override;

private:
    void seguirVeio();
    void balancar();
};

}  // namespace game
