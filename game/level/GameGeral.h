#pragma once
// The level controller on "GameGeral": loads the saved totals when the level starts, keeps
// the heads-up display (lives, trophies, clock), shows the chosen character, pauses and
// leaves the level, and runs the end-of-level tally that stores the level's best score.
// The trophy balance is saved when the level scene goes away, whatever the way out.
#include <cstdint>
#include <string>

#include "game/common/ContaDaFase.h"
#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class JogadorNaFase;

class GameGeral : public ContaDaFase {
    VZ_BEHAVIOUR(GameGeral)
public:
    vz::Ref<JogadorNaFase> jogador;
    bool finalizar = false;
    int32_t faseDesb = 0;
    int32_t proximaFase = 0;
    int32_t trofeus = 0;
    int32_t trofeusFase = 0;
    int32_t vidas = 0;
    int32_t personagem = 0;
    float tempo = 0;
    std::string minutos;
    std::string segundos;
    vz::Ref<vz::TextLabel> vidaTela;
    vz::Ref<vz::TextLabel> trofeuTela;
    vz::Ref<vz::TextLabel> tempoTela;
    vz::Ref<vz::Object> torcedor;
    vz::Ref<vz::Object> mito;
    int32_t trofeuMax = 0;
    int32_t tempoMax = 0;
    int32_t InimigoMax = 0;
    int32_t inimigosMortos = 0;
    float timerFinal = 0;
    float timerSom = 0;
    int32_t scoreTrofeu = 0;
    int32_t scoreTempo = 0;
    int32_t scoreVida = 0;
    int32_t scoreInimigo = 0;
    int32_t scoreTotal = 0;
    int32_t scoreSobe = 0;
    vz::Ref<vz::Object> telaFinal;
    vz::Ref<vz::Object> telaPause;
    vz::Ref<vz::TextLabel> tempoFinal;
    vz::Ref<vz::TextLabel> vidasFinal;
    vz::Ref<vz::TextLabel> inimigosFinal;
    vz::Ref<vz::TextLabel> trofeusFinal;
    vz::Ref<vz::TextLabel> scoreFinal;
    vz::Ref<vz::TextLabel> maximoFinal;
    int32_t scoreMaximo = 0;
    int32_t opcoes = 0;
    vz::Ref<vz::AudioSource> scoreSom;
    vz::Ref<vz::AudioSource> musica;
    vz::Ref<vz::Object> telaSair;   ///< "Sair do jogo?", opened on Não
    vz::Ref<vz::Object> telaZerar;  ///< "Zerar os troféus?", opened by Left Ctrl + R, on Não

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDisable() override;

    void contarTrofeu(int32_t valor) override;
    void contarDerrota() override;

    /// Stops time, shows the pause panel and pauses the music.
    void Pause();
    /// Restarts time, hides the pause panel, and resumes the music if the sound option allows it.
    void DesPause();
    /// Loads the scene after this one in build order (the next level's entry scene).
    void Continuar();
    /// Loads the scene before this one in build order (this level's entry scene).
    void Reset();
    /// Loads the title scene.
    void MenuPrincipal();
    /// Asks before leaving the game (the pause panel's "Sair do jogo").
    void PerguntarSair();
    /// Closes the quit question, back to the pause panel.
    void NaoSair();
    /// Quits the application.
    void Sair();
    /// Left Ctrl + R asked and the player said yes: the trophy balance becomes 0.
    void ZerarTrofeus();
    /// Closes the balance question without touching the balance.
    void NaoZerar();
    /// Ends the level: records the unlock at once and, except on boss levels, starts the tally.
    void FinalDaFase();

private:
    void atualizarTela();
    void atualizarRelogio();
    void perguntarZerar();
    void fecharPerguntaZerar();
    double segundoEscrito = -1;  ///< the whole second the clock texts last showed
    void rodarPlacar();
    void calcularPlacar();
    void escreverLinhas();
    void tocarTique();
    void revelarLinhas();
    void subirPlacar();
    void guardarResultado();
};

}  // namespace game
