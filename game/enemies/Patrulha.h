#pragma once
// The patrol step shared by walking enemies: probe the ground ahead and the wall ahead,
// turn round when blocked, and walk the way the enemy faces.
#include "platform/core/Fields.h"

namespace game {

class Jogador;

/// The fields every patrolling enemy declares first, in this order.
struct CamposPatrulha {
    vz::Ref<Jogador> jogador;
    bool chao = true;  ///< ground ahead
    bool parede = false;  ///< wall ahead
    vz::Ref<vz::Object> detectorChao;
    vz::Ref<vz::Object> detectorParede;
    vz::LayerMask whatIsGround;
    float raioChao = 0;
    float raioParede = 0;
};

/// Registers the patrol fields of a walker's table, in their order.
template <class Andador>
vz::TypeBuilder<Andador>& camposPatrulha(vz::TypeBuilder<Andador>& tipo) {
    return tipo.state("jogador", &CamposPatrulha::jogador)
        .state("chao", &CamposPatrulha::chao)
        .state("parede", &CamposPatrulha::parede)
        .field("detectorChao", &CamposPatrulha::detectorChao)
        .field("detectorParede", &CamposPatrulha::detectorParede)
        .field("whatIsGround", &CamposPatrulha::whatIsGround)
        .field("raioChao", &CamposPatrulha::raioChao)
        .field("raioParede", &CamposPatrulha::raioParede);
}

/// Whether any collider of `camadas` overlaps the circle at `ponto`; a missing point finds nothing.
bool sondar(vz::Engine& engine, const vz::Ref<vz::Object>& ponto, float raio, vz::LayerMask camadas);

/// Mirrors the walker (and its child points) by negating its horizontal scale.
void virar(vz::Object& andador);

/// Sets the body's horizontal velocity to `velocidade` along the facing, keeping the vertical one.
void andar(vz::Object& andador, float velocidade);

/// Probes and turn for a walker with the patrol fields.
/// Warning: the turn repeats on every frame the walker is blocked or has no ground ahead.
template <class Andador>
void sondarEVirar(Andador& andador) {
    andador.chao = sondar(andador.engine(), andador.detectorChao, andador.raioChao, andador.whatIsGround);
    andador.parede = sondar(andador.engine(), andador.detectorParede, andador.raioParede, andador.whatIsGround);
    if (andador.parede || !andador.chao) virar(andador.object());
}

}  // namespace game
