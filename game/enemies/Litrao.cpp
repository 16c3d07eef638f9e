#include "game/enemies/Litrao.h"

#include "game/common/Procura.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"

namespace game {

const vz::TypeInfo& Litrao::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Litrao>("Litrao")
                                         .state("jogador", &Litrao::jogador)
                                         .state("alvo", &Litrao::alvo)
                                         .field("velocidade", &Litrao::velocidade)
                                         .state("posicaoJogador", &Litrao::posicaoJogador)
                                         .field("forcaArremesso", &Litrao::forcaArremesso)
                                         .field("vidro", &Litrao::vidro)
                                         .build();
    return info;
}

void Litrao::onCreate() {
    jogador = objetoNomeado(engine(), "jogador");
    vz::Object* ponto = jogador ? jogador->child("Alvo") : nullptr;
    alvo = ponto ? vz::Ref<vz::Object>(ponto, ponto->life()) : vz::Ref<vz::Object>();
}

// The target is fixed here: a player who moves away afterwards is not followed.
void Litrao::onFirstFrame() {
    posicaoJogador = alvo ? alvo->position() : object().position();
    if (vz::Body* corpo = object().body()) corpo->addImpulse({0, forcaArremesso});
}

void Litrao::onFrame() {
    object().setPosition(
        vz::moveTowards(object().position(), posicaoJogador, velocidade * engine().time().delta()));
}

// Touching the player's trigger and the ground in one step, or two boxes of the ground at a
// seam, would otherwise break the bottle twice: one glass and one sound is right.
void Litrao::onTriggerEnter(vz::Collider& other) {
    const std::string& tag = other.object().tag();
    if (quebrou_ || (tag != "Jogador" && tag != "plataformas")) return;
    quebrou_ = true;
    if (vidro) engine().spawn(vidro, object().position(), object().rotation());
    engine().destroy(object());
}

}  // namespace game
