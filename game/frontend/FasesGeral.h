#pragma once
// The level-select scene "Fases": an overview of the three stadiums, a panel of seven
// levels per stadium, and one button per level. The stored progress decides which levels
// are open (their marker shows and their button starts the level's entry scene); stadiums
// 2 and 3 stay blocked until the boss before them is beaten. An open stage shows its best score.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Life.h"

namespace vz {
class Object;
}

namespace game {

struct Nivel;

class FasesGeral : public vz::Behaviour {
    VZ_BEHAVIOUR(FasesGeral)
public:
    int32_t fasesDesb = 0;
    vz::Ref<vz::Object> estadios;
    vz::Ref<vz::Object> estadio1, estadio2, estadio3;
    vz::Ref<vz::Object> block1, block2;
    vz::Ref<vz::Object> cadiado1, cadiado2, cadiado3, cadiado4, cadiado5, cadiado6, cadiado7;
    vz::Ref<vz::Object> cadiado8, cadiado9, cadiado10, cadiado11, cadiado12, cadiado13, cadiado14;
    vz::Ref<vz::Object> cadiado15, cadiado16, cadiado17, cadiado18, cadiado19, cadiado20, cadiado21;

    void onCreate() override;

    /// Shows the levels of stadium 1.
    void Est1();
    /// Shows the levels of stadium 2.
    void Est2();
    /// Shows the levels of stadium 3.
    void Est3();
    /// Back to the stadium overview.
    void Menu();
    /// Back to the title scene.
    void Menu2();
    /// Starts level `numero` through its entry scene if it is open; a closed level does nothing.
    /// The buttons reach it through the operations named in the level table (Est1Fase1 ... Est3Boss).
    void abrirNivel(int numero);

private:
    // One button operation per level, registered from the level table.
    template <int Numero>
    void abrirNivelDoBotao() {
        abrirNivel(Numero);
    }

    /// The marker of level `numero` (1 to 21).
    const vz::Ref<vz::Object>& marcador(int numero) const;
    /// The blocker over a stadium's choice, or null for stadium 1.
    const vz::Ref<vz::Object>* bloqueio(int estadio) const;
    void mostrarEstadio(const vz::Ref<vz::Object>& estadio);
    void mostrarRecorde(const Nivel& n);
};

}  // namespace game
