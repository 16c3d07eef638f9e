#include "game/bosses/BossGalinha.h"

#include "game/common/Niveis.h"
#include "game/services/VarzeonServices.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Random.h"

namespace game {

namespace {
// Head heights and columns of the arena.
constexpr float kAlturaTopo = 13;
constexpr float kAlturaMeio = 8.22f;
constexpr float kAlturaChao = 2.47f;
constexpr float kColunas[] = {-7.2f, -3, 1};
// Head speeds, units per second: the slow drop to the middle, the strike, the climb.
constexpr float kDescida = 8;
constexpr float kBicada = 16;
constexpr float kSubidaGalinha = 12;
constexpr int kBicadas = 3;
constexpr int32_t kNivelGalinha = nivelDoChefe(1);

const PadraoChefe::Soltura kMilho{2.5, "Cuspindo"};
const PadraoChefe::Soltura kCapangasGalinha{2, "Socando"};
}  // namespace

// The operation names "Milho" and "Pescoco" must stay equal to the strings that onFrame gives to
// agendarAtaque.
const vz::TypeInfo& BossGalinha::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<BossGalinha>("BossGalinha")
                                         .field("vidas", &BossGalinha::vidas)
                                         .state("faseDesb", &BossGalinha::faseDesb)
                                         .state("ordemAtaque", &BossGalinha::ordemAtaque)
                                         .state("ordemPescoco", &BossGalinha::ordemPescoco)
                                         .state("contador", &BossGalinha::contador)
                                         .field("tempoAtaque", &BossGalinha::tempoAtaque)
                                         .state("atacar", &BossGalinha::atacar)
                                         .field("cabeca", &BossGalinha::cabeca)
                                         .state("timer", &BossGalinha::timer)
                                         .state("pescoco", &BossGalinha::pescoco)
                                         .state("capanga", &BossGalinha::capanga)
                                         .state("milho", &BossGalinha::milho)
                                         .state("levandoDano", &BossGalinha::levandoDano)
                                         .state("ordemMilho", &BossGalinha::ordemMilho)
                                         .field("spawnMilho", &BossGalinha::spawnMilho)
                                         .field("objetoMilho", &BossGalinha::objetoMilho)
                                         .field("spawnGalinha", &BossGalinha::spawnGalinha)
                                         .field("objetoGalinha", &BossGalinha::objetoGalinha)
                                         .field("objetoFumaca", &BossGalinha::objetoFumaca)
                                         .field("spawnFumaca", &BossGalinha::spawnFumaca)
                                         .field("vermelho", &BossGalinha::vermelho)
                                         .state("morrendo", &BossGalinha::morrendo)
                                         .state("explosoes", &BossGalinha::explosoes)
                                         .state("opcoes", &BossGalinha::opcoes)
                                         .field("musica", &BossGalinha::musica)
                                         .operation("Milho", &BossGalinha::Milho, vz::Access::Private)
                                         .operation("Pescoco", &BossGalinha::Pescoco, vz::Access::Private)
                                         .operation("SoltandoCapanga", &BossGalinha::SoltandoCapanga, vz::Access::Private)
                                         .operation("VoltandoNormal", &BossGalinha::VoltandoNormal, vz::Access::Private)
                                         .build();
    return info;
}

void BossGalinha::onCreate() {
    lerProgresso();
    calarMusicaSeDesligada();
}

void BossGalinha::onFrame() {
    agendarAtaque({"Milho", "Pescoco"});
    fecharCiclo();
    piscarDano();
    passoAtaque();
    if (vidas <= 0)
        passoDerrota({VarzeonServices::achievement_campeo.c_str(), kNivelGalinha}, {&spawnGalinha, &spawnMilho, &spawnFumaca});
}

void BossGalinha::Milho() { entrar(Estado::Milho); }
void BossGalinha::Pescoco() { entrar(Estado::Pescoco); }
void BossGalinha::SoltandoCapanga() { entrar(Estado::Capangas); }

void BossGalinha::entrar(Estado novo) {
    estado_ = novo;
    milho = novo == Estado::Milho;
    pescoco = novo == Estado::Pescoco;
    capanga = novo == Estado::Capangas;
}

void BossGalinha::passoAtaque() {
    switch (estado_) {
        case Estado::Aguardando: break;
        case Estado::Milho: passoMilho(); break;
        case Estado::Pescoco: passoPescoco(); break;
        case Estado::Capangas: passoCapanga(); break;
    }
}

// A peck: placed in its column at once, a slow drop to the middle after 1 s, the strike
// after 2 s, lying at the bottom (red marker shown) until 4 s, then the climb. A hit sets
// the timer to 4, which sends the peck straight to its climb.
void BossGalinha::passoPescoco() {
    if (timer == 0 && !colunaSorteada_) sortearColuna();
    timer += delta();
    animacaoFlag("Subindo", true);
    float y = cabeca ? cabeca->position().y : 0;
    switch (trechoDaBicada(timer)) {
        case Trecho::Nenhum: break;
        case Trecho::Descida: descer(y); break;
        case Trecho::Bicada: bicar(y); break;
        case Trecho::Subida: subir(y); break;
    }
    alinharNaColuna();
}

// Each stretch but the climb is open at both ends.
BossGalinha::Trecho BossGalinha::trechoDaBicada(float timer) {
    if (timer > 1 && timer < 2) return Trecho::Descida;
    if (timer > 2 && timer < 3) return Trecho::Bicada;
    if (timer > 4) return Trecho::Subida;
    return Trecho::Nenhum;
}

void BossGalinha::sortearColuna() {
    ordemPescoco = static_cast<float>(engine().random().rangeInt(1, kBicadas + 1));
    colunaSorteada_ = true;
}

void BossGalinha::descer(float y) {
    if (y > kAlturaMeio) moverCabeca(-kDescida * delta());
}

// Down to the ground, then the red marker while the head lies there.
void BossGalinha::bicar(float y) {
    if (y > kAlturaChao)
        moverCabeca(-kBicada * delta());
    else
        mostrar(vermelho, true);
}

void BossGalinha::subir(float y) {
    mostrar(vermelho, false);
    if (y < kAlturaTopo)
        moverCabeca(kSubidaGalinha * delta());
    else
        terminarBicada();
}

// Back at the top: the next peck draws its column; the third ends the neck attack.
void BossGalinha::terminarBicada() {
    timer = 0;
    colunaSorteada_ = false;
    contador += 1;
    if (contador != kBicadas) return;
    contador = 0;
    entrar(Estado::Aguardando);
    atacar = true;
    animacaoFlag("Subindo", false);
}

// The head stands in its peck's column, whatever its height.
void BossGalinha::alinharNaColuna() {
    if (!cabeca) return;
    int coluna = static_cast<int>(ordemPescoco);
    float x = coluna >= 1 && coluna <= kBicadas ? kColunas[coluna - 1] : cabeca->position().x;
    cabeca->setPosition({x, cabeca->position().y, 0});
}

void BossGalinha::moverCabeca(float dy) {
    if (!cabeca) return;
    vz::Vec3 p = cabeca->position();
    cabeca->setPosition({p.x, p.y + dy, 0});
}

// Three grains 2.5 s apart; each new grain reads `ordemMilho` for its target.
void BossGalinha::passoMilho() {
    if (soltar(kMilho, ordemMilho, objetoMilho, spawnMilho)) entrar(Estado::Aguardando);
}

// Three minions 2 s apart.
void BossGalinha::passoCapanga() {
    if (soltar(kCapangasGalinha, contador, objetoGalinha, spawnGalinha)) entrar(Estado::Aguardando);
}

}  // namespace game
