#pragma once
// The long-haired runner: waits until the player is near, then runs one way for good,
// hopping whenever it stands on ground.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class Cabeludo : public vz::Behaviour {
    VZ_BEHAVIOUR(Cabeludo)
public:
    float velocidade = 0;
    float pulo = 0;
    vz::Ref<vz::Object> jogador;  ///< the player's object, read for its position
    bool estaPerto = false;
    bool estaBaixo = false;
    bool podeMover = false;
    bool noChao = false;
    float raioChao = 0;
    vz::LayerMask whatIsGround;
    vz::Ref<vz::Object> detectorChao;
    bool estaPulando = false;
    int32_t opcoes = 0;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

private:
    void correr();
    void pular();
};

}  // namespace game
