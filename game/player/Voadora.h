#pragma once
// The flying kick's hitting surface on "Voadora": on the attack button its collider hits
// for 0.5 s, and a new kick may start 1.5 s after the last one began. The dash itself is
// the player controller's.
#include <cstdint>
#include <vector>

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
    /// The last enemy the current kick hit, until the next kick.
    vz::Ref<vz::Object> acertado;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(vz::Collider& other) override;

    /// Whether the kick under way has hit `inimigo`.
    bool acertou(const vz::Object& inimigo) const;

private:
    void chutar();
    void contarTempos();
    void ligarColisor(bool ligado);

    /// Every enemy the current kick hit: their bodies do not hurt the player the dash carries into them.
    std::vector<vz::Ref<vz::Object>> acertados_;
};

}  // namespace game
