/*
 * Maps nine keys (the arrows, the space bar, and the left and right Ctrl and Shift) to Portuguese
 * labels; any other key gets the platform's own keyName, copied into a string.
 */
#include "game/common/NomeDaTecla.h"

namespace game {

std::string nomeDaTecla(vz::Key tecla) {
    switch (tecla) {
        case vz::Key::Left: return "Seta esq.";
        case vz::Key::Right: return "Seta dir.";
        case vz::Key::Up: return "Seta cima";
        case vz::Key::Down: return "Seta baixo";
        case vz::Key::Space: return "Espaço";
        case vz::Key::LeftCtrl: return "Ctrl esq.";
        case vz::Key::RightCtrl: return "Ctrl dir.";
        case vz::Key::LeftShift: return "Shift esq.";
        case vz::Key::RightShift: return "Shift dir.";
        default: return std::string(vz::keyName(tecla));
    }
}

}  // namespace game
