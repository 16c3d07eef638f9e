/*
 * Gives looking enemies their sight ray and a short memory of its result, with the state kept in
 * the caller's own fields.
 */
#include "game/enemies/Visao.h"

#include "platform/core/EngineApi.h"

namespace game {

bool veJogador(vz::EngineApi& engine, const vz::Object& olhador, const vz::Ref<vz::Object>& distanciaLaser,
               float alcance, vz::LayerMask camadas, std::string& hit) {
    // Cleared before the early returns, so a name from an earlier frame never outlives a ray that
    // meets nothing.
    hit.clear();
    if (!distanciaLaser) return false;
    vz::Vec2 origem = olhador.position().xy();
    std::optional<vz::RayHit> achado =
        engine.sightRay(origem, distanciaLaser->position().xy() - origem, alcance, camadas);
    if (!achado) return false;
    hit = achado->object->name();
    return hit == kNomeJogador;
}

bool lembrarJogador(bool viu, float delta, float memoria, float& timer, bool& colidiuJogador) {
    if (viu) {
        colidiuJogador = true;
        timer = 0;
        return true;
    }
    timer += delta;
    // Strictly past: with a memory of 0.5 and frames of 0.25 s, the second blind frame still
    // answers true and the third forgets.
    if (timer > memoria) {
        colidiuJogador = false;
        timer = 0;
    }
    return colidiuJogador;
}

}  // namespace game
