#pragma once
// The moving platform: once the player has come within `visao` on both axes it slides
// sideways for good, turning back whenever it runs into level geometry.
//
// The player rides it as its child; anything else with a body that stands on its top (a
// referee, a drunkard, a pig) is carried along by the same step the platform takes.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class Movel : public vz::Behaviour {
    VZ_BEHAVIOUR(Movel)
public:
    float velocidade = 0;
    vz::Ref<vz::Object> jogador;  ///< the player's object, read for its position
    bool estaPerto = false;
    bool estaBaixo = false;
    bool podeMover = false;
    float visao = 0;

    void onFirstFrame() override;
    void onFrame() override;
    void onCollisionEnter(vz::Collider& other) override;
    void onCollisionExit(vz::Collider& other) override;

private:
    // An object with a body touching the platform, and how many of its colliders touch it.
    struct Passageiro {
        vz::Ref<vz::Object> objeto;
        int contatos = 0;
    };
    std::vector<Passageiro> passageiros;

    void voltarDe(const vz::Collider& parede);
    void deslizar(float dx);
    void embarcar(vz::Collider& outro);
    bool estaEmCima(const vz::Object& passageiro) const;
};

}  // namespace game
