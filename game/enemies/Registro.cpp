/*
 * Fills the registry it is given with the type description of each behaviour included here, from
 * the enemies to what they throw, fire or leave behind. After the types it adds two content rules,
 * which judge an object's set-up rather than run in play. A behaviour added to this group needs
 * both its include and its line here.
 */
#include "game/common/Registros.h"
#include "game/enemies/Bala.h"
#include "game/enemies/Bengala.h"
#include "game/enemies/Cabeludo.h"
#include "game/enemies/Couro.h"
#include "game/enemies/Craqueiro.h"
#include "game/enemies/FumacaInimigo.h"
#include "game/enemies/Galinha.h"
#include "game/enemies/Inimigo2Dano.h"
#include "game/enemies/InimigoDano.h"
#include "game/enemies/Juiz.h"
#include "game/enemies/Ladrao.h"
#include "game/enemies/Litrao.h"
#include "game/enemies/Movel.h"
#include "game/enemies/Pinguco.h"
#include "game/enemies/Porco.h"
#include "game/enemies/RegraDasTaxas.h"
#include "game/enemies/RegraDoGolpe.h"
#include "game/enemies/Veio.h"
#include "game/enemies/VeioMorrendo.h"
#include "game/enemies/vidro.h"
#include "platform/core/Registry.h"

namespace game {

void registerEnemies(vz::Registry& registry) {
    registry.add(InimigoDano::type());
    registry.add(Inimigo2Dano::type());
    registry.add(VeioMorrendo::type());
    registry.add(FumacaInimigo::type());
    registry.add(Cabeludo::type());
    registry.add(Galinha::type());
    registry.add(Juiz::type());
    registry.add(Veio::type());
    registry.add(Bengala::type());
    registry.add(Movel::type());
    registry.add(Ladrao::type());
    registry.add(Bala::type());
    registry.add(Porco::type());
    registry.add(Pinguco::type());
    registry.add(Litrao::type());
    registry.add(vidro::type());
    registry.add(Craqueiro::type());
    registry.add(Couro::type());
    // Rules are passed as plain functions: each takes an object and the layer table, and returns a
    // message when something is wrong or nothing when all is well.
    registry.addContentRule(umGolpePorInimigo);
    registry.addContentRule(taxasPositivas);
}

}  // namespace game
