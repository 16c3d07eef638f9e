/*
 * Translates trigger contacts into hits, lives and trophies according to the other object's tag.
 * Harmful contacts normally lead straight to a hit, but an enemy's body touched during a flying
 * kick is queued, and the frame hook settles the queue once the kick is over. Either way the hit
 * only raises the player's flag, and the player's own frame hook takes the life. Pickups are
 * removed first and then credited, with their sound and achievement progress.
 */
#include "game/player/JogadorTrigger.h"

#include "game/common/Chaves.h"
#include "game/common/ContaDaFase.h"
#include "game/common/Efeitos.h"
#include "game/common/Limite.h"
#include "game/common/Procura.h"
#include "game/player/Jogador.h"
#include "game/player/Voadora.h"
#include "game/services/PlayServices.h"
#include "game/services/VarzeonServices.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Fields.h"
#include "platform/settings/SettingsStore.h"

namespace game {

namespace {
constexpr int32_t kValorTrofeuMaster = 10;

// All three tags hurt, but only "Inimigo" can be excused by a flying kick; levarGolpe checks for
// it again.
bool machuca(const std::string& tag) { return tag == "Inimigo" || tag == "bala" || tag == "Bengala"; }
}  // namespace

const vz::TypeInfo& JogadorTrigger::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<JogadorTrigger>("JogadorTrigger")
                                         .state("jogador", &JogadorTrigger::jogador)
                                         .state("game", &JogadorTrigger::game)
                                         .state("voadora", &JogadorTrigger::voadora)
                                         .state("opcoes", &JogadorTrigger::opcoes)
                                         .field("trofeuSom", &JogadorTrigger::trofeuSom)
                                         .field("masterSom", &JogadorTrigger::masterSom)
                                         .field("dano", &JogadorTrigger::dano)
                                         .build();
    return info;
}

void JogadorTrigger::onCreate() {
    jogador = procurar<Jogador>(engine(), "jogador");
    game = procurar<ContaDaFase>(engine(), "GameGeral");
    voadora = procurar<Voadora>(engine(), "Voadora");
    opcoes = engine().settings().getInt(chave::opcoes);
}

// Four independent tests: each runs whatever the ones before it found.
void JogadorTrigger::onTriggerEnter(vz::Collider& other) {
    vz::Object& outro = other.object();
    const std::string& tag = outro.tag();
    if (machuca(tag)) levarGolpe(other);
    if (tag == "Trofeu") pegarTrofeu(outro);
    if (tag == "Vida") pegarVida(outro);
    if (tag == "TrofeuMaster") pegarTrofeuMaster(outro);
}

// An enemy's body met during a flying kick waits for the kick (see esperandoChute_).
void JogadorTrigger::levarGolpe(const vz::Collider& outro) {
    vz::Object& inimigo = outro.object();
    // Only an enemy's solid collider counts as its body. A trigger collider on the same enemy
    // hurts at once, even in the middle of a kick.
    const bool corpo = inimigo.tag() == "Inimigo" && !outro.trigger();
    if (corpo && voadora && voadora->chutando) {
        esperandoChute_.emplace_back(&inimigo, inimigo.life());
        return;
    }
    // The kick may already be over when the bodies meet, so an enemy it has hit is still spared
    // from hurting the player.
    if (corpo && voadora && voadora->acertou(inimigo)) return;
    machucar();
}

void JogadorTrigger::onFrame() {
    if (esperandoChute_.empty() || (voadora && voadora->chutando)) return;
    bool machuca = false;
    // The queue gives one verdict for all its entries: with three enemies waiting and two of them
    // kicked, the third causes a single hit. References that have become empty are ignored, since
    // an enemy may be gone by the time the kick ends.
    for (const vz::Ref<vz::Object>& inimigo : esperandoChute_)
        if (inimigo && !(voadora && voadora->acertou(*inimigo))) machuca = true;
    esperandoChute_.clear();
    if (machuca) machucar();
}

// With no lives left (spikes) the hurt sound still plays but no hit starts; nothing hurts a
// player whose fight is won.
void JogadorTrigger::machucar() {
    // The player's frame hook clears vulneravel, not this method. Two contacts before that hook
    // runs therefore both play the sound, yet cost one life together.
    if (!jogador || !jogador->vulneravel || jogador->venceu) return;
    if (jogador->vida >= 1) jogador->jogadorAtacado = true;
    tocar(dano);
}

void JogadorTrigger::pegarTrofeu(vz::Object& trofeu) {
    engine().destroy(trofeu);
    if (game) game->contarTrofeu(1);
    tocar(trofeuSom);
    PlayServices::UnlockAchievement(VarzeonServices::achievement_primeiro_trofu);
    PlayServices::IncrementAchievement(VarzeonServices::achievement_mil_trofus, 1);
    PlayServices::IncrementAchievement(VarzeonServices::achievement_dois_mil_trofus, 1);
}

void JogadorTrigger::pegarVida(vz::Object& coracao) {
    engine().destroy(coracao);
    // Without a player the heart is still used up, with its sound and achievement, but no life is
    // added.
    if (jogador) somarLimitado(jogador->vida, 1);
    tocar(masterSom);
    PlayServices::UnlockAchievement(VarzeonServices::achievement_desvendador);
}

// A master trophy is worth ten in the balance but counts as one trophy of the level.
void JogadorTrigger::pegarTrofeuMaster(vz::Object& trofeu) {
    engine().destroy(trofeu);
    // Three plain trophies and one master trophy add 13 to the balance and 13 steps to each
    // achievement counter, but only four to the level's count.
    if (game) game->contarTrofeu(kValorTrofeuMaster);
    tocar(masterSom);
    PlayServices::IncrementAchievement(VarzeonServices::achievement_mil_trofus, kValorTrofeuMaster);
    PlayServices::IncrementAchievement(VarzeonServices::achievement_dois_mil_trofus, kValorTrofeuMaster);
}

// Uses the sound option read in onCreate, so a setting changed later does not reach these sounds
// through this component.
void JogadorTrigger::tocar(const vz::Ref<vz::AudioSource>& som) const { tocarEfeito(opcoes, som.get()); }

}  // namespace game
