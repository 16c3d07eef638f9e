#include "game/bosses/BossOrca.h"

#include "game/common/Niveis.h"
#include "game/services/VarzeonServices.h"

namespace game {

namespace {
constexpr int32_t kNivelOrca = nivelDoChefe(2);
// The water attack's timeline, in seconds.
constexpr float kAlertaOrca = 0.5f;  // turned round, "Agua" and the marker shown until then
constexpr float kPiscadaOrca = 1;    // the marker blinks in half-second steps from here...
constexpr float kFimFraqueza = 4;    // ...until the weak window closes and the drops are let go
constexpr float kFimSoltura = 5;
constexpr float kFimAgua = 8;
constexpr float kPassoPiscadaOrca = 0.5f;

const PadraoChefe::Soltura kPeixes{2, "Soco"};
// Each jump is shown from 2 s on and sends its wave at 2.8 s.
const PadraoChefe::Soltura kPulos{2.8, nullptr, 2, 2.1, "Pula"};
}  // namespace

const vz::TypeInfo& BossOrca::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<BossOrca>("BossOrca")
                                         .state("faseDesb", &BossOrca::faseDesb)
                                         .state("timer", &BossOrca::timer)
                                         .state("vida", &BossOrca::vida)
                                         .field("tempoAtaque", &BossOrca::tempoAtaque)
                                         .state("atacar", &BossOrca::atacar)
                                         .state("capanga", &BossOrca::capanga)
                                         .state("agua", &BossOrca::agua)
                                         .state("pulando", &BossOrca::pulando)
                                         .state("ordemAtaque", &BossOrca::ordemAtaque)
                                         .state("vulneravel", &BossOrca::vulneravel)
                                         .state("morrendo", &BossOrca::morrendo)
                                         .state("moverAgua", &BossOrca::moverAgua)
                                         .state("levandoDano", &BossOrca::levandoDano)
                                         .state("contador", &BossOrca::contador)
                                         .field("objetoPeixe", &BossOrca::objetoPeixe)
                                         .field("spawnPeixe", &BossOrca::spawnPeixe)
                                         .field("objetoOnda", &BossOrca::objetoOnda)
                                         .field("spawnOnda", &BossOrca::spawnOnda)
                                         .field("local", &BossOrca::local)
                                         .field("local2", &BossOrca::local2)
                                         .field("objetoFumaca", &BossOrca::objetoFumaca)
                                         .field("vermelho", &BossOrca::vermelho)
                                         .state("opcoes", &BossOrca::opcoes)
                                         .field("musica", &BossOrca::musica)
                                         .field("texto", &BossOrca::texto)
                                         .state("explosoes", &BossOrca::explosoes)
                                         .operation("Pulando", &BossOrca::Pulando, vz::Access::Private)
                                         .operation("SoltandoAgua", &BossOrca::SoltandoAgua, vz::Access::Private)
                                         .operation("SoltandoCapanga", &BossOrca::SoltandoCapanga, vz::Access::Private)
                                         .operation("VoltandoNormal", &BossOrca::VoltandoNormal, vz::Access::Private)
                                         .build();
    return info;
}

void BossOrca::onCreate() {
    lerProgresso();
    calarMusicaSeDesligada();
}

// The flash comes first in the orca's frame.
void BossOrca::onFrame() {
    piscarDano();
    agendarAtaque({"Pulando", "SoltandoAgua"});
    fecharCiclo();
    passoAtaque();
    if (vida <= 0)
        passoDerrota({VarzeonServices::achievement_bicampeo.c_str(), kNivelOrca}, {&spawnPeixe, &local, &local2});
}

// The window flag goes up when the water attack starts and is lowered by passoAgua just after 4 s,
// so the same contact counts or not depending on the moment.
void BossOrca::onTriggerEnter(vz::Collider& other) { receberGolpe(other, vulneravel, vida); }

void BossOrca::Pulando() { entrar(Estado::Pulo); }
void BossOrca::SoltandoCapanga() { entrar(Estado::Peixes); }
void BossOrca::SoltandoAgua() {
    entrar(Estado::Agua);
    vulneravel = true;
}

void BossOrca::entrar(Estado novo) {
    estado_ = novo;
    pulando = novo == Estado::Pulo;
    agua = novo == Estado::Agua;
    capanga = novo == Estado::Peixes;
}

void BossOrca::passoAtaque() {
    switch (estado_) {
        case Estado::Aguardando: break;
        case Estado::Pulo: passoPulo(); break;
        case Estado::Agua: passoAgua(); break;
        case Estado::Peixes: passoCapanga(); break;
    }
}

// The weak window: turned round, the red marker shown for the first second and then
// blinking in half-second steps until 4 s; the drops fall during the fifth second; 8 s in all.
void BossOrca::passoAgua() {
    timer += delta();
    switch (trechoDaAgua(timer)) {
        case Trecho::Alerta: alertar(); break;
        case Trecho::Nenhum: break;
        case Trecho::Piscando: piscarMarcador(); break;
        case Trecho::Soltura: soltarGotas(); break;
        case Trecho::Calma: moverAgua = false; break;
        case Trecho::Fim: terminarAgua(); break;
    }
}

// Each stretch is open at both ends.
BossOrca::Trecho BossOrca::trechoDaAgua(float timer) {
    if (timer < kAlertaOrca) return Trecho::Alerta;
    if (timer > kPiscadaOrca && timer < kFimFraqueza) return Trecho::Piscando;
    if (timer > kFimFraqueza && timer < kFimSoltura) return Trecho::Soltura;
    if (timer > kFimSoltura && timer < kFimAgua) return Trecho::Calma;
    if (timer > kFimAgua) return Trecho::Fim;
    return Trecho::Nenhum;
}

void BossOrca::alertar() {
    virarSprite(true);
    dispararAnimacao("Agua");
    mostrar(vermelho, true);
}

// Hidden over 1-1.5 s, shown over 1.5-2 s, and so on; each step open at both ends.
void BossOrca::piscarMarcador() {
    for (int passo = 0; passo < 6; ++passo) {
        float de = kPiscadaOrca + kPassoPiscadaOrca * static_cast<float>(passo);
        if (timer > de && timer < de + kPassoPiscadaOrca) mostrar(vermelho, passo % 2 == 1);
    }
}

void BossOrca::soltarGotas() {
    moverAgua = true;
    virarSprite(false);
    vulneravel = false;
    mostrar(vermelho, false);
}

void BossOrca::terminarAgua() {
    timer = 0;
    entrar(Estado::Aguardando);
    atacar = true;
}

// Three fish 2 s apart.
void BossOrca::passoCapanga() {
    if (soltar(kPeixes, contador, objetoPeixe, spawnPeixe)) entrar(Estado::Aguardando);
}

// Three jumps, each ending in a wave.
void BossOrca::passoPulo() {
    if (soltar(kPulos, contador, objetoOnda, spawnOnda)) entrar(Estado::Aguardando);
}

}  // namespace game
