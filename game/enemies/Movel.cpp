#include "game/enemies/Movel.h"

#include "game/Procura.h"
#include "game/enemies/Proximidade.h"
#include "game/player/Jogador.h"
#include "platform/app/Engine.h"
#include "platform/core/Fields.h"

namespace game {

const vz::TypeInfo& Movel::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Movel>("Movel")
                                         .field("velocidade", &Movel::velocidade)
                                         .state("jogador", &Movel::jogador)
                                         .field("estaPerto", &Movel::estaPerto)
                                         .field("estaBaixo", &Movel::estaBaixo)
                                         .field("podeMover", &Movel::podeMover)
                                         .field("visao", &Movel::visao)
                                         .build();
    return info;
}

void Movel::onFirstFrame() { jogador = procurar<Jogador>(engine(), "jogador"); }

// The platform is moved by its transform, not through its body.
void Movel::onFrame() {
    testarProximidade(*this, visao);
    if (estaPerto && estaBaixo) podeMover = true;
    if (!podeMover) return;
    vz::Vec3 p = object().position();
    object().setPosition({p.x + velocidade * engine().time().delta(), p.y, p.z});
}

// Contacts before it wakes (it may start resting on a platform) do not reverse it.
void Movel::onCollisionEnter(vz::Collider& other) {
    if (podeMover && other.object().tag() == "plataformas") velocidade = -velocidade;
}

}  // namespace game
