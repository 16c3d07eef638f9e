#pragma once
// The title scene "TelaInicial": Play, the way to level select, the shop that trades
// trophies for the fireball and the flying kick, attack and character choice, the sound
// toggles, credits, leaderboard, privacy policy and quitting. It reads the saved progress
// when the scene starts, keeps every change in memory, and writes it back when the scene
// closes; each start also posts the sum of the stage records to the leaderboard.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Life.h"

namespace vz {
class AudioSource;
class Object;
class TextLabel;
}  // namespace vz

namespace game {

class MenuGeral : public vz::Behaviour {
    VZ_BEHAVIOUR(MenuGeral)
public:
    vz::Ref<vz::TextLabel> trofeusText;
    vz::Ref<vz::Object> loja;
    vz::Ref<vz::Object> basicoSel, fogoSel, voadoraSel;
    vz::Ref<vz::Object> telaConfirm;
    vz::Ref<vz::Object> trofeusInsuf;
    vz::Ref<vz::Object> comprarFogo, cadiadoFogo;
    vz::Ref<vz::Object> comprarVoadora, cadiadoVoadora;
    vz::Ref<vz::Object> personagemFundo;
    vz::Ref<vz::Object> torcedor, mito;
    vz::Ref<vz::Object> mitoCadiado, mitoDescricao;
    vz::Ref<vz::AudioSource> moedas;
    vz::Ref<vz::Object> creditos;
    vz::Ref<vz::Object> opcoesTela;
    vz::Ref<vz::Object> active1, active2;
    vz::Ref<vz::TextLabel> precoFogo, precoVoadora;  ///< the cards' prices; "Comprado" once owned
    vz::Ref<vz::TextLabel> avisoConfirm;             ///< the confirmation's line: the item and its price
    vz::Ref<vz::Object> telaSair;                    ///< "Sair do jogo?", opened on Não

    int32_t trofeus = 0;
    int32_t ataque = 0;
    int32_t fogoDesb = 0, voadoraDesb = 0;
    int32_t personagem = 0;
    int32_t mitoDesb = 0;
    int32_t proximaFase = 0;
    int32_t selecao = 0;
    int32_t selecaoPerson = 0;
    int32_t score = 0;
    bool somActive = false, musicActive = false;
    int32_t opcoes = 0;
    int32_t first = 0;

    void onCreate() override;
    void onFrame() override;
    void onDisable() override;

    /// Play: the intro on the first run, otherwise the next level's entry scene.
    void Jogar();
    /// Opens level select.
    void Fases();
    /// Shows the shop panel.
    void Loja();
    /// Shows the character panel.
    void Personagem();
    /// Shows the options panel.
    void Opcoes();
    /// Shows the credits panel.
    void Creditos();
    /// Back from any panel; a choice that is not owned falls back to the punch or the supporter.
    void Menu();
    /// Selects the punch.
    void AtaqueBasico();
    /// Selects the fireball (owned or not).
    void AtaqueFogo();
    /// Selects the flying kick (owned or not).
    void AtaqueVoadora();
    /// Asks to buy the selected attack: the confirmation, or the not-enough-trophies screen.
    void Comprando();
    /// Confirms the purchase of the selected attack; one already owned is not charged again.
    void Sim();
    /// Closes both shop screens and the quit question.
    void Nao();
    /// Selects the supporter.
    void Torcedor();
    /// Selects the legend (locked or not).
    void Mito();
    /// A card pressed in the shop or the character panel: selects its choice only once it is
    /// owned, so a locked one never takes the mark (its buy button or padlock says why).
    void CartaoFogo();
    void CartaoVoadora();
    void CartaoMito();
    /// Toggles sound effects (stored when the menu closes).
    void Som();
    /// Toggles the music, muting or resuming the menu music at once.
    void Musica();
    /// Shows the online leaderboard.
    void ShowLeaderBoardUI();
    /// Opens the privacy-policy page in the browser.
    void PoliticaPrivacidade();
    /// Asks before leaving the game (the title's Sair, Escape and Back).
    void PerguntarSair();
    /// Quits the application.
    void Sair();

private:
    void lerProgresso();
    void ajustarBotoesDeSom();
    void mostrarCompras();
    void marcarComprado(vz::Ref<vz::TextLabel>& preco);
    void marcarAtaque();
    void marcarPersonagem();
    void publicarRecordes();
    bool ataqueSelecionadoComprado() const;
    int32_t ataqueParaGuardar() const;
    int32_t personagemParaGuardar() const;
    int32_t opcoesDosBotoes() const;
};

}  // namespace game
