#pragma once
// A collider's box in the world, for level geometry and the things placed in it (not rotated).
#include <cmath>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace game {

struct Caixa {
    float esquerda, direita, base, topo;
};

inline Caixa caixaDe(const vz::Collider& c) {
    const vz::Object& o = c.object();
    vz::Vec2 meio = o.transformPoint(c.offset());
    vz::Vec2 escala = o.lossyScale();
    vz::Vec2 tamanho = c.shape() == vz::ShapeKind::Circle ? vz::Vec2{c.radius() * 2, c.radius() * 2} : c.size();
    float meiaLargura = tamanho.x * std::fabs(escala.x) * 0.5f;
    float meiaAltura = tamanho.y * std::fabs(escala.y) * 0.5f;
    return {meio.x - meiaLargura, meio.x + meiaLargura, meio.y - meiaAltura, meio.y + meiaAltura};
}

}  // namespace game
