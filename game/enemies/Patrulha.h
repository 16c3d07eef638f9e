#pragma once
// The patrol step shared by walking enemies: probe the ground ahead and the wall ahead,
// turn round when blocked, and walk the way the enemy faces.
#include "platform/core/Fields.h"

namespace game {

/// The probe fields of a patrolling enemy, in their order.
struct CamposSondas {
    bool chao = true;  ///< ground ahead
    bool parede = false;  ///< wall ahead
    vz::Ref<vz::Object> detectorChao;
    vz::Ref<vz::Object> detectorParede;
    vz::LayerMask whatIsGround;
    float raioChao = 0;
    float raioParede = 0;
};

/// The fields every patrolling enemy that watches the player declares first: the player, then the probes.
struct CamposPatrulha : CamposSondas {
    vz::Ref<vz::Object> jogador;  ///< the player's object, read for its position
};

/// Registers the probe fields of a walker's table (all the patrol fields but the player), in their order.
template <class Andador>
vz::TypeBuilder<Andador>& camposSondas(vz::TypeBuilder<Andador>& tipo) {
    return tipo.state("chao", &CamposSondas::chao)
        .state("parede", &CamposSondas::parede)
        .field("detectorChao", &CamposSondas::detectorChao)
        .field("detectorParede", &CamposSondas::detectorParede)
        .field("whatIsGround", &CamposSondas::whatIsGround)
        .field("raioChao", &CamposSondas::raioChao)
        .field("raioParede", &CamposSondas::raioParede);
}

/// Registers the patrol fields of a walker's table, in their order.
template <class Andador>
vz::TypeBuilder<Andador>& camposPatrulha(vz::TypeBuilder<Andador>& tipo) {
    return camposSondas(tipo.state("jogador", &CamposPatrulha::jogador));
}

/// Whether any collider of `camadas` overlaps the circle at `ponto`; a missing point finds nothing.
bool sondar(vz::EngineApi& engine, const vz::Ref<vz::Object>& ponto, float raio, vz::LayerMask camadas);

/// Mirrors the walker (and its child points) by negating its horizontal scale.
void virar(vz::Object& andador);

/// Sets the body's horizontal velocity to `velocidade` along the facing, keeping the vertical one.
void andar(vz::Object& andador, float velocidade);

/// The two probes of a walker with the patrol fields: ground ahead and wall ahead.
template <class Andador>
void sondarAFrente(Andador& andador) {
    andador.chao = sondar(andador.engine(), andador.detectorChao, andador.raioChao, andador.whatIsGround);
    andador.parede = sondar(andador.engine(), andador.detectorParede, andador.raioParede, andador.whatIsGround);
}

/// Turns the walker round when the last probes found a wall or no ground ahead.
/// Warning: the turn repeats on every frame the walker is blocked or has no ground ahead.
template <class Andador>
void virarSeBloqueado(Andador& andador) {
    if (andador.parede || !andador.chao) virar(andador.object());
}

/// Probes and turn for a walker with the patrol fields.
template <class Andador>
void sondarEVirar(Andador& andador) {
    sondarAFrente(andador);
    virarSeBloqueado(andador);
}

}  // namespace game
