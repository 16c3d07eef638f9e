#include "game/bosses/BossOrca.h"

#include "game/common/Niveis.h"
#include "game/services/VarzeonServices.h"

namespace game {

namespace {
constexpr int32_t kNivelOrca = nivelDoChefe(2);
constexpr float kFimFraqueza = 4;  // the weak window closes and the drops are let go
constexpr float kFimSoltura = 5;
constexpr float kFimAgua = 8;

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
    if (agua) passoAgua();
    if (capanga) passoCapanga();
    if (pulando) passoPulo();
    if (vida <= 0)
        passoDerrota({VarzeonServices::achievement_bicampeo.c_str(), kNivelOrca}, {&spawnPeixe, &local, &local2});
}

void BossOrca::onTriggerEnter(vz::Collider& other) { receberGolpe(other, vulneravel, vida); }

void BossOrca::Pulando() { pulando = true; }
void BossOrca::SoltandoCapanga() { capanga = true; }
void BossOrca::SoltandoAgua() {
    agua = true;
    vulneravel = true;
}

// The weak window: turned round, the red marker shown for a second and then blinking in
// half-second steps until 4 s; the drops fall during the fifth second; 8 s in all.
void BossOrca::passoAgua() {
    timer += delta();
    if (timer < 0.5f) {
        virarSprite(true);
        dispararAnimacao("Agua");
        mostrar(vermelho, true);
    }
    for (int passo = 0; passo < 6; ++passo) {
        float de = 1 + 0.5f * static_cast<float>(passo);
        if (timer > de && timer < de + 0.5f) mostrar(vermelho, passo % 2 == 1);
    }
    if (timer > kFimFraqueza && timer < kFimSoltura) {
        moverAgua = true;
        virarSprite(false);
        vulneravel = false;
        mostrar(vermelho, false);
    }
    if (timer > kFimSoltura && timer < kFimAgua) moverAgua = false;
    if (timer > kFimAgua) {
        timer = 0;
        agua = false;
        atacar = true;
    }
}

// Three fish 2 s apart.
void BossOrca::passoCapanga() {
    if (soltar(kPeixes, contador, objetoPeixe, spawnPeixe)) capanga = false;
}

// Three jumps, each ending in a wave.
void BossOrca::passoPulo() {
    if (soltar(kPulos, contador, objetoOnda, spawnOnda)) pulando = false;
}

}  // namespace game
