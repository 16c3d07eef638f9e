#pragma once
// The pig boss that closes the third and last stadium. Its cycle: mud, charge, minions,
// charge, mud, ... It takes hits on its own body, only in the weak window at the start of
// each charge while its spikes sink, one per charge. Beating it unlocks the legend.
// Unlike the other bosses it switches its music on as well as off, schedules no attack
// once its defeat has begun, runs its defeat before its attack steps and stops a charge.
#include <cstdint>

#include "game/bosses/PadraoChefe.h"

namespace game {

class BossPorco : public PadraoChefe {
    VZ_BEHAVIOUR(BossPorco)
public:
    int32_t vida = 3;
    int32_t contador = 0;
    bool vulneravel = false;
    bool corrida = false;
    bool lama = false;
    bool capanga = false;
    vz::Ref<vz::Object> espinhos;
    vz::Ref<vz::Object> spawnPorco;
    vz::TemplateRef objetoPorco;
    vz::Ref<vz::Object> spawnLama;
    vz::TemplateRef objetoLama;
    vz::Ref<vz::Object> local1;
    vz::Ref<vz::Object> local2;
    vz::Ref<vz::Object> local3;

    void onCreate() override;
    void onFrame() override;
    void onTriggerEnter(vz::Collider& other) override;

    // Delayed calls of the scheduler: each starts its attack.
    void Lama();
    void Corrida();
    void SoltandoCapanga();

protected:
    /// Also writes "mito": the legend can be chosen from now on.
    void guardarVitoria(const Vitoria& vitoria) override;

private:
    void passoCorrida();
    void passoCapanga();
    void passoLama();
    void moverEspinhos(float dy);
    void correr(vz::Vec2 velocidade, bool espelhado);
};

}  // namespace game
