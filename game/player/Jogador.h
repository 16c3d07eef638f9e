#pragma once
// The player controller on "jogador": running, jumping, swimming, riding moving platforms,
// the flying-kick dash, hits with their invulnerability, death and the restart.
//
// Its public flags are read and written by the contact rules, the attacks, the animation and
// the touch buttons; the level controller and the bosses see it through JogadorNaFase.
#include <cstdint>

#include "game/common/JogadorNaFase.h"
#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class Jogador : public JogadorNaFase {
    VZ_BEHAVIOUR(Jogador)
public:
    vz::Ref<vz::Body> corpo;
    vz::TemplateRef expObjeto;
    int32_t vida = 0;
    float velocidade = 0;
    float forcaPulo = 0;
    float movimento = 0;
    int32_t ataque = 0;
    bool jogadorAtacado = false;
    bool vulneravel = true;
    float timerImortal = 0;
    vz::LayerMask whatIsGround;
    vz::Ref<vz::Object> detectorChao;
    float raioChao = 0;
    bool noChao = false;
    bool viradoDireita = false;  ///< true while facing left (negative x scale)
    bool estaPulando = false;
    bool naAgua = false;
    bool aguaRasa = false;
    bool particulasAgua = false;
    bool puloMobile = false;
    bool ataqueMobile = false;
    bool andandoMobile = false;
    bool morreu = false;
    /// The level's boss is beaten: from the first frame of its defeat nothing takes a life
    /// and no restart comes, so the win always ends in the celebration.
    bool venceu = false;
    bool podeVoadorar = true;
    float timerVoadora = 0;
    float dash = 6.0f;
    float timerChutando = 0;
    vz::TemplateRef objetoBolha;
    vz::Ref<vz::Object> spawnBolha;
    vz::Ref<vz::Object> spawnBolha2;
    float timerBolha1 = 0;
    float timerBolha2 = 0;
    float timerBolhaTotal = 0;
    vz::Ref<vz::Object> spawnFumaca;
    vz::TemplateRef objetoFumaca;
    float timerFumacaTotal = 0;
    float timerFumaca = 0;
    vz::Ref<vz::AudioSource> agua;
    vz::Ref<vz::AudioSource> morteSom;
    int32_t opcoes = 0;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(vz::Collider& other) override;
    void onTriggerExit(vz::Collider& other) override;
    void onCollisionEnter(vz::Collider& other) override;
    void onCollisionExit(vz::Collider& other) override;

    int32_t vidasRestantes() const override { return vida; }
    bool caiu() const override { return morreu; }
    void congelarParaPlacar() override;
    void vencer() override { venceu = true; }

    /// Starts a hit if the player still has lives; the frame hook takes the life.
    void DanoJogador();
    /// Spawns a bubble at the first bubble point.
    void Bolhada();
    /// Spawns a bubble at the second bubble point.
    void Bolhada2();
    /// Spawns a dust puff at the dust point.
    void Fumaca();

private:
    // Reloads the level through its entry scene, the scene before it in build order.
    void Reinicio();

    void nadar(float delta);
    void soltarBolhas(float delta);
    void andar(float delta);
    void pular();
    void voadora(float delta);
    void levantarPoeira(float delta);
    void verificarMorte();
    void morrer();
    void virar();
    void sofrerDano(float delta);

    void entrarNaAgua();
    void ligarGatilhos(bool debaixoDagua);
    void soltarCamera();
    void soltar(const vz::TemplateRef& modelo, const vz::Ref<vz::Object>& ponto);
};

}  // namespace game
