/*
 * Moves a bullet and ends it by whichever comes first, the timed removal requested on its first
 * frame or a touch on the player or a platform. Scaling by the frame time keeps its speed even: at
 * velocidade 10, a 0.02 s frame moves it 0.2.
 */
#include "game/enemies/Bala.h"

#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/core/Fields.h"

namespace game {

const vz::TypeInfo& Bala::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Bala>("Bala")
                                         .field("velocidade", &Bala::velocidade)
                                         .field("tempoDestruicao", &Bala::tempoDestruicao)
                                         .build();
    return info;
}

void Bala::onFirstFrame() { engine().destroy(object(), tempoDestruicao); }

void Bala::onFrame() { object().translateSelf({velocidade * engine().time().delta(), 0}); }

void Bala::onTriggerEnter(vz::Collider& other) {
    const std::string& tag = other.object().tag();
    if (tag == "Jogador" || tag == "plataformas") engine().destroy(object());
}

}  // namespace game
