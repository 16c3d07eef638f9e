#pragma once
// The orca boss that closes the second stadium. Its cycle: jump (each with a wave), water,
// fish, water, jump, ... It takes hits on its own body, one per water attack and only in
// the attack's first four seconds. The water attack also lets the hanging drops fall.
// The boss's object must be named "Boss Orca": the drops find it by name.
//
// One attack runs at a time, held in `estado_`: the scheduler's delayed call starts it and
// its own step ends it. The defeat is no state of its own: it runs beside whatever attack
// is under way, on the same timer.
#include <cstdint>

#include "game/bosses/PadraoChefe.h"

namespace game {

class BossOrca : public PadraoChefe {
    VZ_BEHAVIOUR(BossOrca)
public:
    int32_t vida = 3;
    // The attack under way, as the dump shows it: read them, never write them (entrar() does).
    bool capanga = false;
    bool agua = false;
    bool pulando = false;
    bool vulneravel = false;
    bool moverAgua = false;
    int32_t contador = 0;
    vz::TemplateRef objetoPeixe;
    vz::Ref<vz::Object> spawnPeixe;
    vz::TemplateRef objetoOnda;
    vz::Ref<vz::Object> spawnOnda;
    vz::Ref<vz::Object> local;
    vz::Ref<vz::Object> local2;

    void onCreate() override;
    void onFrame() override;
    void onTriggerEnter(vz::Collider& other) override;

    // Delayed calls of the scheduler: each starts its attack.
    void Pulando();
    void SoltandoAgua();
    void SoltandoCapanga();

private:
    /// The attack under way. `pulando`, `agua` and `capanga` show it in the dump: only
    /// entrar() writes them.
    enum class Estado { Aguardando, Pulo, Agua, Peixes };
    /// The stretches of a water attack's timeline, by its timer; the bounds between them
    /// belong to none.
    enum class Trecho { Alerta, Nenhum, Piscando, Soltura, Calma, Fim };

    void entrar(Estado novo);
    void passoAtaque();
    void passoAgua();
    void passoCapanga();
    void passoPulo();
    static Trecho trechoDaAgua(float timer);
    void alertar();
    void piscarMarcador();
    void soltarGotas();
    void terminarAgua();

    Estado estado_ = Estado::Aguardando;
};

}  // namespace game
