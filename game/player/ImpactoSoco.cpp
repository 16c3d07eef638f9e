/*
 * Runs a brief effect that is aligned once and then slides along x until its timer runs out. The
 * first frame looks up the player and the punch object, turns the effect, attaches it and reads
 * the sound option. Later movement relies on that setup but needs neither reference again.
 */
#include "game/player/ImpactoSoco.h"

#include "game/common/Chaves.h"
#include "game/common/OpcaoSom.h"
#include "game/common/Procura.h"
#include "game/player/Jogador.h"
#include "game/player/Soco.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/core/Fields.h"
#include "platform/settings/SettingsStore.h"

namespace game {

namespace {
constexpr float kVidaImpacto = 0.25f;
}

const vz::TypeInfo& ImpactoSoco::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<ImpactoSoco>("ImpactoSoco")
                                         .state("jogador", &ImpactoSoco::jogador)
                                         .state("soco", &ImpactoSoco::soco)
                                         .field("velocidade", &ImpactoSoco::velocidade)
                                         .state("timeDestruir", &ImpactoSoco::timeDestruir)
                                         .state("opcoes", &ImpactoSoco::opcoes)
                                         .build();
    return info;
}

void ImpactoSoco::onFirstFrame() {
    jogador = procurar<Jogador>(engine(), "jogador");
    soco = procurar<Soco>(engine(), "SocoPosicao");
    if (jogador) virarComJogador(object(), jogador->object(), velocidade);
    // Without a Soco the effect keeps its current parent and still slides and expires as usual.
    if (soco) object().setParent(&soco->object());
    opcoes = engine().settings().getInt(chave::opcoes);
    if (!efeitosLigados(opcoes) && object().audio()) object().audio()->pause();
}

void ImpactoSoco::onFrame() {
    float delta = engine().time().delta();
    vz::Vec3 p = object().position();
    // The position is read afresh each frame, so the slide adds to wherever the parent has carried
    // the effect; a speed of 2 adds about 0.5 units over its life. Depth is forced to 0.
    object().setPosition({p.x + velocidade * delta, p.y, 0});
    timeDestruir += delta;
    if (timeDestruir > kVidaImpacto) engine().destroy(object());
}

}  // namespace game
