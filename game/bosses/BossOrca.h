#pragma once
// The orca boss that closes the second stadium. Its cycle: jump (each with a wave), water,
// fish, water, jump, ... It takes hits on its own body, one per water attack and only in
// the attack's first four seconds. The water attack also lets the hanging drops fall.
// The boss's object must be named "Boss Orca": the drops find it by name.
#include <cstdint>

#include "game/bosses/PadraoChefe.h"

namespace game {

class BossOrca : public PadraoChefe {
    VZ_BEHAVIOUR(BossOrca)
public:
    int32_t vida = 3;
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
    void passoAgua();
    void passoCapanga();
    void passoPulo();
};

}  // namespace game
