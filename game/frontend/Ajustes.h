#pragma once
// The settings panel of the title scene, opened from the options: the music and the effects
// each go from 0 to 100% in steps of 10, heard at once; the thumb buttons of the levels come
// in three sizes and can be mirrored for the left hand, shown in a preview as they are set.
// Every change is stored at once.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class Ajustes : public vz::Behaviour {
    VZ_BEHAVIOUR(Ajustes)
public:
    vz::Ref<vz::Object> painel;
    vz::Ref<vz::TextLabel> textoMusica, textoEfeitos;  ///< "70%"
    int32_t musica = 0, efeitos = 0;                   ///< tenths of full volume
    vz::Ref<vz::Object> previa;                        ///< the thumb buttons' preview
    vz::Ref<vz::TextLabel> textoTamanho, textoCanhoto;
    int32_t tamanhoBotoes = 0;                         ///< 0 medium, 1 large, 2 small
    bool canhoto = false;

    void onCreate() override;

    /// Shows the panel.
    void Abrir();
    /// Hides it, back to the options.
    void Fechar();
    void MusicaMais();
    void MusicaMenos();
    void EfeitosMais();
    void EfeitosMenos();
    /// The thumb buttons' next size: medium, large, small, medium...
    void TamanhoBotoes();
    /// Mirrors the thumb buttons, or puts them back.
    void Canhoto();

private:
    void mudar(int32_t& volume, const char* chave, int32_t passo);
    void escreverTextos();
    void mostrarBotoes();
};

}  // namespace game
