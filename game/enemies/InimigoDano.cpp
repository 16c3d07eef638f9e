/*
 * Turns a trigger contact whose tag golpeDoJogador accepts straight into a defeat, keeping no life
 * count.
 */
#include "game/enemies/InimigoDano.h"

#include "game/common/ContaDaFase.h"
#include "game/common/Procura.h"
#include "game/enemies/Derrota.h"
#include "platform/core/Fields.h"

namespace game {

const vz::TypeInfo& InimigoDano::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<InimigoDano>("InimigoDano")
                                         .field("fumacaObjeto", &InimigoDano::fumacaObjeto)
                                         .state("gameGeral", &InimigoDano::gameGeral)
                                         .build();
    return info;
}

// Looked up once here because the trigger handler passes it on to derrotar and does no search of
// its own.
void InimigoDano::onCreate() { gameGeral = procurar<ContaDaFase>(engine(), "GameGeral"); }

void InimigoDano::onTriggerEnter(vz::Collider& other) {
    if (golpeDoJogador(other.object().tag())) derrotar(*this, fumacaObjeto, object(), gameGeral, true);
}

}  // namespace game
