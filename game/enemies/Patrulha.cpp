/*
 * Supplies the probe, mirror and drive steps of walking enemies, with the sign of the horizontal
 * scale as their shared record of facing.
 */
#include "game/enemies/Patrulha.h"

#include "platform/core/EngineApi.h"
#include "platform/physics/Body.h"

namespace game {

bool sondar(vz::EngineApi& engine, const vz::Ref<vz::Object>& ponto, float raio, vz::LayerMask camadas) {
    return ponto && engine.groundProbe(ponto->position().xy(), raio, camadas);
}

void virar(vz::Object& andador) {
    vz::Vec3 escala = andador.localScale();
    andador.setLocalScale({-escala.x, escala.y, escala.z});
}

void andar(vz::Object& andador, float velocidade) {
    vz::Body* corpo = andador.body();
    if (!corpo) return;
    // With velocidade 2, a scale of -1 gives -2, so virar alone reverses the walk.
    float vx = andador.localScale().x > 0 ? velocidade : -velocidade;
    corpo->setVelocity({vx, corpo->velocity().y});
}

}  // namespace game
