/*
 * Runs a walker that sleeps until both proximity flags are set, then patrols with the shared
 * probe, turn and walk steps. Trigger contacts with the player only record state: entering sets
 * parado and the card animation, leaving sets parouDeColidir. onFrame reads those flags to hold
 * back the walk and to time its return.
 */
#include "game/enemies/Juiz.h"

#include "game/common/Chaves.h"
#include "game/common/Efeitos.h"
#include "game/common/Procura.h"
#include "game/enemies/Patrulha.h"
#include "game/enemies/Proximidade.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/settings/SettingsStore.h"

namespace game {

namespace {
constexpr float kEsperaCartao = 1.0f;
}

const vz::TypeInfo& Juiz::type() {
    static const vz::TypeInfo info = [] {
        vz::TypeBuilder<Juiz> tipo("Juiz");
        // The registration helper takes the builder by reference, hence the named variable; it
        // puts the shared player and probe fields ahead of the ones below.
        camposPatrulha(tipo)
            .field("velocidade", &Juiz::velocidade)
            .state("timer", &Juiz::timer)
            .state("parado", &Juiz::parado)
            .state("parouDeColidir", &Juiz::parouDeColidir)
            .state("estaPerto", &Juiz::estaPerto)
            .state("estaBaixo", &Juiz::estaBaixo)
            .state("podeMover", &Juiz::podeMover)
            .state("opcoes", &Juiz::opcoes);
        return tipo.build();
    }();
    return info;
}

void Juiz::onFirstFrame() {
    jogador = objetoNomeado(engine(), "jogador");
    opcoes = engine().settings().getInt(chave::opcoes);
}

// Until it wakes the referee only watches; once awake it never tests the distance again.
void Juiz::onFrame() {
    if (!podeMover) {
        testarProximidade(*this);
        if (estaPerto && estaBaixo) podeMover = true;
        return;
    }
    sondarEVirar(*this);
    // Only the drive is skipped while the card shows: the probes above still run and can still
    // turn the referee round.
    if (!parado) andar(object(), velocidade);
    if (parouDeColidir) retomarDepoisDaSaida();
}

void Juiz::onTriggerEnter(vz::Collider& other) {
    if (other.object().tag() != "Jogador") return;
    cartao(true);
    tocarEfeito(opcoes, object().audio());
}

// A new touch while the resume is pending does not cancel it.
void Juiz::onTriggerExit(vz::Collider& other) {
    if (other.object().tag() == "Jogador") parouDeColidir = true;
}

void Juiz::retomarDepoisDaSaida() {
    timer += engine().time().delta();
    // With frames of 0.25 s the fourth reaches exactly 1.0 and still waits; the fifth resumes the
    // patrol.
    if (timer <= kEsperaCartao) return;
    cartao(false);
    parouDeColidir = false;
    // Cleared so that the next exit waits the full time again.
    timer = 0;
}

void Juiz::cartao(bool mostrando) {
    parado = mostrando;
    if (vz::Animator* animacao = object().animator()) animacao->setBool("Cartando", mostrando);
}

}  // namespace game
