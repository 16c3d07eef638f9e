#pragma once
// The volumes panel of the title scene, opened from the options: the music and the effects
// each go from 0 to 100% in steps of 10, heard at once and stored at once.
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

    void onCreate() override;

    /// Shows the panel.
    void Abrir();
    /// Hides it, back to the options.
    void Fechar();
    void MusicaMais();
    void MusicaMenos();
    void EfeitosMais();
    void EfeitosMenos();

private:
    void mudar(int32_t& volume, const char* chave, int32_t passo);
    void escreverTextos();
};

}  // namespace game
