/*
 * Finds the level controller and reads the sound option once, on the first frame; after that,
 * contacts with objects tagged "Bola" drive everything.
 */
#include "game/level/Trave.h"

#include "game/common/Chaves.h"
#include "game/common/Efeitos.h"
#include "game/common/Procura.h"
#include "game/level/GameGeral.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Fields.h"
#include "platform/settings/SettingsStore.h"

namespace game {

const vz::TypeInfo& Trave::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Trave>("Trave")
                                         .state("gameGeral", &Trave::gameGeral)
                                         .state("opcoes", &Trave::opcoes)
                                         .build();
    return info;
}

void Trave::onFirstFrame() {
    gameGeral = procurar<GameGeral>(engine(), "GameGeral");
    opcoes = engine().settings().getInt(chave::opcoes);
}

void Trave::onCollisionEnter(vz::Collider& other) {
    if (other.object().tag() != "Bola") return;
    // Without a controller the level does not end, yet the sound call still runs. Repeated
    // contacts call this again, but FinalDaFase stores the unlock only while faseDesb is below
    // proximaFase.
    if (gameGeral) gameGeral->FinalDaFase();
    tocarEfeito(opcoes, object().audio());
}

}  // namespace game
