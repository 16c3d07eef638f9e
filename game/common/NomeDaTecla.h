#pragma once
// How the game names a key to the player, in the words of the content's language (the text
// tables give them in the others): "Espaço", "Seta esq.", a letter or digit as itself.
#include <string>

#include "platform/input/Key.h"

namespace game {

std::string nomeDaTecla(vz::Key tecla);

}  // namespace game
