/*
 * Gives the registry the type descriptions of the level's behaviours, then the two rules
 * conferirContagens and conferirColocacao; a behaviour added to the level needs its own line here
 * to be registered with them.
 */
#include "game/common/Registros.h"
#include "game/level/CameraArena.h"
#include "game/level/ColocacaoLivre.h"
#include "game/level/ContagemFase.h"
#include "game/level/GameGeral.h"
#include "game/level/Placa.h"
#include "game/level/SomEfeito.h"
#include "game/level/Trave.h"
#include "platform/core/Registry.h"

namespace game {

void registerLevel(vz::Registry& registry) {
    registry.add(GameGeral::type());
    registry.add(Trave::type());
    registry.add(CameraArena::type());
    registry.add(Placa::type());
    registry.add(SomEfeito::type());
    registry.addSceneRule(conferirContagens);
    registry.addSceneRule(conferirColocacao);
}

}  // namespace game
