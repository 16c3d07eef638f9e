/*
 * Walks an enemy and plays its sound only while the player is near on both axes. Each frame
 * refreshes the two nearness flags, derives `podeMover` from them, probes and turns, and then
 * either pauses the sound and stops or moves on.
 */
#include "game/enemies/Veio.h"

#include "game/common/Chaves.h"
#include "game/common/OpcaoSom.h"
#include "game/common/Procura.h"
#include "game/enemies/Patrulha.h"
#include "game/enemies/Proximidade.h"
#include "platform/core/EngineApi.h"
#include "platform/settings/SettingsStore.h"

namespace game {

const vz::TypeInfo& Veio::type() {
    static const vz::TypeInfo info = [] {
        vz::TypeBuilder<Veio> tipo("Veio");
        camposPatrulha(tipo)
            .state("estaBaixo", &Veio::estaBaixo)
            .state("estaPerto", &Veio::estaPerto)
            .state("podeMover", &Veio::podeMover)
            .field("velocidade", &Veio::velocidade)
            .state("opcoes", &Veio::opcoes);
        return tipo.build();
    }();
    return info;
}

void Veio::onFirstFrame() {
    // If no player is found, the nearness test leaves both flags at their initial false, so he
    // stays where he is.
    jogador = objetoNomeado(engine(), "jogador");
    opcoes = engine().settings().getInt(chave::opcoes);
}

void Veio::onFrame() {
    testarProximidade(*this);
    podeMover = estaPerto && estaBaixo;
    sondarEVirar(*this);
    vz::AudioSource* som = object().audio();
    if (!podeMover) {
        if (som) som->pause();
        return;
    }
    if (som) efeitosLigados(opcoes) ? som->resume() : som->pause();
    andar(object(), velocidade);
}

}  // namespace game
