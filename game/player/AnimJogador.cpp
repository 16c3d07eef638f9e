/*
 * Each frame this reads the player's speed, water, ground and hit flags and turns them into
 * animator parameters and sprite visibility. Animation takes one of two paths, water or land, and
 * the blink runs after either. The attack choice is read once at creation and the references are
 * looked up on the first frame; without a player, frames do nothing.
 */
#include "game/player/AnimJogador.h"

#include <array>
#include <utility>

#include "game/common/Chaves.h"
#include "game/common/Procura.h"
#include "game/player/Ataques.h"
#include "game/player/Jogador.h"
#include "game/player/Recarga.h"
#include "game/player/Soco.h"
#include "game/player/Voadora.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/core/Fields.h"
#include "platform/settings/SettingsStore.h"

namespace game {

namespace {
constexpr float kLimiarCorrida = 0.2f;
constexpr float kRecargaSoco = 0.6f;  // separate clocks from the attacks' own cooldowns
constexpr float kRecargaFogo = 1.0f;
constexpr float kDuracaoPiscar = 1.5f;

}  // namespace

// At t = 0.7 the limits 1.2 and 0.9 are not exceeded but 0.6 is, so the sprite is hidden; the
// limits must stay in descending order, or a smaller one would match first.
std::optional<bool> visivelNoPiscar(float t) {
    // From the latest step back: the first limit that t exceeds decides.
    static constexpr std::array<std::pair<float, bool>, 5> kPassos{
        {{1.2f, false}, {0.9f, true}, {0.6f, false}, {0.3f, true}, {0.0f, false}}};
    for (const auto& [limite, visivel] : kPassos)
        if (t > limite) return visivel;
    return std::nullopt;
}

const vz::TypeInfo& AnimJogador::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<AnimJogador>("AnimJogador")
                                         .state("jogador", &AnimJogador::jogador)
                                         .state("voadora", &AnimJogador::voadora)
                                         .state("ataque", &AnimJogador::ataque)
                                         .state("anim", &AnimJogador::anim)
                                         .state("sprite", &AnimJogador::sprite)
                                         .state("timerImortal", &AnimJogador::timerImortal)
                                         .state("timerSocando", &AnimJogador::timerSocando)
                                         .state("timerFogo", &AnimJogador::timerFogo)
                                         .state("podeSocar", &AnimJogador::podeSocar)
                                         .state("podeFogo", &AnimJogador::podeFogo)
                                         .state("jogadorAtacado", &AnimJogador::jogadorAtacado)
                                         .build();
    return info;
}

void AnimJogador::onCreate() { ataque = engine().settings().getInt(chave::ataque); }

void AnimJogador::onFirstFrame() {
    jogador = procurar<Jogador>(engine(), "jogador");
    voadora = procurar<Voadora>(engine(), "Voadora");
    if (vz::Animator* proprio = object().animator()) anim = vz::Ref<vz::Animator>(proprio, object().life());
    if (vz::Sprite* proprio = object().sprite()) sprite = vz::Ref<vz::Sprite>(proprio, object().life());
}

void AnimJogador::onFrame() {
    if (!jogador) return;
    const float delta = engine().time().delta();
    vz::Body* corpo = jogador->object().body();
    // A player without a body counts as standing still, so the animator still gets its parameters.
    const float vx = corpo ? corpo->velocity().x : 0.0f;
    if (vz::Animator* animador = anim.get()) {
        if (jogador->naAgua)
            nadar(*animador, vx);
        else
            emTerra(*animador, vx, delta);
    }
    // Kept outside the animator check, so a visual without an animator still blinks.
    piscar(delta);
}

// In deep water no attack animation fires and the animation cooldowns stand still.
void AnimJogador::nadar(vz::Animator& animador, float vx) {
    animador.setBool("Nadando", vx > 0 || vx < 0);
    animador.setBool("Agua", true);
}

void AnimJogador::emTerra(vz::Animator& animador, float vx, float delta) {
    // The threshold keeps a slow drift from showing as a run: at 0.15 Correndo is false, at 0.25
    // or -0.25 it is true. Swimming has no such margin.
    animador.setBool("Correndo", vx > kLimiarCorrida || vx < -kLimiarCorrida);
    animador.setBool("Pulando", !jogador->noChao);
    animador.setBool("Agua", false);
    dispararAtaques(animador);
    recarregar(podeSocar, timerSocando, kRecargaSoco, delta);
    recarregar(podeFogo, timerFogo, kRecargaFogo, delta);
    // The flying kick is animated from the kick's own state, since kAtaqueVoadora matches neither
    // branch of dispararAtaques.
    if (voadora) animador.setBool("Voadora", voadora->chutando);
}

// Both flags start down, so no attack animation plays in the first 0.6 s / 1.0 s of a level.
void AnimJogador::dispararAtaques(vz::Animator& animador) {
    if (!ataquePressionado(engine(), *jogador) || jogador->morreu) return;
    if (podeSocar && ataque == kAtaqueSoco) {
        animador.setTrigger("Socando");
        podeSocar = false;
    }
    // The fire uses the same "Socando" trigger as the punch, but lowers its own flag, so the two
    // cooldowns stay apart.
    if (podeFogo && ataque == kAtaqueFogo) {
        animador.setTrigger("Socando");
        podeFogo = false;
    }
}

void AnimJogador::piscar(float delta) {
    // The hit is latched here, so the blink runs its full length even if the player's own flag
    // drops sooner. A flag still up when the blink ends starts another on the next frame.
    if (jogador->jogadorAtacado) jogadorAtacado = true;
    if (!jogadorAtacado) return;
    timerImortal += delta;
    vz::Sprite* proprio = sprite.get();
    if (timerImortal > kDuracaoPiscar) {
        // The last blink step leaves the sprite hidden and later frames return early once the
        // latch is down, so without this line the character would stay invisible.
        if (proprio) proprio->visible = true;
        timerImortal = 0;
        jogadorAtacado = false;
        return;
    }
    // The clock has not moved when delta is 0 on the first blink frame; the result is then empty
    // and the sprite keeps its visibility.
    std::optional<bool> visivel = visivelNoPiscar(timerImortal);
    if (proprio && visivel) proprio->visible = *visivel;
}

}  // namespace game
