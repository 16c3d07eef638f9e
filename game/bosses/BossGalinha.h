#pragma once
// The chicken boss that closes the first stadium. Its cycle: corn, neck, minions, neck,
// corn, ... Only its head (CabecaGalinha) takes hits, and the head comes down to the
// ground only in the neck attack: three pecks, each in a column drawn at random.
// The boss's object must be named "Boss Galinha": the head and the corn find it by name.
//
// One attack runs at a time, held in `estado_`: the scheduler's delayed call starts it and
// its own step ends it. The defeat is no state of its own: it runs beside whatever attack
// is under way, on the same timer.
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
    // The attack under way, as the dump shows it: read them, never write them (entrar() does).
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
    /// The attack under way. `milho`, `pescoco` and `capanga` show it in the dump: only
    /// entrar() writes them.
    enum class Estado { Aguardando, Milho, Pescoco, Capangas };
    /// The stretches of a peck's timeline, by the timer; the bounds between them, the first
    /// second and the head's rest at the bottom belong to none.
    enum class Trecho { Nenhum, Descida, Bicada, Subida };

    void entrar(Estado novo);
    void passoAtaque();
    void passoPescoco();
    void passoMilho();
    void passoCapanga();
    static Trecho trechoDaBicada(float timer);
    void sortearColuna();
    void descer(float y);
    void bicar(float y);
    void subir(float y);
    void terminarBicada();
    void alinharNaColuna();
    void moverCabeca(float dy);

    Estado estado_ = Estado::Aguardando;
    bool colunaSorteada_ = false;  ///< this peck has drawn its column
};

}  // namespace game
