#pragma once
// The ball kicker: always faces the player and, while the player is near, kicks a leather
// ball that homes on the player, every `taxaArremesso` seconds (the first kick at once).
// The ball at his feet vanishes with each kick and is back 1.0 s later. He kicks only while
// he stands inside the main camera's view: a homing ball from off the screen is one the
// player cannot see coming (his reach is higher than the view).
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"

namespace game {

class Craqueiro : public vz::Behaviour {
    VZ_BEHAVIOUR(Craqueiro)
public:
    float timer = 0;
    vz::Ref<vz::Object> jogador;  ///< the player's object, read for its position
    vz::TemplateRef couroObjeto;
    vz::Ref<vz::Object> spawnCouro;
    float taxaArremesso = 0;
    bool estaPerto = false;
    bool estaBaixo = false;
    bool aDireita = true;
    float timerCouroMao = 0;
    bool couro = false;  ///< a ball was kicked and the one at his feet is hidden
    float timerAnimacao = 0;
    bool podeMover = false;  ///< the player is near and he is in the view, this frame
    int32_t opcoes = 0;

    void onFirstFrame() override;
    void onFrame() override;

private:
    void Arremesso();
    void mostrarBola(bool visivel);
    bool naVista() const;
};

}  // namespace game
