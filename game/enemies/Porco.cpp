/*
 * Runs an enemy that patrols slowly and charges while it remembers the player. Each frame it
 * probes ahead, casts the sight ray, passes the answer to the shared memory, turns if blocked,
 * then walks at the speed the memory chose. `timer` and `colidiuJogador` carry that memory between
 * frames, and `som` limits the grunt to one per charge.
 */
#include "game/enemies/Porco.h"

#include "game/common/Chaves.h"
#include "game/common/Efeitos.h"
#include "game/enemies/Visao.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/settings/SettingsStore.h"

namespace game {

namespace {
constexpr float kAlcanceVisaoPorco = 5;
constexpr float kMemoriaPorco = 0.5f;
constexpr float kPasso = 3;
constexpr float kCarga = 6;
}  // namespace

const vz::TypeInfo& Porco::type() {
    static const vz::TypeInfo info = [] {
        vz::TypeBuilder<Porco> tipo("Porco");
        camposSondas(tipo)
            .state("velocidade", &Porco::velocidade)
            .state("timer", &Porco::timer)
            .field("distanciaLaser", &Porco::distanciaLaser)
            .state("hit", &Porco::hit)
            .field("layersEscolha", &Porco::layersEscolha)
            .state("colidiuJogador", &Porco::colidiuJogador)
            .state("som", &Porco::som)
            .state("opcoes", &Porco::opcoes);
        return tipo.build();
    }();
    return info;
}

void Porco::onFirstFrame() { opcoes = engine().settings().getInt(chave::opcoes); }

// Unlike the thief, the pig keeps turning at walls and ledges while it charges.
void Porco::onFrame() {
    sondarAFrente(*this);
    bool viu = veJogador(engine(), object(), distanciaLaser, kAlcanceVisaoPorco, layersEscolha, hit);
    bool carregando = lembrarJogador(viu, engine().time().delta(), kMemoriaPorco, timer, colidiuJogador);
    if (vz::Animator* animacao = object().animator()) animacao->setBool("Puto", carregando);
    virarSeBloqueado(*this);
    if (carregando) {
        velocidade = kCarga;
        if (som) tocarEfeito(opcoes, object().audio());
        // Cleared on the first charging frame and set again only by a patrolling one, so a player
        // lost and seen again within the 0.5 s memory brings no second grunt.
        som = false;
    } else {
        velocidade = kPasso;
        som = true;
    }
    andar(object(), velocidade);
}

}  // namespace game
