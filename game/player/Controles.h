#pragma once
// The on-screen buttons of a level: the arrows ramp the player's `movimento` like an
// analogue stick (about 0.3 s to full, the same back to rest), A attacks and B jumps
// while held.
#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class Jogador;

class Controles : public vz::Behaviour {
    VZ_BEHAVIOUR(Controles)
public:
    vz::Ref<Jogador> jogador;
    bool pressEsq = false;
    bool pressDir = false;
    bool soltEsq = false;
    bool soltDir = false;

    void onFirstFrame() override;
    void onFrame() override;

    /// Left arrow pressed: the ramp restarts from 0 towards -1.
    void BotaoEsquerdaDown();
    /// Left arrow released: the return ramp towards 0 starts.
    void BotaoEsquerdaUp();
    /// Right arrow pressed: the ramp restarts from 0 towards 1.
    void BotaoDireitaDown();
    /// Right arrow released: the return ramp towards 0 starts.
    void BotaoDireitaUp();
    /// A pressed: the player's attack flag is held.
    void BotaoADown();
    /// A released.
    void BotaoAUp();
    /// B pressed: the player's jump flag is held.
    void BotaoBDown();
    /// B released.
    void BotaoBUp();

private:
    void segurar(Jogador& alvo, float sentido, float delta);
    void voltar(Jogador& alvo, bool& soltando, float sentido, float delta);
};

}  // namespace game
