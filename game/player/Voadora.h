#pragma once
// The flying kick's hitting surface on "Voadora": on the attack button its collider hits
// for 0.5 s, and a new kick may start 1.5 s after the last one began. The dash itself is
// the player controller's.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class Jogador;

class Voadora : public vz::Behaviour {
    VZ_BEHAVIOUR(Voadora)
public:
    bool podeVoadorar = true;
    bool chutando = false;
    float timerVoadora = 0;
    float timerChutando = 0;
    int32_t ordemAtaque = 0;
    vz::Ref<Jogador> jogador;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

private:
    void chutar();
    void contarTempos();
    void ligarColisor(bool ligado);
};

}  // namespace game
