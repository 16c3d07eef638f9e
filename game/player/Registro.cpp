/*
 * Adds the behaviour types on the player's side to the registry it is given, one after another.
 * The attack types come in through registerAttacks, so a new attack belongs in that list, not
 * here.
 */
#include "game/common/Registros.h"
#include "game/player/AnimJogador.h"
#include "game/player/Bolha.h"
#include "game/player/Controles.h"
#include "game/player/Fumaca.h"
#include "game/player/Jogador.h"
#include "game/player/JogadorTrigger.h"
#include "game/player/PosicaoBotoes.h"
#include "game/player/RegistroAtaques.h"
#include "platform/core/Registry.h"

namespace game {

void registerPlayer(vz::Registry& registry) {
    registry.add(Jogador::type());
    registry.add(JogadorTrigger::type());
    registry.add(Bolha::type());
    registry.add(Fumaca::type());
    registerAttacks(registry);
    registry.add(AnimJogador::type());
    registry.add(Controles::type());
    registry.add(PosicaoBotoes::type());
}

}  // namespace game
