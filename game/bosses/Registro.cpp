/*
 * Hands the registry the type tables of the boss-fight behaviours included here, and adds the
 * stalactite check as a scene rule. PadraoChefe and Piscada have no entry: one is the base the
 * bosses share, the other a plain member object.
 */
#include "game/bosses/BossGalinha.h"
#include "game/bosses/BossOrca.h"
#include "game/bosses/BossPorco.h"
#include "game/bosses/BossSom.h"
#include "game/bosses/CabecaGalinha.h"
#include "game/bosses/Estalac.h"
#include "game/bosses/Gota.h"
#include "game/bosses/Milho.h"
#include "game/bosses/Onda.h"
#include "game/bosses/Peixe.h"
#include "game/bosses/PescocoErguido.h"
#include "game/bosses/PrazoCapanga.h"
#include "game/bosses/RegraDaEstalactite.h"
#include "game/common/Registros.h"
#include "platform/core/Registry.h"

namespace game {

void registerBosses(vz::Registry& registry) {
    registry.add(BossGalinha::type());
    registry.add(CabecaGalinha::type());
    registry.add(PescocoErguido::type());
    registry.add(Milho::type());
    registry.add(BossOrca::type());
    registry.add(Gota::type());
    registry.add(Onda::type());
    registry.add(Peixe::type());
    registry.add(PrazoCapanga::type());
    registry.add(BossPorco::type());
    registry.add(BossSom::type());
    registry.add(Estalac::type());
    // A function rather than a type table: it examines a whole scene instead of being attached to
    // an object.
    registry.addSceneRule(estalactitesSoltas);
}

}  // namespace game
