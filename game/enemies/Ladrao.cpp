/*
 * Runs a gunman that sleeps until the player is near, then either patrols or shoots. Each waking
 * frame probes the ground and wall, casts the sight ray, and lets the remembered sighting choose
 * between the two. Shooting returns before the turn and the walk, and Tiro sets the time before
 * which no further shot is fired.
 */
#include "game/enemies/Ladrao.h"

#include "game/common/Chaves.h"
#include "game/common/Efeitos.h"
#include "game/common/Procura.h"
#include "game/enemies/Proximidade.h"
#include "game/enemies/Visao.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/settings/SettingsStore.h"

namespace game {

namespace {
constexpr float kAlcanceVisaoLadrao = 8;
constexpr float kMemoriaLadrao = 3.0f;
constexpr float kBalaParaEsquerda = 180;
}  // namespace

const vz::TypeInfo& Ladrao::type() {
    static const vz::TypeInfo info = [] {
        vz::TypeBuilder<Ladrao> tipo("Ladrao");
        camposPatrulha(tipo)
            .field("velocidade", &Ladrao::velocidade)
            .state("timer", &Ladrao::timer)
            .field("distanciaLaser", &Ladrao::distanciaLaser)
            .state("hit", &Ladrao::hit)
            .field("layersEscolha", &Ladrao::layersEscolha)
            .state("colidiuJogador", &Ladrao::colidiuJogador)
            .field("spawnBala", &Ladrao::spawnBala)
            .field("objetoBala", &Ladrao::objetoBala)
            .field("taxaTiro", &Ladrao::taxaTiro)
            .state("proximoTiro", &Ladrao::proximoTiro)
            .state("estaPerto", &Ladrao::estaPerto)
            .state("estaBaixo", &Ladrao::estaBaixo)
            .state("podeMover", &Ladrao::podeMover)
            .state("opcoes", &Ladrao::opcoes)
            .operation("Tiro", &Ladrao::Tiro, vz::Access::Private);
        return tipo.build();
    }();
    return info;
}

void Ladrao::onFirstFrame() {
    jogador = objetoNomeado(engine(), "jogador");
    opcoes = engine().settings().getInt(chave::opcoes);
}

// While it shoots the thief neither turns nor sets its velocity: it keeps whatever its body had.
void Ladrao::onFrame() {
    if (!podeMover) {
        testarProximidade(*this);
        if (estaPerto && estaBaixo) podeMover = true;
        return;
    }
    // The probe is called apart from the turn, unlike in sondarEVirar, so that the shooting branch
    // can leave before any turn is made.
    sondarAFrente(*this);
    bool viu = veJogador(engine(), object(), distanciaLaser, kAlcanceVisaoLadrao, layersEscolha, hit);
    // The memory lives in timer and colidiuJogador, which carry it from one frame to the next.
    bool atirando = lembrarJogador(viu, engine().time().delta(), kMemoriaLadrao, timer, colidiuJogador);
    if (vz::Animator* animacao = object().animator()) animacao->setBool("Atirando", atirando);
    if (atirando) {
        // proximoTiro is kept when the player is lost, so a new sighting cannot beat the firing
        // rate. With taxaTiro 2, a shot at 10 s allows the next on the first frame past 12 s.
        if (engine().time().gameTime() > proximoTiro) Tiro();
        return;
    }
    virarSeBloqueado(*this);
    andar(object(), velocidade);
}

void Ladrao::Tiro() {
    // Set before anything can fail: without a muzzle or a template no bullet appears, but the
    // sound still follows the same rhythm.
    proximoTiro = engine().time().gameTime() + taxaTiro;
    vz::Object* bala = nullptr;
    if (spawnBala && objetoBala) bala = engine().spawn(objetoBala, spawnBala->position(), spawnBala->rotation());
    tocarEfeito(opcoes, object().audio());
    // Facing is held in the sign of the horizontal scale, so a thief facing left replaces the
    // rotation taken from the muzzle.
    if (bala && object().localScale().x < 0) bala->setRotation(kBalaParaEsquerda);
}

}  // namespace game
