#pragma once
// Writing and revealing the level's text labels; a label the content left out is skipped.
#include <string>

#include "platform/core/Components.h"
#include "platform/core/Life.h"

namespace game {

/// Sets the label's text, if there is a label.
inline void escrever(const vz::Ref<vz::TextLabel>& label, std::string texto) {
    if (label) label->text = std::move(texto);
}

/// Enables the label, if there is one.
inline void mostrar(const vz::Ref<vz::TextLabel>& label) {
    if (label) label->enabled = true;
}

}  // namespace game
