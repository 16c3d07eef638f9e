#pragma once
// The drunkard's thrown bottle: at the throw it fixes the point where the player's "Alvo"
// was and gets an upward impulse; every frame it is pulled toward that point while gravity
// acts on it. On the player or the ground it breaks into glass.
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"

namespace game {

class Litrao : public vz::Behaviour {
    VZ_BEHAVIOUR(Litrao)
public:
    vz::Ref<vz::Object> jogador;  ///< the player's object, read for its position
    vz::Ref<vz::Object> alvo;  ///< the player's child "Alvo"
    float velocidade = 0;
    vz::Vec3 posicaoJogador;
    float forcaArremesso = 0;
    vz::TemplateRef vidro;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(vz::Collider& other) override;

private:
    bool quebrou_ = false;  ///< broken already: a second contact in the same step breaks nothing more
};

}  // namespace game
