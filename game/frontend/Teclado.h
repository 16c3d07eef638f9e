#pragma once
// The keys panel of the title scene, opened from the options: each action of play shows its
// key, and choosing a row asks for a key; the next key pressed becomes the action's (swapped
// with the action that had it), Escape, Back, the gamepad's east button or Cancelar leave it
// as it was. Padrão gives every action its default key back. Every change is stored at once.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class Teclado : public vz::Behaviour {
    VZ_BEHAVIOUR(Teclado)
public:
    vz::Ref<vz::Object> painel;
    vz::Ref<vz::Object> pergunta;  ///< "Pressione uma tecla", over the panel while it asks
    vz::Ref<vz::TextLabel> textoEsquerda, textoDireita, textoPulo, textoAtaque, textoPausa;
    int32_t perguntando = -1;  ///< the action whose key is asked for (vz::Action), -1 none

    void onCreate() override;
    void onFrame() override;
    void onDisable() override;

    void Abrir();
    void Fechar();
    void Esquerda();
    void Direita();
    void Pulo();
    void Ataque();
    void Pausa();
    void Cancelar();
    /// Every action back to its default key.
    void Padrao();

private:
    void perguntar(int32_t acao);
    void escreverTextos();
};

}  // namespace game
