/*
 * Turns an attack press into a kick with two clocks, one for the hitting phase and one for the
 * cooldown. chutar switches the collider on and lowers `podeVoadorar`; from then on contarTempos
 * runs each frame until the cooldown is over. Trigger events during the hitting phase collect the
 * enemies touched, and acertou answers from that list.
 */
#include "game/player/Voadora.h"

#include "game/common/Chaves.h"
#include "game/common/Procura.h"
#include "game/player/Ataques.h"
#include "game/player/Jogador.h"
#include "game/player/Soco.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/core/Fields.h"
#include "platform/settings/SettingsStore.h"

namespace game {

namespace {
constexpr float kIntervaloVoadora = 1.5f;
constexpr float kDuracaoChute = 0.5f;
}  // namespace

const vz::TypeInfo& Voadora::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Voadora>("Voadora")
                                         .state("podeVoadorar", &Voadora::podeVoadorar)
                                         .state("chutando", &Voadora::chutando)
                                         .state("timerVoadora", &Voadora::timerVoadora)
                                         .state("timerChutando", &Voadora::timerChutando)
                                         .state("ordemAtaque", &Voadora::ordemAtaque)
                                         .state("jogador", &Voadora::jogador)
                                         .state("acertado", &Voadora::acertado)
                                         .build();
    return info;
}

void Voadora::onCreate() { ordemAtaque = engine().settings().getInt(chave::ataque); }

void Voadora::onFirstFrame() { jogador = procurar<Jogador>(engine(), "jogador"); }

void Voadora::onFrame() {
    if (jogador && ataquePressionado(engine(), *jogador) && podeVoadorar && !jogador->morreu &&
        ordemAtaque == kAtaqueVoadora && !jogador->naAgua)
        chutar();
    // chutar has just lowered the flag on the frame a kick starts, so that frame's delta already
    // counts on both clocks. Between kicks neither clock is advanced.
    if (!podeVoadorar) contarTempos();
}

void Voadora::onTriggerEnter(vz::Collider& other) {
    if (!chutando || other.object().tag() != "Inimigo") return;
    acertado = vz::Ref<vz::Object>(&other.object(), other.object().life());
    // An enemy that enters twice is listed twice, which changes nothing for acertou, as it needs
    // just one match.
    acertados_.push_back(acertado);
}

bool Voadora::acertou(const vz::Object& inimigo) const {
    // Hits stay valid through the whole cooldown, beyond the hitting phase. Afterwards the list
    // still holds the old enemies until the next kick, so this test keeps them from counting.
    if (podeVoadorar) return false;
    for (const vz::Ref<vz::Object>& alvo : acertados_)
        if (alvo.get() == &inimigo) return true;
    return false;
}

// This sound plays whatever the sound option says.
void Voadora::chutar() {
    if (object().audio()) object().audio()->play();
    ligarColisor(true);
    podeVoadorar = false;
    chutando = true;
    acertado = {};
    acertados_.clear();
}

// Warning: on the frame the cooldown ends the hitting clock is reset and then still
// advanced, so the next kick's hitting phase starts one frame in.
void Voadora::contarTempos() {
    float delta = engine().time().delta();
    timerVoadora += delta;
    // With 0.25 s frames the first kick stops hitting on its third frame (0.75) and is ready again
    // on its seventh (1.75), because exactly 1.5 is not enough.
    if (timerVoadora > kIntervaloVoadora) {
        timerVoadora = 0;
        timerChutando = 0;
        podeVoadorar = true;
    }
    timerChutando += delta;
    if (timerChutando > kDuracaoChute) {
        ligarColisor(false);
        chutando = false;
    }
}

void Voadora::ligarColisor(bool ligado) {
    // Just the first collider is switched; an object with none still runs through the kick and its
    // clocks.
    if (!object().colliders().empty()) object().colliders().front()->setEnabled(ligado);
}

}  // namespace game
