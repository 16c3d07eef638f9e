#include "game/bosses/BossPorco.h"

#include "game/common/Chaves.h"
#include "game/common/Niveis.h"
#include "game/common/OpcaoSom.h"
#include "game/services/VarzeonServices.h"
#include "platform/core/EngineApi.h"
#include "platform/settings/SettingsStore.h"

namespace game {

namespace {
constexpr int32_t kNivelPorco = nivelDoChefe(3);
// Spike heights: lowered in the weak window, raised the rest of the time.
constexpr float kEspinhosBaixos = -1.5f;
constexpr double kEspinhosAltos = -0.1;
constexpr float kVelocidadeEspinhos = 1;
constexpr float kCarreira = 10;
// The charge's timeline, in seconds.
constexpr float kFraqueza = 1;
constexpr float kPartida = 4.5f;
constexpr double kVoltaPorco = 5.8;
constexpr double kParada = 7.1;
constexpr float kEspinhosVoltam = 8;

// The red marker through the weak window, latest mark first: past 4, 3, 2 and 1 s it
// shows, past 3.5, 2.5 and 1.5 s it hides, and from 4.5 s (the run) it stays hidden.
struct MarcaPorco {
    float depoisDe;
    bool visivel;
};
constexpr MarcaPorco kPiscadaPorco[] = {{4, true}, {3.5f, false}, {3, true}, {2.5f, false},
                                        {2, true}, {1.5f, false}, {1, true}};

// Three minions or mud blobs 2.6 s apart, each announced 0.6 s ahead.
const PadraoChefe::Soltura kCapangasPorco{2.6, nullptr, 2, 2.02, "Mao"};
const PadraoChefe::Soltura kLama{2.6, nullptr, 2, 2.02, "Soco"};
}  // namespace

const vz::TypeInfo& BossPorco::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<BossPorco>("BossPorco")
                                         .state("faseDesb", &BossPorco::faseDesb)
                                         .state("atacar", &BossPorco::atacar)
                                         .field("vida", &BossPorco::vida)
                                         .state("levandoDano", &BossPorco::levandoDano)
                                         .state("morrendo", &BossPorco::morrendo)
                                         .state("ordemAtaque", &BossPorco::ordemAtaque)
                                         .state("timer", &BossPorco::timer)
                                         .field("tempoAtaque", &BossPorco::tempoAtaque)
                                         .state("contador", &BossPorco::contador)
                                         .state("vulneravel", &BossPorco::vulneravel)
                                         .state("corrida", &BossPorco::corrida)
                                         .state("lama", &BossPorco::lama)
                                         .state("capanga", &BossPorco::capanga)
                                         .field("espinhos", &BossPorco::espinhos)
                                         .field("spawnPorco", &BossPorco::spawnPorco)
                                         .field("objetoPorco", &BossPorco::objetoPorco)
                                         .field("spawnLama", &BossPorco::spawnLama)
                                         .field("objetoLama", &BossPorco::objetoLama)
                                         .field("objetoFumaca", &BossPorco::objetoFumaca)
                                         .field("local1", &BossPorco::local1)
                                         .field("local2", &BossPorco::local2)
                                         .field("local3", &BossPorco::local3)
                                         .field("vermelho", &BossPorco::vermelho)
                                         .state("explosoes", &BossPorco::explosoes)
                                         .state("opcoes", &BossPorco::opcoes)
                                         .field("musica", &BossPorco::musica)
                                         .field("texto", &BossPorco::texto)
                                         .operation("Lama", &BossPorco::Lama, vz::Access::Private)
                                         .operation("Corrida", &BossPorco::Corrida, vz::Access::Private)
                                         .operation("SoltandoCapanga", &BossPorco::SoltandoCapanga, vz::Access::Private)
                                         .operation("VoltandoNormal", &BossPorco::VoltandoNormal, vz::Access::Private)
                                         .build();
    return info;
}

// The pig sets its music both ways: on with music, off without.
void BossPorco::onCreate() {
    lerProgresso();
    if (musica) musica->setActive(musicaLigada(opcoes));
}

// No attack is scheduled once the defeat has begun, and the defeat runs before the attack
// steps, ending a charge under way so the explosions keep their one-second rhythm.
void BossPorco::onFrame() {
    if (!morrendo) agendarAtaque({"Lama", "Corrida"});
    fecharCiclo();
    piscarDano();
    if (vida <= 0) {
        if (estado_ == Estado::Corrida) entrar(Estado::Aguardando);
        passoDerrota({VarzeonServices::achievement_tricampeo.c_str(), kNivelPorco}, {&local1, &local2, &local3});
    }
    passoAtaque();
}

void BossPorco::guardarVitoria(const Vitoria& vitoria) {
    PadraoChefe::guardarVitoria(vitoria);
    engine().settings().setInt(chave::mito, 1);
}

void BossPorco::onTriggerEnter(vz::Collider& other) { receberGolpe(other, vulneravel, vida); }

void BossPorco::Lama() { entrar(Estado::Lama); }
void BossPorco::SoltandoCapanga() { entrar(Estado::Capangas); }
void BossPorco::Corrida() {
    vulneravel = true;
    entrar(Estado::Corrida);
}

void BossPorco::entrar(Estado novo) {
    estado_ = novo;
    lama = novo == Estado::Lama;
    corrida = novo == Estado::Corrida;
    capanga = novo == Estado::Capangas;
}

void BossPorco::passoAtaque() {
    switch (estado_) {
        case Estado::Aguardando: break;
        case Estado::Lama: passoLama(); break;
        case Estado::Corrida: passoCorrida(); break;
        case Estado::Capangas: passoCapanga(); break;
    }
}

// A charge: a second of nothing, the weak window while the spikes sink and the red marker
// blinks, at 4.5 s a run left, at 5.8 s a run back right, a stop at 7.1 s, and from 8 s the
// spikes rise again; the charge ends when they are up.
void BossPorco::passoCorrida() {
    timer += delta();
    if (timer > kEspinhosVoltam && !subirEspinhos()) {
        terminarCorrida();
        return;
    }
    switch (trechoDaCorrida(timer)) {
        case Trecho::Inicio: break;
        case Trecho::Fraqueza: fraquejar(); break;
        case Trecho::Esquerda: partir(); break;
        case Trecho::Direita: correr({kCarreira, 0}, true); break;
        case Trecho::Parada: parar(); break;
    }
    piscarMarcador();
}

// The latest mark passed wins; 5.8 and 7.1 are compared in double precision.
BossPorco::Trecho BossPorco::trechoDaCorrida(float timer) {
    double t = timer;
    if (t > kParada) return Trecho::Parada;
    if (t > kVoltaPorco) return Trecho::Direita;
    if (timer > kPartida) return Trecho::Esquerda;
    if (timer > kFraqueza) return Trecho::Fraqueza;
    return Trecho::Inicio;
}

void BossPorco::fraquejar() {
    if (espinhos && espinhos->position().y > kEspinhosBaixos) moverEspinhos(-kVelocidadeEspinhos * delta());
    animacaoFlag("Parado", true);
}

// The weak window closes as the run left begins.
void BossPorco::partir() {
    animacaoFlag("Correndo", true);
    animacaoFlag("Parado", false);
    correr({-kCarreira, 0}, false);
    mostrar(vermelho, false);
    vulneravel = false;
}

void BossPorco::parar() {
    animacaoFlag("Correndo", false);
    correr({0, 0}, false);
}

bool BossPorco::subirEspinhos() {
    if (espinhos && static_cast<double>(espinhos->position().y) < kEspinhosAltos) {
        moverEspinhos(kVelocidadeEspinhos * delta());
        return true;
    }
    return false;
}

void BossPorco::terminarCorrida() {
    atacar = true;
    entrar(Estado::Aguardando);
    timer = 0;
}

void BossPorco::piscarMarcador() {
    if (timer >= kPartida) {
        mostrar(vermelho, false);
        return;
    }
    for (const MarcaPorco& marca : kPiscadaPorco) {
        if (timer > marca.depoisDe) {
            mostrar(vermelho, marca.visivel);
            return;
        }
    }
}

void BossPorco::moverEspinhos(float dy) {
    vz::Vec3 p = espinhos->position();
    espinhos->setPosition({p.x, p.y + dy, 0});
}

// "Flip off" leaves the picture as drawn: the pig faces left.
void BossPorco::correr(vz::Vec2 velocidade, bool espelhado) {
    if (vz::Body* corpo = object().body()) corpo->setVelocity(velocidade);
    virarSprite(espelhado);
}

void BossPorco::passoCapanga() {
    if (soltar(kCapangasPorco, contador, objetoPorco, spawnPorco)) entrar(Estado::Aguardando);
}

void BossPorco::passoLama() {
    if (soltar(kLama, contador, objetoLama, spawnLama)) entrar(Estado::Aguardando);
}

}  // namespace game
