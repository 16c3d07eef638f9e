#pragma once
// The drunkard: always faces the player and, while the player is near, lobs a litre bottle
// every `taxaArremesso` seconds. The wind-up starts 0.55 s before each throw, when the
// bottle in his hand vanishes; 0.35 s after the throw a new one is back in hand.
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"

namespace game {

class Pinguco : public vz::Behaviour {
    VZ_BEHAVIOUR(Pinguco)
public:
    vz::Ref<vz::Object> jogador;  ///< the player's object, read for its position
    vz::Ref<vz::Object> spawnLitrao;
    vz::TemplateRef litraoObjeto;
    float taxaArremesso = 0;
    float timer = 0;
    float timerAnimacao = 0;
    float timerLitrao = 0;
    bool aDireita = true;
    bool estaPerto = false;
    bool estaBaixo = false;
    bool podeMover = false;
    vz::Ref<vz::Object> litrao;  ///< the child "litrao": the bottle in hand

    void onCreate() override;
    void onFrame() override;

private:
    void Arremesso();
    void mostrarLitrao(bool visivel);
};

}  // namespace game
