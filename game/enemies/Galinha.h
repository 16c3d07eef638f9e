#pragma once
// The chicken: while the player is near it flies straight at the player with small upward
// kicks and cackles; otherwise it hangs still and silent.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class Galinha : public vz::Behaviour {
    VZ_BEHAVIOUR(Galinha)
public:
    vz::Ref<vz::Object> jogador;  ///< the player's object, read for its position
    float velocidade = 0;
    float timer = 0;
    float tempoImpulso = 0;
    bool estaPerto = false;
    bool estaBaixo = false;
    bool podeMover = false;
    int32_t opcoes = 0;

    void onCreate() override;
    void onFrame() override;

private:
    void perseguir();
    void esperar();
};

}  // namespace game
