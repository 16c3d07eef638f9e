// The player's frame hook, step by step. Every timer adds the scaled frame delta, so nothing
// advances while the game is paused.
#include "game/common/Efeitos.h"
#include "game/player/Ataques.h"
#include "game/player/Jogador.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"

namespace game {

namespace {
constexpr float kEmpuxo = 30.0f;            // buoyancy impulse per second in deep water
constexpr float kBracada = 25.0f;           // swimming-up impulse per second
constexpr float kVelocidadeMaxBracada = 5.0f;
constexpr float kDuracaoRajada = 1.0f;      // bubble burst after a splash
constexpr float kIntervaloRajada1 = 0.5f;
constexpr float kIntervaloRajada2 = 0.8f;
constexpr float kIntervaloBolha1 = 3.0f;
constexpr float kIntervaloBolha2 = 107.0f;
constexpr float kDuracaoEmpurrao = 0.5f;    // the dash pushes this long
constexpr float kRecargaVoadora = 1.5f;
constexpr float kDuracaoPoeira = 0.3f;      // dust only at the start of a run
constexpr float kIntervaloPoeira = 0.09f;
constexpr float kDuracaoImortal = 1.5f;
constexpr float kEsperaReinicio = 2.0f;

// Adds delta to the clock; when it exceeds the interval, resets it and returns true.
bool passou(float& relogio, float delta, float intervalo) {
    relogio += delta;
    if (relogio <= intervalo) return false;
    relogio = 0;
    return true;
}
}  // namespace

void Jogador::onFrame() {
    const float delta = engine().time().delta();
    if (!andandoMobile) movimento = engine().input().axis("Horizontal");
    if (!morreu) {
        if (naAgua)
            nadar(delta);
        else
            andar(delta);
    }
    verificarMorte();
    virar();
    sofrerDano(delta);
}

void Jogador::nadar(float delta) {
    if (vz::Body* body = corpo.get()) {
        body->setVelocity({movimento * (velocidade * 0.5f), body->velocity().y});
        body->addImpulse({0, kEmpuxo * delta});
        bool bracada = engine().input().button("Jump") || puloMobile;
        if (bracada && body->velocity().y < kVelocidadeMaxBracada) body->addImpulse({0, kBracada * delta});
    }
    soltarBolhas(delta);
}

// During the burst both bubble clocks advance twice per frame (burst and steady bubbles).
void Jogador::soltarBolhas(float delta) {
    if (particulasAgua) {
        timerBolhaTotal += delta;
        if (timerBolhaTotal < kDuracaoRajada) {
            if (passou(timerBolha1, delta, kIntervaloRajada1)) Bolhada();
            if (passou(timerBolha2, delta, kIntervaloRajada2)) Bolhada2();
        } else {
            timerBolhaTotal = 0;
            particulasAgua = false;
        }
    }
    if (passou(timerBolha1, delta, kIntervaloBolha1)) Bolhada();
    if (passou(timerBolha2, delta, kIntervaloBolha2)) Bolhada2();
}

void Jogador::andar(float delta) {
    vz::Vec2 sonda = detectorChao ? detectorChao->position().xy() : object().position().xy();
    noChao = engine().groundProbe(sonda, raioChao, whatIsGround);
    pular();
    if (vz::Body* body = corpo.get()) {
        float rapidez = aguaRasa ? velocidade * 0.5f : velocidade;
        body->setVelocity({movimento * rapidez, body->velocity().y});
    }
    voadora(delta);
    levantarPoeira(delta);
}

// A held touch jump fires again every second frame while the probe still touches ground.
void Jogador::pular() {
    bool pedido = engine().input().buttonDown("Jump") || puloMobile;
    if (pedido && !estaPulando && noChao) {
        if (vz::Body* body = corpo.get()) {
            // The probe reaches a little below the feet, so it may see the ground while the
            // body is still falling onto it: the jump starts from the landing, not the fall.
            vz::Vec2 v = body->velocity();
            if (v.y < 0) body->setVelocity({v.x, 0});
            body->addForce({0, forcaPulo});
        }
        estaPulando = true;
    } else {
        estaPulando = false;
    }
}

void Jogador::voadora(float delta) {
    bool pedido = engine().input().actionDown(vz::Action::Attack) || ataqueMobile;
    if (pedido && podeVoadorar && !morreu && ataque == kAtaqueVoadora && !naAgua) {
        podeVoadorar = false;
        // viradoDireita means facing left, so the dash goes negative then.
        if (!viradoDireita && dash < 0) dash = -dash;
        if (viradoDireita && dash > 0) dash = -dash;
    }
    if (podeVoadorar) return;
    if (timerChutando < kDuracaoEmpurrao && corpo) corpo->addImpulse({dash, 0});
    timerVoadora += delta;
    if (timerVoadora > kRecargaVoadora) {
        timerVoadora = 0;
        timerChutando = 0;
        podeVoadorar = true;
    }
    timerChutando += delta;
}

void Jogador::levantarPoeira(float delta) {
    if (movimento == 0 || !noChao || aguaRasa) {
        timerFumacaTotal = 0;
        return;
    }
    timerFumacaTotal += delta;
    if (timerFumacaTotal < kDuracaoPoeira && passou(timerFumaca, delta, kIntervaloPoeira)) Fumaca();
}

// The reload is scheduled again in every frame with no lives left; a player frozen by the
// end-of-level tally thus still restarts although its death presentation is skipped.
void Jogador::verificarMorte() {
    if (vida > 0) return;
    if (!morreu) morrer();
    invoke("Reinicio", kEsperaReinicio);
}

void Jogador::morrer() {
    if (vz::Object* musica = engine().find("Musica")) engine().destroy(*musica);
    tocarEfeito(opcoes, morteSom.get());
    soltarCamera();
    object().setActive(false);
    if (expObjeto) engine().spawn(expObjeto, object().position(), object().rotation());
    morreu = true;
}

void Jogador::virar() {
    vz::Vec3 escala = object().localScale();
    if (movimento < 0 && !viradoDireita) {
        escala.x = -escala.x;
        object().setLocalScale(escala);
        viradoDireita = true;
    }
    if (movimento > 0 && viradoDireita) {
        escala.x = -escala.x;
        object().setLocalScale(escala);
        viradoDireita = false;
    }
}

void Jogador::sofrerDano(float delta) {
    if (!jogadorAtacado) return;
    if (vulneravel && !venceu) vida -= 1;
    timerImortal += delta;
    vulneravel = false;
    if (timerImortal > kDuracaoImortal) {
        timerImortal = 0;
        jogadorAtacado = false;
        vulneravel = true;
    }
}

}  // namespace game
