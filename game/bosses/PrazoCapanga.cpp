/*
 * Adds up the minion's age frame by frame and, past the limit, spawns the smoke at its position
 * before destroying it.
 */
#include "game/bosses/PrazoCapanga.h"

#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/core/Fields.h"

namespace game {

const vz::TypeInfo& PrazoCapanga::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<PrazoCapanga>("PrazoCapanga")
                                         .field("duracao", &PrazoCapanga::duracao)
                                         .field("fumacaObjeto", &PrazoCapanga::fumacaObjeto)
                                         .state("idade", &PrazoCapanga::idade)
                                         .build();
    return info;
}

void PrazoCapanga::onFrame() {
    idade += engine().time().delta();
    // A minion already being destroyed is left alone, so it gets no smoke from here and no second
    // destroy request.
    if (idade <= duracao || object().destroyRequested()) return;
    if (fumacaObjeto) engine().spawn(fumacaObjeto, object().position(), object().rotation());
    engine().destroy(object());
}

}  // namespace game
