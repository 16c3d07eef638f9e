#pragma once
// The language row of the settings panel: each press picks the next language the content
// has (Português, English, then Português again), stored at once. Every text on screen is
// drawn in the new language from the next frame; the row's own value is the word
// "Português", which each language's table names itself by.
#include "platform/core/Behaviour.h"

namespace game {

class Idioma : public vz::Behaviour {
    VZ_BEHAVIOUR(Idioma)
public:
    /// The next language, or the first after the last.
    void Trocar();
};

}  // namespace game
