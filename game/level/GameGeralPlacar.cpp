// The end of a level: the unlock, and the tally that reveals the panel's lines, counts the
// score up and stores the best score and the trophy balance.
#include "game/common/Chaves.h"
#include "game/common/Efeitos.h"
#include "game/common/JogadorNaFase.h"
#include "game/common/Limite.h"
#include "game/common/Niveis.h"
#include "game/level/GameGeral.h"
#include "game/level/Placar.h"
#include "game/level/Rotulos.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/core/Components.h"
#include "platform/core/Object.h"
#include "platform/settings/SettingsStore.h"

namespace game {

namespace {
constexpr float kTiqueRevelando = 0.5f;
constexpr float kTiqueSubindo = 0.2f;
constexpr float kFimRevelacao = 2.5f;

struct Revelacao {
    vz::Ref<vz::TextLabel> GameGeral::*linha;
    float depoisDe;
};
constexpr Revelacao kRevelacoes[] = {
    {&GameGeral::tempoFinal, 0.5f},
    {&GameGeral::vidasFinal, 1.0f},
    {&GameGeral::inimigosFinal, 1.5f},
    {&GameGeral::trofeusFinal, 2.0f},
};

// Keys and the gamepad reach the panel's buttons only once the result is stored, so a jump
// or an Enter held from play cannot skip the count; a finger reaches them all along.
void focoNosBotoes(vz::Object& painel, bool ligado) {
    if (vz::Button* b = painel.button()) b->focusable = ligado;
    for (size_t i = 0; i < painel.childCount(); ++i) focoNosBotoes(*painel.childAt(i), ligado);
}
}  // namespace

void GameGeral::FinalDaFase() {
    if (!nivelDeChefe(proximaFase)) finalizar = true;
    if (faseDesb < proximaFase) {
        faseDesb = proximaFase;
        engine().settings().setInt(chave::fases, proximaFase);
    }
}

void GameGeral::rodarPlacar() {
    if (musica) musica->pause();
    if (jogador) jogador->congelarParaPlacar();
    calcularPlacar();
    escreverLinhas();
    tocarTique();
    if (telaFinal) {
        focoNosBotoes(*telaFinal, false);
        telaFinal->setActive(true);
    }
    revelarLinhas();
    if (timerFinal <= kFimRevelacao) return;
    mostrar(scoreFinal);
    if (scoreSobe < scoreTotal)
        subirPlacar();
    else
        guardarResultado();
}

// Recomputed every frame of the tally, so it follows the player's lives.
void GameGeral::calcularPlacar() {
    PontosFase pontos = calcularPontos(trofeusFase, vidas, inimigosMortos, tempoMax, tempo);
    scoreTrofeu = pontos.trofeu;
    scoreVida = pontos.vida;
    scoreInimigo = pontos.inimigo;
    scoreTempo = pontos.tempo;
    scoreTotal = pontos.total;
}

void GameGeral::escreverLinhas() {
    escrever(tempoFinal, "Tempo: " + minutos + ":" + segundos);
    escrever(vidasFinal, "Vidas: " + std::to_string(vidas) + "/3");
    escrever(inimigosFinal, "Inimigos: " + std::to_string(inimigosMortos) + "/" + std::to_string(InimigoMax));
    escrever(trofeusFinal, "Troféus: " + std::to_string(trofeusFase) + "/" + std::to_string(trofeuMax));
    escrever(maximoFinal, "Score Máximo: " + std::to_string(scoreMaximo));
}

// The tick clock restarts also when the sound option keeps it silent.
void GameGeral::tocarTique() {
    const float delta = engine().time().delta();
    timerFinal += delta;
    timerSom += delta;
    if (timerSom > kTiqueRevelando && timerFinal < kFimRevelacao) {
        tocarEfeito(opcoes, scoreSom.get());
        timerSom = 0;
    }
}

void GameGeral::revelarLinhas() {
    for (const Revelacao& r : kRevelacoes)
        if (timerFinal > r.depoisDe) mostrar(this->*r.linha);
}

// Climbs once per frame (not per second), so it goes on even while paused; the last step
// may show up to one step above the total for a frame.
void GameGeral::subirPlacar() {
    somarLimitado(scoreSobe, passoContagem(scoreTotal));
    escrever(scoreFinal, "Score: " + std::to_string(scoreSobe));
    if (timerSom > kTiqueSubindo) {
        timerSom = 0;
        tocarEfeito(opcoes, scoreSom.get());
    }
}

void GameGeral::guardarResultado() {
    escrever(scoreFinal, "Score: " + std::to_string(scoreTotal));
    tocarEfeito(opcoes, scoreSom.get());
    if (scoreTotal > scoreMaximo) scoreMaximo = scoreTotal;
    escrever(maximoFinal, "Score Máximo: " + std::to_string(scoreMaximo));
    timerFinal = 0;
    vz::SettingsStore& store = engine().settings();
    if (const char* chaveMaximo = chaveRecorde(proximaFase)) store.setInt(chaveMaximo, scoreMaximo);
    store.setInt(chave::trofeu, trofeus);
    finalizar = false;
    if (telaFinal) focoNosBotoes(*telaFinal, true);
}

}  // namespace game
