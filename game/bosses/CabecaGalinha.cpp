/*
 * Passes a player's blow on the head to the boss, writing its lives, timer and peck count
 * directly. The boss is looked up on the first frame, and blows are ignored while that reference
 * is empty.
 */
#include "game/bosses/CabecaGalinha.h"

#include "game/bosses/BossGalinha.h"
#include "game/common/Procura.h"
#include "game/enemies/Derrota.h"
#include "platform/core/EngineApi.h"

namespace game {

namespace {
// A hit puts the shared timer past the peck's climb mark and the count one short of the end.
constexpr float kTimerAposGolpe = 4;
constexpr int32_t kContadorAposGolpe = 2;
}  // namespace

const vz::TypeInfo& CabecaGalinha::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<CabecaGalinha>("CabecaGalinha")
                                         .state("bossGalinha", &CabecaGalinha::bossGalinha)
                                         .state("levandoDano", &CabecaGalinha::levandoDano)
                                         .field("texto", &CabecaGalinha::texto)
                                         .operation("VoltandoNormal", &CabecaGalinha::VoltandoNormal, vz::Access::Private)
                                         .build();
    return info;
}

void CabecaGalinha::onFirstFrame() { bossGalinha = procurar<BossGalinha>(engine(), "Boss Galinha"); }

void CabecaGalinha::onFrame() { piscada_.passo(*this, levandoDano); }

void CabecaGalinha::onTriggerEnter(vz::Collider& other) {
    if (!golpeDoJogador(other.object().tag()) || !bossGalinha) return;
    bossGalinha->vidas -= 1;
    // The boss adds the frame's time before choosing a stretch, so its next running peck step
    // lands past 4 and climbs.
    bossGalinha->timer = kTimerAposGolpe;
    bossGalinha->levandoDano = true;
    levandoDano = true;
    // At the top terminarBicada() adds 1, and 2 + 1 = 3 ends the neck attack, so the peck that was
    // hit is the last.
    bossGalinha->contador = kContadorAposGolpe;
    if (texto) engine().destroy(*texto);
}

void CabecaGalinha::VoltandoNormal() {
    piscada_.terminar(*this);
    levandoDano = false;
}

}  // namespace game
