/*
 * Each frame this moves its object onto the player, reads the attack button once and offers that
 * one answer to both the punch and the fireball. The `ataque` setting, read at creation, picks
 * between them. Each attack keeps its own ready flag and clock: a spawn lowers the flag, and
 * recarregar raises it again. Voadora shares the button test defined here.
 */
#include "game/player/Soco.h"

#include "game/common/Chaves.h"
#include "game/common/Procura.h"
#include "game/player/Ataques.h"
#include "game/player/Jogador.h"
#include "game/player/Recarga.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/core/Fields.h"
#include "platform/settings/SettingsStore.h"

namespace game {

namespace {
constexpr float kIntervaloSoco = 0.6f;
constexpr float kIntervaloFogo = 1.0f;

}  // namespace

bool ataquePressionado(vz::EngineApi& engine, const Jogador& jogador) {
    return engine.input().actionDown(vz::Action::Attack) || jogador.ataqueMobile;
}

void virarComJogador(vz::Object& ataque, const vz::Object& jogador, float& velocidade) {
    // Call it once per attack, since a second call would undo the flip. With the player facing
    // left, scale (2, 3, 1) and speed 5 become (-2, 3, 0) and -5.
    if (jogador.localScale().x >= 0) return;
    vz::Vec3 escala = ataque.localScale();
    ataque.setLocalScale({-escala.x, escala.y, 0});
    velocidade = -velocidade;
}

const vz::TypeInfo& Soco::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Soco>("Soco")
                                         .state("jogador", &Soco::jogador)
                                         .state("podeSoco", &Soco::podeSoco)
                                         .state("timeSoco", &Soco::timeSoco)
                                         .field("objetoImpacto", &Soco::objetoImpacto)
                                         .state("podeFogo", &Soco::podeFogo)
                                         .state("timeFogo", &Soco::timeFogo)
                                         .field("objetoPunho", &Soco::objetoPunho)
                                         .state("ataque", &Soco::ataque)
                                         .build();
    return info;
}

void Soco::onCreate() { ataque = engine().settings().getInt(chave::ataque); }

void Soco::onFirstFrame() { jogador = procurar<Jogador>(engine(), "jogador"); }

// Running cooldowns finish also while no attack can start (dead player, no player).
void Soco::onFrame() {
    bool pressionado = false;
    if (jogador) {
        object().setPosition(jogador->object().position());
        pressionado = ataquePressionado(engine(), *jogador) && !jogador->morreu;
    }
    float delta = engine().time().delta();
    // Each attack runs before its cooldown, so the spawning frame's delta already counts. With
    // 0.25 s frames the punch clock reads 0.25, 0.5, 0.75, passes 0.6 on the third frame, and the
    // next punch can start on the fourth.
    socar(pressionado);
    recarregar(podeSoco, timeSoco, kIntervaloSoco, delta);
    lancarFogo(pressionado);
    recarregar(podeFogo, timeFogo, kIntervaloFogo, delta);
}

// In deep water every attack kind punches.
void Soco::socar(bool pressionado) {
    // `pressionado` is tested first because it is true only when there is a player, which makes
    // the later use of `jogador` valid.
    if (!pressionado || !podeSoco || !(ataque == kAtaqueSoco || jogador->naAgua)) return;
    podeSoco = false;
    engine().spawn(objetoImpacto, object().position(), object().rotation());
}

void Soco::lancarFogo(bool pressionado) {
    // Water rules the fireball out here while it allows the punch in socar, so one press never
    // starts both.
    if (!pressionado || !podeFogo || ataque != kAtaqueFogo || jogador->naAgua) return;
    podeFogo = false;
    engine().spawn(objetoPunho, jogador->object().position(), jogador->object().rotation());
}

}  // namespace game
