#pragma once
// The chicken boss that closes the first stadium. Its cycle: corn, neck, minions, neck,
// corn, ... Only its head (CabecaGalinha) takes hits, and the head comes down to the
// ground only in the neck attack: three pecks, each in a column drawn at random.
// The boss's object must be named "Boss Galinha": the head and the corn find it by name.
#include <cstdint>

#include "game/bosses/PadraoChefe.h"

namespace game {

class BossGalinha : public PadraoChefe {
    VZ_BEHAVIOUR(BossGalinha)
public:
    int32_t vidas = 3;
    float ordemPescoco = 0;
    int32_t contador = 0;
    vz::Ref<vz::Object> cabeca;
    bool pescoco = false;
    bool capanga = false;
    bool milho = false;
    int32_t ordemMilho = 0;
    vz::Ref<vz::Object> spawnMilho;
    vz::TemplateRef objetoMilho;
    vz::Ref<vz::Object> spawnGalinha;
    vz::TemplateRef objetoGalinha;
    vz::Ref<vz::Object> spawnFumaca;

    void onCreate() override;
    void onFrame() override;

    // Delayed calls of the scheduler: each starts its attack.
    void Milho();
    void Pescoco();
    void SoltandoCapanga();

private:
    void passoPescoco();
    void passoMilho();
    void passoCapanga();
    void moverCabeca(float dy);

    bool colunaSorteada_ = false;  ///< this peck has drawn its column
};

}  // namespace game
