/*
 * On creation, writes zero over each level's record and over the listed progress keys in the
 * settings store. The volumes and the keys of play are in neither list, so they survive as well.
 */
#include "game/frontend/Reset.h"

#include "game/common/Chaves.h"
#include "game/common/Niveis.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Fields.h"
#include "platform/settings/SettingsStore.h"

namespace game {

const vz::TypeInfo& Reset::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Reset>("Reset").build();
    return info;
}

void Reset::onCreate() {
    vz::SettingsStore& store = engine().settings();
    // A level without a record has a null chaveRecorde and is skipped, so no null key reaches the
    // store.
    for (const Nivel& n : kTabelaNiveis)
        if (n.chaveRecorde) store.setInt(n.chaveRecorde, 0);
    for (const char* key : {chave::trofeu, chave::ataque, chave::fogo, chave::voadora, chave::personagem, chave::mito,
                            chave::fases, chave::first})
        store.setInt(key, 0);
}

}  // namespace game
