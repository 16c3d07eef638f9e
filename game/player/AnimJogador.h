#pragma once
// On each character visual ("torcedor", "mito"): turns the player's state into animation
// parameters and blinks the sprite over the 1.5 s of invulnerability after a hit.
#include <cstdint>
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class Jogador;
class Voadora;

class AnimJogador : public vz::Behaviour {
    VZ_BEHAVIOUR(AnimJogador)
public:
    vz::Ref<Jogador> jogador;
    vz::Ref<Voadora> voadora;
    int32_t ataque = 0;
    vz::Ref<vz::Animator> anim;
    vz::Ref<vz::Sprite> sprite;
    float timerImortal = 0;
    float timerSocando = 0;
    float timerFogo = 0;
    bool podeSocar = false;
    bool podeFogo = false;
    bool jogadorAtacado = false;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

private:
    void nadar(vz::Animator& animador, float vx);
    void emTerra(vz::Animator& animador, float vx, float delta);
    void dispararAtaques(vz::Animator& animador);
    void piscar(float delta);
};

/// The sprite's visibility at `t` seconds into the blink, or no change for t <= 0.
/// Hidden, shown, hidden, shown, hidden in steps of 0.3 s; hidden again past 1.2 s.
std::optional<bool> visivelNoPiscar(float t);

}  // namespace game
