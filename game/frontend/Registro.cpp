/*
 * Hands the type tables of the front-end behaviours to the engine's registry, all from one
 * function.
 */
#include "game/common/Registros.h"
#include "game/frontend/Ajustes.h"
#include "game/frontend/Avanco.h"
#include "game/frontend/Cenario.h"
#include "game/frontend/CutFinal.h"
#include "game/frontend/FasesGeral.h"
#include "game/frontend/FinalScene.h"
#include "game/frontend/Idioma.h"
#include "game/frontend/MenuGeral.h"
#include "game/frontend/Reset.h"
#include "game/frontend/Teclado.h"
#include "game/frontend/Volume.h"
#include "game/frontend/chao.h"
#include "game/frontend/cutscene.h"
#include "game/frontend/mundial.h"
#include "platform/core/Registry.h"

namespace game {

// Each type() supplies the names of a behaviour's fields and operations, so a new front-end
// behaviour needs its own line here as well as its include. The registry is passed in by
// reference, and nothing is kept in this function.
void registerFrontend(vz::Registry& registry) {
    registry.add(Reset::type());
    registry.add(Avanço::type());
    registry.add(MenuGeral::type());
    registry.add(FasesGeral::type());
    registry.add(cutscene::type());
    registry.add(CutFinal::type());
    registry.add(mundial::type());
    registry.add(FinalScene::type());
    registry.add(Cenario::type());
    registry.add(chao::type());
    registry.add(Volume::type());
    registry.add(Ajustes::type());
    registry.add(Teclado::type());
    registry.add(Idioma::type());
}

}  // namespace game
