#pragma once
// Damage receiver of a two-life enemy: a punch costs one life and flashes the sprite red,
// the flying kick defeats at once. Trigger and solid contacts follow different rules.
#include <cstdint>
#include <vector>

#include "game/common/ReceptorDeDano.h"
#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class ContaDaFase;

class Inimigo2Dano : public ReceptorDeDano {
    VZ_BEHAVIOUR(Inimigo2Dano)
public:
    int32_t lives = 2;
    vz::TemplateRef fumacaObjeto;
    vz::Ref<ContaDaFase> gameGeral;

    void onCreate() override;
    void onFrame() override;
    void onTriggerEnter(vz::Collider& other) override;
    void onCollisionEnter(vz::Collider& other) override;
    /// Undoes the red flash of a hit (delayed call only).
    void VoltandoNormal();

private:
    /// The attacks that have hurt it. One meeting it again is the same hit: an enemy turning
    /// round inside a punch leaves it and meets it anew.
    std::vector<vz::Ref<vz::Object>> golpesSentidos;

    /// Whether `ataque` has not hurt it yet; from now on it has.
    bool golpeNovo(vz::Object& ataque);
    void ferir();
    void pintar(vz::Color cor);
};

}  // namespace game
