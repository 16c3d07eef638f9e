#pragma once
// The patrol step shared by walking enemies: probe the ground ahead and the wall ahead,
// turn round when blocked, and walk the way the enemy faces.
#include "platform/core/Layers.h"
#include "platform/core/Life.h"

namespace vz {
class Engine;
class Object;
}  // namespace vz

namespace game {

/// Whether any collider of `camadas` overlaps the circle at `ponto`; a missing point finds nothing.
bool sondar(vz::Engine& engine, const vz::Ref<vz::Object>& ponto, float raio, vz::LayerMask camadas);

/// Mirrors the walker (and its child points) by negating its horizontal scale.
void virar(vz::Object& andador);

/// Sets the body's horizontal velocity to `velocidade` along the facing, keeping the vertical one.
void andar(vz::Object& andador, float velocidade);

/// Probes and turn for a walker with the fields `chao`, `parede`, `detectorChao`,
/// `detectorParede`, `raioChao`, `raioParede` and `whatIsGround`.
/// Warning: the turn repeats on every frame the walker is blocked or has no ground ahead.
template <class Andador>
void sondarEVirar(Andador& andador) {
    andador.chao = sondar(andador.engine(), andador.detectorChao, andador.raioChao, andador.whatIsGround);
    andador.parede = sondar(andador.engine(), andador.detectorParede, andador.raioParede, andador.whatIsGround);
    if (andador.parede || !andador.chao) virar(andador.object());
}

}  // namespace game
