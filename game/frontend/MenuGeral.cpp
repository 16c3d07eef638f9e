/*
 * Runs the title scene on a working copy of the saved progress: the scene start loads the store
 * into members, the button operations change those members and the visible marks, and the scene
 * close writes them back. Selection and ownership are kept apart, so an unowned attack or
 * character can be selected. That only owned choices last is enforced when Menu leaves a panel and
 * again when saving. A purchase runs from selecting an attack through Comprando to Sim, which
 * repeats the checks before charging.
 */
#include "game/frontend/MenuGeral.h"

#include <iostream>
#include <string>

#include "game/common/Chaves.h"
#include "game/common/Limite.h"
#include "game/common/Niveis.h"
#include "game/frontend/Tela.h"
#include "game/services/PlayServices.h"
#include "game/services/VarzeonServices.h"
#include "platform/app/ContentLibrary.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Fields.h"
#include "platform/settings/SettingsStore.h"

namespace game {

namespace {

constexpr int32_t kPrecoFogo = 600;
constexpr int32_t kPrecoVoadora = 1000;

/// The price of an attack selection; the punch (and anything else) costs nothing and is never bought.
int32_t precoDoAtaque(int32_t selecao) {
    if (selecao == 1) return kPrecoFogo;
    if (selecao == 2) return kPrecoVoadora;
    return 0;
}

/// What the confirmation asks: "Bola de fogo por 600 troféus".
std::string textoDaCompra(int32_t selecao) {
    // Any selection other than 1 gets the flying kick's name. That is enough because Comprando
    // calls this only after finding a nonzero price, so the selection is 1 or 2.
    const char* nome = selecao == 1 ? "Bola de fogo" : "Voadora";
    return std::string(nome) + " por " + std::to_string(precoDoAtaque(selecao)) + " troféus";
}

constexpr const char* kComprado = "Comprado";

/// The privacy-policy address of this deployment, or "" (said on stderr) when it cannot be used.
std::string enderecoDaPolitica(vz::EngineApi& engine) {
    const char* file = "deployment.json";
    try {
        const nlohmann::json& doc = engine.content().document(file);
        // A document that is not an object yields the end iterator, so it meets the same rejection
        // as a missing key. Since text is also required, reading the string further down cannot
        // fail on its type.
        auto url = doc.is_object() ? doc.find("privacyPolicyUrl") : doc.end();
        if (url == doc.end() || !url->is_string()) {
            std::cerr << "varzeon: " << vz::contentMessage(file, "/privacyPolicyUrl", "expected the page address as text")
                      << "; the privacy page is not opened\n";
            return "";
        }
        std::string address = url->get<std::string>();
        // With start position 0, rfind can match only at the very beginning, so this is a prefix
        // test. It is case-sensitive: a scheme in capitals is refused too.
        if (address.rfind("https://", 0) != 0 && address.rfind("http://", 0) != 0) {
            std::cerr << "varzeon: " << vz::contentMessage(file, "/privacyPolicyUrl", "'" + address + "' is not a web address")
                      << "; the privacy page is not opened\n";
            return "";
        }
        return address;
    } catch (const vz::ContentError& e) {
        std::cerr << "varzeon: " << e.what() << "; the privacy page is not opened\n";
        return "";
    }
}

}  // namespace

// Built on the first call and shared after that. The strings are separate from the C++ names, so
// renaming a member does not rename its entry.
const vz::TypeInfo& MenuGeral::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<MenuGeral>("MenuGeral")
                                         .field("trofeusText", &MenuGeral::trofeusText)
                                         .field("loja", &MenuGeral::loja)
                                         .field("basicoSel", &MenuGeral::basicoSel)
                                         .field("fogoSel", &MenuGeral::fogoSel)
                                         .field("voadoraSel", &MenuGeral::voadoraSel)
                                         .field("telaConfirm", &MenuGeral::telaConfirm)
                                         .field("trofeusInsuf", &MenuGeral::trofeusInsuf)
                                         .field("comprarFogo", &MenuGeral::comprarFogo)
                                         .field("cadiadoFogo", &MenuGeral::cadiadoFogo)
                                         .field("comprarVoadora", &MenuGeral::comprarVoadora)
                                         .field("cadiadoVoadora", &MenuGeral::cadiadoVoadora)
                                         .field("personagemFundo", &MenuGeral::personagemFundo)
                                         .field("torcedor", &MenuGeral::torcedor)
                                         .field("mito", &MenuGeral::mito)
                                         .field("mitoCadiado", &MenuGeral::mitoCadiado)
                                         .field("mitoDescricao", &MenuGeral::mitoDescricao)
                                         .field("moedas", &MenuGeral::moedas)
                                         .field("creditos", &MenuGeral::creditos)
                                         .field("opcoesTela", &MenuGeral::opcoesTela)
                                         .field("active1", &MenuGeral::active1)
                                         .field("active2", &MenuGeral::active2)
                                         .field("precoFogo", &MenuGeral::precoFogo)
                                         .field("precoVoadora", &MenuGeral::precoVoadora)
                                         .field("avisoConfirm", &MenuGeral::avisoConfirm)
                                         .field("telaSair", &MenuGeral::telaSair)
                                         .state("trofeus", &MenuGeral::trofeus)
                                         .state("ataque", &MenuGeral::ataque)
                                         .state("fogoDesb", &MenuGeral::fogoDesb)
                                         .state("voadoraDesb", &MenuGeral::voadoraDesb)
                                         .state("personagem", &MenuGeral::personagem)
                                         .state("mitoDesb", &MenuGeral::mitoDesb)
                                         .field("proximaFase", &MenuGeral::proximaFase)
                                         .state("selecao", &MenuGeral::selecao)
                                         .state("selecaoPerson", &MenuGeral::selecaoPerson)
                                         .field("score", &MenuGeral::score)
                                         .state("somActive", &MenuGeral::somActive)
                                         .state("musicActive", &MenuGeral::musicActive)
                                         .state("opcoes", &MenuGeral::opcoes)
                                         .field("first", &MenuGeral::first)
                                         .operation("Jogar", &MenuGeral::Jogar)
                                         .operation("Fases", &MenuGeral::Fases)
                                         .operation("Loja", &MenuGeral::Loja)
                                         .operation("Personagem", &MenuGeral::Personagem)
                                         .operation("Opcoes", &MenuGeral::Opcoes)
                                         .operation("Creditos", &MenuGeral::Creditos)
                                         .operation("Menu", &MenuGeral::Menu)
                                         .operation("AtaqueBasico", &MenuGeral::AtaqueBasico)
                                         .operation("AtaqueFogo", &MenuGeral::AtaqueFogo)
                                         .operation("AtaqueVoadora", &MenuGeral::AtaqueVoadora)
                                         .operation("Comprando", &MenuGeral::Comprando)
                                         .operation("Sim", &MenuGeral::Sim)
                                         .operation("Nao", &MenuGeral::Nao)
                                         .operation("Torcedor", &MenuGeral::Torcedor)
                                         .operation("Mito", &MenuGeral::Mito)
                                         .operation("CartaoFogo", &MenuGeral::CartaoFogo)
                                         .operation("CartaoVoadora", &MenuGeral::CartaoVoadora)
                                         .operation("CartaoMito", &MenuGeral::CartaoMito)
                                         .operation("PerguntarSair", &MenuGeral::PerguntarSair)
                                         .operation("Som", &MenuGeral::Som)
                                         .operation("Musica", &MenuGeral::Musica)
                                         .operation("ShowLeaderBoardUI", &MenuGeral::ShowLeaderBoardUI)
                                         .operation("PoliticaPrivacidade", &MenuGeral::PoliticaPrivacidade)
                                         .operation("Sair", &MenuGeral::Sair)
                                         .build();
    return info;
}

// ---------------------------------------------------------------- scene start and close

void MenuGeral::onCreate() {
    // Levels leave the menu music paused.
    if (vz::AudioSource* musica = musicaDoMenu(engine())) musica->resume();
    // Has to come before the steps below, which work from the members it fills. The music is
    // resumed above before the sound option is applied, so that ajustarBotoesDeSom can pause it
    // again; the other way round it would play despite the setting.
    lerProgresso();
    ajustarBotoesDeSom();
    mostrarCompras();
    marcarAtaque();
    marcarPersonagem();
    publicarRecordes();
}

void MenuGeral::onFrame() {
    // Rewritten each frame, so a purchase in Sim reaches the balance label without touching it
    // there.
    if (trofeusText) trofeusText->text = std::to_string(trofeus);
}

void MenuGeral::onDisable() {
    // The choices are checked against ownership before they are stored: selecao 2 with voadoraDesb
    // 0 saves ataque as 0. The keys fases and first are not written here; this class only reads
    // the former, and Jogar stores the latter itself.
    ataque = ataqueParaGuardar();
    personagem = personagemParaGuardar();
    vz::SettingsStore& store = engine().settings();
    store.setInt(chave::opcoes, opcoesDosBotoes());
    store.setInt(chave::trofeu, trofeus);
    store.setInt(chave::ataque, ataque);
    store.setInt(chave::fogo, fogoDesb);
    store.setInt(chave::voadora, voadoraDesb);
    store.setInt(chave::personagem, personagem);
    store.setInt(chave::mito, mitoDesb);
}

void MenuGeral::lerProgresso() {
    vz::SettingsStore& store = engine().settings();
    trofeus = store.getInt(chave::trofeu);
    ataque = store.getInt(chave::ataque);
    fogoDesb = store.getInt(chave::fogo);
    voadoraDesb = store.getInt(chave::voadora);
    personagem = store.getInt(chave::personagem);
    mitoDesb = store.getInt(chave::mito);
    proximaFase = store.getInt(chave::fases);
    opcoes = store.getInt(chave::opcoes);
    first = store.getInt(chave::first);
}

// Splits the one stored number into two switches: 0 is both on, 1 effects only, 2 music only.
// opcoesDosBotoes joins them again, so the two methods must change together. A stored 7 reads as
// both off and, if no button is pressed, is saved as 3.
void MenuGeral::ajustarBotoesDeSom() {
    // A value outside 0 to 3 is treated like 3: everything off.
    somActive = opcoes == 0 || opcoes == 1;
    musicActive = opcoes == 0 || opcoes == 2;
    exibir(active1, somActive);
    exibir(active2, musicActive);
    if (!musicActive)
        if (vz::AudioSource* musica = musicaDoMenu(engine())) musica->pause();
}

// Only hides and relabels, so a card not yet bought keeps the look the scene gave it. Sim makes
// the same three changes at the moment of purchase; keep both places in step.
void MenuGeral::mostrarCompras() {
    if (fogoDesb == 1) {
        esconder(comprarFogo);
        esconder(cadiadoFogo);
        marcarComprado(precoFogo);
    }
    if (voadoraDesb == 1) {
        esconder(comprarVoadora);
        esconder(cadiadoVoadora);
        marcarComprado(precoVoadora);
    }
}

void MenuGeral::marcarComprado(vz::Ref<vz::TextLabel>& preco) {
    if (preco) preco->text = kComprado;
}

// Shows one mark and hides none, so it relies on the scene starting with all three hidden. selecao
// is set along with the mark because it later decides both what is bought and what is saved.
void MenuGeral::marcarAtaque() {
    if (ataque == 0) {
        mostrar(basicoSel);
        selecao = 0;
    } else if (ataque == 1) {
        mostrar(fogoSel);
        selecao = 1;
    } else {
        mostrar(voadoraSel);
        selecao = 2;
    }
}

void MenuGeral::marcarPersonagem() {
    if (personagem != 0) {
        mostrar(mito);
        selecaoPerson = 1;
        esconder(mitoCadiado);
        esconder(mitoDescricao);
    } else {
        mostrar(torcedor);
        selecaoPerson = 0;
    }
    // Ownership is separate from the choice: a player who owns the legend but uses the supporter
    // must also find the padlock and description gone.
    if (mitoDesb == 1) {
        esconder(mitoCadiado);
        esconder(mitoDescricao);
    }
}

void MenuGeral::publicarRecordes() {
    // Summed wide and held at the top of the range, so huge records cannot wrap to a negative total.
    int64_t soma = 0;
    vz::SettingsStore& store = engine().settings();
    // Boss levels have a null record key and are skipped, which leaves the 18 stage records. Two
    // records of 2,000,000,000 already make 4,000,000,000, more than the 32-bit score can hold.
    for (const Nivel& n : kTabelaNiveis)
        if (n.chaveRecorde) soma += store.getInt(n.chaveRecorde);
    score = limitar(soma);
    PlayServices::PostScore(score, VarzeonServices::leaderboard_ranking_varzeon);
}

bool MenuGeral::ataqueSelecionadoComprado() const {
    if (selecao == 1) return fogoDesb == 1;
    if (selecao == 2) return voadoraDesb == 1;
    return true;
}

int32_t MenuGeral::ataqueParaGuardar() const {
    if (selecao == 0) return 0;
    if (selecao == 1) return fogoDesb == 1 ? 1 : 0;
    return voadoraDesb == 1 ? 2 : 0;
}

// Covers a scene that closes while the character panel is still open: Menu has not run then, so a
// locked legend may still be selected and is saved as the supporter.
int32_t MenuGeral::personagemParaGuardar() const { return selecaoPerson == 1 && mitoDesb != 0 ? 1 : 0; }

int32_t MenuGeral::opcoesDosBotoes() const {
    if (somActive) return musicActive ? 0 : 1;
    return musicActive ? 2 : 3;
}

// ---------------------------------------------------------------- play and panels

void MenuGeral::Jogar() {
    if (vz::AudioSource* musica = musicaDoMenu(engine())) musica->pause();
    // The first use goes to the intro whatever the progress is. Later uses continue after the last
    // completed level: a stored 7 picks the row at index 7, which is level 8 with entry scene
    // Est2Fase1Pre, and 21 leads back to level 1.
    if (first == 0) {
        first = 1;
        // Stored at once because onDisable does not write this key; without this line the intro
        // would return the next time the menu loads.
        engine().settings().setInt(chave::first, 1);
        engine().loadScene("CutScene");
        return;
    }
    // A progress value the game never writes loads nothing; the music stays paused.
    if (const char* cena = cenaParaContinuar(proximaFase)) engine().loadScene(cena);
}

void MenuGeral::Fases() { engine().loadScene("Fases"); }
void MenuGeral::Loja() { mostrar(loja); }
void MenuGeral::Personagem() { mostrar(personagemFundo); }
void MenuGeral::Opcoes() { mostrar(opcoesTela); }
void MenuGeral::Creditos() { mostrar(creditos); }

// Hides all four panels whichever one is open, so one operation serves them all. The fallbacks go
// through the ordinary selection operations, which move the mark and the selection together:
// selecao 1 with fogoDesb 0 ends on the punch.
void MenuGeral::Menu() {
    esconder(loja);
    if (!ataqueSelecionadoComprado()) AtaqueBasico();
    esconder(personagemFundo);
    if (selecaoPerson == 1 && mitoDesb == 0) Torcedor();
    esconder(opcoesTela);
    esconder(creditos);
}

// ---------------------------------------------------------------- shop and choices

void MenuGeral::AtaqueBasico() {
    mostrar(basicoSel);
    esconder(fogoSel);
    esconder(voadoraSel);
    selecao = 0;
}

// Ownership is not tested here: Comprando prices the current selection, so a locked attack must be
// selectable before it can be bought.
void MenuGeral::AtaqueFogo() {
    mostrar(fogoSel);
    esconder(basicoSel);
    esconder(voadoraSel);
    selecao = 1;
}

void MenuGeral::AtaqueVoadora() {
    mostrar(voadoraSel);
    esconder(basicoSel);
    esconder(fogoSel);
    selecao = 2;
}

void MenuGeral::Comprando() {
    int32_t preco = precoDoAtaque(selecao);
    if (preco == 0) return;
    // A balance equal to the price is enough: 600 trophies open the fireball confirmation, while
    // 599 open the other screen and leave the confirmation text as it was.
    if (trofeus >= preco && avisoConfirm) avisoConfirm->text = textoDaCompra(selecao);
    mostrar(trofeus >= preco ? telaConfirm : trofeusInsuf);
}

void MenuGeral::Sim() {
    esconder(telaConfirm);
    // The selection may have changed while the confirmation was open: charge what is selected
    // now, never for an attack already owned, and never more than the balance holds.
    int32_t preco = precoDoAtaque(selecao);
    if (preco > 0 && ataqueSelecionadoComprado()) return;
    // Together with the ownership return above, this keeps a purchase from taking the balance
    // below zero: 650 trophies buy the fireball and leave 50, and a second Sim stops before the
    // subtraction.
    if (preco > 0 && trofeus < preco) {
        mostrar(trofeusInsuf);
        return;
    }
    if (moedas) moedas->play();
    if (selecao == 2) {
        voadoraDesb = 1;
        trofeus -= kPrecoVoadora;
        esconder(comprarVoadora);
        esconder(cadiadoVoadora);
        marcarComprado(precoVoadora);
    } else if (selecao == 1) {
        fogoDesb = 1;
        trofeus -= kPrecoFogo;
        esconder(comprarFogo);
        esconder(cadiadoFogo);
        marcarComprado(precoFogo);
    }
}

void MenuGeral::Nao() {
    esconder(telaConfirm);
    esconder(trofeusInsuf);
    esconder(telaSair);
}

void MenuGeral::Torcedor() {
    mostrar(torcedor);
    esconder(mito);
    selecaoPerson = 0;
}

// Does not look at mitoDesb; CartaoMito does so before calling. If a locked legend is selected
// directly, Menu puts the supporter back.
void MenuGeral::Mito() {
    esconder(torcedor);
    mostrar(mito);
    selecaoPerson = 1;
}

void MenuGeral::CartaoFogo() {
    if (fogoDesb == 1) AtaqueFogo();
}

void MenuGeral::CartaoVoadora() {
    if (voadoraDesb == 1) AtaqueVoadora();
}

void MenuGeral::CartaoMito() {
    if (mitoDesb == 1) Mito();
}

// ---------------------------------------------------------------- sound, services, leaving

void MenuGeral::Som() {
    somActive = !somActive;
    exibir(active1, somActive);
}

void MenuGeral::Musica() {
    vz::AudioSource* musica = musicaDoMenu(engine());
    if (musicActive) {
        esconder(active2);
        musicActive = false;
        if (musica) musica->setMuted(true);
    } else {
        mostrar(active2);
        musicActive = true;
        if (musica) {
            // The source may be paused rather than muted, because ajustarBotoesDeSom pauses it
            // when the scene starts with music off. Doing both covers either case; unmuting alone
            // would leave a paused source silent.
            musica->resume();
            musica->setMuted(false);
        }
    }
}

void MenuGeral::ShowLeaderBoardUI() { PlayServices::ShowLeaderboard(VarzeonServices::leaderboard_ranking_varzeon); }

void MenuGeral::PoliticaPrivacidade() {
    std::string address = enderecoDaPolitica(engine());
    // An empty address means the problem was already reported on stderr, so the press does nothing
    // more.
    if (!address.empty()) engine().openUrl(address);
}

void MenuGeral::PerguntarSair() { mostrar(telaSair); }

void MenuGeral::Sair() { engine().quit(); }

}  // namespace game
