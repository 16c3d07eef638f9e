#pragma once
// Where the four thumb buttons of a level sit: their size (medium, large, small) and their
// side (the arrows under the left thumb, or mirrored for the left hand), shared by the level
// and by the preview of the settings panel.
#include <cstdint>

namespace vz {
class EngineApi;
class Object;
}  // namespace vz

namespace game {

inline constexpr int32_t kTamanhosBotoes = 3;  ///< 0 medium (as the game always had), 1 large, 2 small

struct LayoutBotoes {
    int32_t tamanho = 0;
    bool canhoto = false;
};

/// The stored layout; an unknown size reads as medium.
LayoutBotoes layoutGuardado(vz::EngineApi& engine);
/// Places the children "Esquerda", "Direita", "BotaoA" and "BotaoB" of `pai` (and their labels)
/// in its bottom corners; `escala` shrinks the whole layout for a preview (1 in a level).
void arrumarBotoes(vz::Object& pai, const LayoutBotoes& layout, float escala = 1);

}  // namespace game
