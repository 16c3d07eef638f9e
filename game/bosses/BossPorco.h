#pragma once
// The pig boss that closes the third and last stadium. Its cycle: mud, charge, minions,
// charge, mud, ... It takes hits on its own body, only in the weak window at the start of
// each charge while its spikes sink, one per charge. Beating it unlocks the legend.
// Unlike the other bosses it switches its music on as well as off, schedules no attack
// once its defeat has begun, runs its defeat before its attack steps and stops a charge.
//
// One attack runs at a time, held in `estado_`: the scheduler's delayed call starts it and
// its own step ends it. The defeat is no state of its own: it runs beside the mud or the
// minions, and ends a charge under way.
#include <cstdint>

#include "game/bosses/PadraoChefe.h"

namespace game {

class BossPorco : public PadraoChefe {
    VZ_BEHAVIOUR(BossPorco)
public:
    int32_t vida = 3;
    int32_t contador = 0;
    bool vulneravel = false;
    // The attack under way, as the dump shows it: read them, never write them (entrar() does).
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
    /// The attack under way. `lama`, `corrida` and `capanga` show it in the dump: only
    /// entrar() writes them.
    enum class Estado { Aguardando, Lama, Corrida, Capangas };
    /// The stretches of a charge's timeline, by its timer.
    enum class Trecho { Inicio, Fraqueza, Esquerda, Direita, Parada };

    void entrar(Estado novo);
    void passoAtaque();
    void passoCorrida();
    void passoCapanga();
    void passoLama();
    static Trecho trechoDaCorrida(float timer);
    void fraquejar();
    void partir();
    void parar();
    /// After 8 s: raises the spikes a step; false once they are up (the charge is over).
    bool subirEspinhos();
    void terminarCorrida();
    void piscarMarcador();
    void moverEspinhos(float dy);
    void correr(vz::Vec2 velocidade, bool espelhado);

    Estado estado_ = Estado::Aguardando;
};

}  // namespace game
