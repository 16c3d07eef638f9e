/*
 * Keeps an enemy's life count and turns the player's hits into damage or defeat. Trigger contacts
 * may call derrotar on the spot, while solid ones only lower lives and leave onFrame to notice
 * that none remain. Both share one list of attacks already felt, so a punch that makes both kinds
 * of contact counts once.
 */
#include "game/enemies/Inimigo2Dano.h"

#include <algorithm>

#include "game/common/ContaDaFase.h"
#include "game/common/Procura.h"
#include "game/enemies/Derrota.h"
#include "platform/core/Fields.h"

namespace game {

namespace {
constexpr float kTempoVermelho = 0.3f;
}

const vz::TypeInfo& Inimigo2Dano::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Inimigo2Dano>("Inimigo2Dano")
                                         .state("lives", &Inimigo2Dano::lives)
                                         .field("fumacaObjeto", &Inimigo2Dano::fumacaObjeto)
                                         .state("gameGeral", &Inimigo2Dano::gameGeral)
                                         .operation("VoltandoNormal", &Inimigo2Dano::VoltandoNormal, vz::Access::Private)
                                         .build();
    return info;
}

void Inimigo2Dano::onCreate() { gameGeral = procurar<ContaDaFase>(engine(), "GameGeral"); }

// Solid contacts only take lives; the frame hook carries out the defeat.
void Inimigo2Dano::onCollisionEnter(vz::Collider& other) {
    const std::string& tag = other.object().tag();
    // golpeNovo also records the attack, so it must run after the tag test and only once per
    // contact.
    if (tag == "Ataque" && golpeNovo(other.object())) ferir();
    if (tag == "Voadora") lives = 0;
}

// A trigger contact defeats at once, except the first punch of a full-life enemy.
void Inimigo2Dano::onTriggerEnter(vz::Collider& other) {
    const std::string& tag = other.object().tag();
    if (tag == "Ataque" && !golpeNovo(other.object())) return;
    // From 2 lives a new punch leaves 1 and stops here. The next new punch finds 1, skips this
    // branch and goes on to the defeat test without lowering lives.
    if (tag == "Ataque" && lives == 2) {
        ferir();
        return;
    }
    if (golpeDoJogador(tag)) derrotar(*this, fumacaObjeto, object(), gameGeral, false);
}

void Inimigo2Dano::onFrame() {
    if (lives <= 0) derrotar(*this, fumacaObjeto, object(), gameGeral, true);
}

void Inimigo2Dano::VoltandoNormal() { pintar(vz::Color::white()); }

bool Inimigo2Dano::golpeNovo(vz::Object& ataque) {
    // References whose attack no longer exists are dropped first, which keeps the list from
    // growing with every punch.
    golpesSentidos.erase(std::remove_if(golpesSentidos.begin(), golpesSentidos.end(), [](auto& g) { return !g; }),
                         golpesSentidos.end());
    if (std::any_of(golpesSentidos.begin(), golpesSentidos.end(), [&](auto& g) { return g.get() == &ataque; }))
        return false;
    golpesSentidos.emplace_back(&ataque, ataque.life());
    return true;
}

void Inimigo2Dano::ferir() {
    lives -= 1;
    pintar(vz::Color::red());
    // The name must match the operation registered in type(), so rename both together.
    invoke("VoltandoNormal", kTempoVermelho);
}

void Inimigo2Dano::pintar(vz::Color cor) {
    if (vz::Sprite* sprite = object().sprite()) sprite->tint = cor;
}

}  // namespace game
