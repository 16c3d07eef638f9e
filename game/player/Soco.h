#pragma once
// The punch and fireball launcher on "SocoPosicao": follows the player and, on the attack
// button, spawns the punch impact (0.6 s apart) or the fireball (1.0 s apart).
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class Jogador;

/// The attack button: F pressed this frame, or the touch attack button held (which repeats
/// the attack as soon as its cooldown ends).
bool ataquePressionado(vz::EngineApi& engine, const Jogador& jogador);

/// Turns a freshly spawned attack to the player's facing: when the player faces left the
/// attack is mirrored (its depth scale becomes 0) and `velocidade` changes sign.
void virarComJogador(vz::Object& ataque, const vz::Object& jogador, float& velocidade);

class Soco : public vz::Behaviour {
    VZ_BEHAVIOUR(Soco)
public:
    vz::Ref<Jogador> jogador;
    bool podeSoco = true;
    float timeSoco = 0;
    vz::TemplateRef objetoImpacto;
    bool podeFogo = true;
    float timeFogo = 0;
    vz::TemplateRef objetoPunho;
    int32_t ataque = 0;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

private:
    void socar(bool pressionado);
    void lancarFogo(bool pressionado);
};

}  // namespace game
