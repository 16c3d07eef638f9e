#pragma once
// Sound effects obey the stored sound option, read by each behaviour when it starts.
#include <cstdint>

#include "game/common/OpcaoSom.h"
#include "platform/core/AudioSource.h"

namespace game {

/// Plays `som` (if there is one) when the sound option allows effects.
inline void tocarEfeito(int32_t opcoes, vz::AudioSource* som) {
    if (efeitosLigados(opcoes) && som) som->play();
}

}  // namespace game
