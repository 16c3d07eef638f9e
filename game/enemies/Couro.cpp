/*
 * Chases the player's current position, read anew each frame, so the ball bends its path as the
 * player moves. The player is looked up once, on the first frame; while that reference is empty
 * the ball stays where it is.
 */
#include "game/enemies/Couro.h"

#include "game/common/Procura.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"

namespace game {

const vz::TypeInfo& Couro::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Couro>("Couro")
                                         .state("jogador", &Couro::jogador)
                                         .state("alvo", &Couro::alvo)
                                         .field("velocidade", &Couro::velocidade)
                                         .build();
    return info;
}

void Couro::onFirstFrame() { jogador = objetoNomeado(engine(), "jogador"); }

void Couro::onFrame() {
    if (!jogador) return;
    vz::Vec3 aqui = object().position();
    vz::Vec3 jogadorEm = jogador->position();
    // Keeps the ball's own depth, so the whole step goes into the plane of play.
    alvo = {jogadorEm.x, jogadorEm.y, aqui.z};
    vz::Vec2 rumo = alvo.xy() - aqui.xy();
    // A zero vector has no direction to face.
    if (rumo.x != 0 || rumo.y != 0) object().setRight(rumo);
    object().setPosition(vz::moveTowards(aqui, alvo, velocidade * engine().time().delta()));
}

void Couro::onTriggerEnter(vz::Collider& other) {
    const std::string& tag = other.object().tag();
    if (tag == "Jogador" || tag == "plataformas" || tag == "Ataque" || tag == "Voadora") engine().destroy(object());
}

}  // namespace game
