/*
 * Reads the object's position, shifts or replaces x, and writes the whole vector back in one call.
 */
#include "game/frontend/Paisagem.h"

#include "platform/core/Object.h"

namespace game {

void deslizarEmX(vz::Object& objeto, float dx) {
    vz::Vec3 p = objeto.position();
    objeto.setPosition({p.x + dx, p.y, 0});
}

void colocarEmX(vz::Object& objeto, float x) {
    vz::Vec3 p = objeto.position();
    objeto.setPosition({x, p.y, 0});
}

}  // namespace game
