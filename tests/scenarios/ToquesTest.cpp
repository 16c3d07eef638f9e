// Taps on the title menu and level select with each panel and dialog open: on its background,
// in the gaps between its buttons and just outside its edges nothing under it may react;
// its own buttons still work.
#include <functional>
#include <map>

#include "Cenas.h"

using namespace vztest;

namespace {

/// Everything a stray tap could change: the scene, the frame reached (a quit ends the run
/// early), the panels shown, the menus' state, the store, pages and services screens.
nlohmann::json signature(const RunResult& r) {
    nlohmann::json s = {{"scene", r.dump["scene"]},
                        {"frame", r.dump["frame"]},
                        {"settings", r.dump["settings"]},
                        {"openedUrls", r.dump["openedUrls"]},
                        {"servicesScreen", r.dump.contains("servicesScreen")},
                        {"menu", behaviourOf(r, "Menu", "MenuGeral")},
                        {"fases", behaviourOf(r, "Fases", "FasesGeral")}};
    for (const char* panel : {"Loja", "OpcoesTela", "PersonagemFundo", "Creditos", "TelaConfirm", "TrofeusInsuf",
                              "Estadios", "Estadio1Painel", "Estadio2Painel", "Estadio3Painel"})
        if (const nlohmann::json* o = findObject(r.dump["objects"], panel)) s["shown"][panel] = (*o)["active"];
    return s;
}

struct Opened {
    const char* name;
    std::vector<std::string> sets;
    std::string script;  // opens the panel or dialog by the menu's own calls
};

const Opened kLoja{"the shop", {"trofeu=1500", "fogo=1"}, "3 call MenuGeral.Loja\n"};
const Opened kOpcoes{"the options", {}, "3 call MenuGeral.Opcoes\n"};
const Opened kPersonagem{"the characters, the legend unlocked", {"mito=1"}, "3 call MenuGeral.Personagem\n"};
const Opened kAjustes{"the settings panel", {}, "3 call MenuGeral.Opcoes\n4 call Ajustes.Abrir\n"};
const Opened kCreditos{"the credits", {}, "3 call MenuGeral.Creditos\n"};
const Opened kConfirma{"the kick's confirmation, fireball owned",
                       {"trofeu=1500", "fogo=1"},
                       "3 call MenuGeral.Loja\n4 call MenuGeral.AtaqueVoadora\n5 call MenuGeral.Comprando\n"};
const Opened kInsuf{"not enough trophies", {}, "3 call MenuGeral.Loja\n4 call MenuGeral.AtaqueFogo\n5 call MenuGeral.Comprando\n"};
const Opened kVisao{"the stadium overview", {"fases=0"}, "3 call MenuGeral.Fases\n"};
const Opened kEstadio1{"stadium 1", {"fases=0"}, "3 call MenuGeral.Fases\n6 call FasesGeral.Est1\n"};

struct Tap {
    const Opened* opened;
    const char* where;
    float x, y;
    /// Checks what the tap did; null means it must do nothing at all.
    std::function<void(const RunResult&)> did;
};

constexpr int kTapFrame = 10, kFrames = 14;

RunResult run(const Opened& o, const std::string& tap) {
    RunFolder folder;
    std::vector<std::string> args = {"--frames", std::to_string(kFrames)};
    for (auto& s : o.sets) args.insert(args.end(), {"--set", s});
    return runGame(folder, args, o.script + tap);
}

}  // namespace

TEST(Toques, NothingUnderAnOpenPanelOrDialogReacts) {
    auto shows = [](const char* panel, bool shown) {
        return [=](const RunResult& r) { EXPECT_EQ(active(r, panel), shown) << panel; };
    };
    auto menuField = [](const char* field, int value) {
        return [=](const RunResult& r) { EXPECT_EQ(behaviourOf(r, "Menu", "MenuGeral")[field], value) << field; };
    };
    const Tap taps[] = {
        // Under the shop lie Jogar, the other title buttons and Sair.
        {&kLoja, "between two cards (Jogar below)", 490, 350, nullptr},
        {&kLoja, "the frame above the cards", 640, 150, nullptr},
        {&kLoja, "just right of the frame (Sair below)", 1150, 690, nullptr},
        {&kLoja, "beside Voltar (Créditos below)", 850, 600, nullptr},
        {&kLoja, "the fireball card", 640, 300, menuField("selecao", 1)},
        {&kLoja, "Voltar", 640, 600, shows("Loja", false)},
        // The options frame has Fases and Privacidade to its left.
        {&kOpcoes, "just left of the frame (Fases below)", 280, 490, nullptr},
        {&kOpcoes, "between Volumes and Voltar (Ranking below)", 640, 558, nullptr},
        {&kOpcoes, "between the toggles", 640, 355, nullptr},
        {&kOpcoes, "the effects toggle", 640, 300, [](const RunResult& r) {
             EXPECT_EQ(behaviourOf(r, "Menu", "MenuGeral")["somActive"], false);
         }},
        // Behind the character panel: Sair, Privacidade, Jogar.
        {&kPersonagem, "just outside the frame (Sair below)", 1170, 690, nullptr},
        {&kPersonagem, "between the cards (Jogar below)", 640, 350, nullptr},
        {&kPersonagem, "the legend's card", 840, 350, menuField("selecaoPerson", 1)},
        // The settings panel lies over the options: its gaps press nothing, its buttons theirs.
        {&kAjustes, "between the two volume rows (the effects toggle below)", 640, 240, nullptr},
        {&kAjustes, "the music's −", 680, 190,
         [](const RunResult& r) { EXPECT_EQ(behaviourOf(r, "Ajustes", "Ajustes")["musica"], 9); }},
        {&kAjustes, "the effects' −", 680, 290, [](const RunResult& r) {
             EXPECT_EQ(behaviourOf(r, "Ajustes", "Ajustes")["efeitos"], 9);
             EXPECT_EQ(behaviourOf(r, "Menu", "MenuGeral")["somActive"], true) << "not the toggle under it";
         }},
        {&kAjustes, "the size", 610, 460, [](const RunResult& r) { EXPECT_EQ(r.dump["settings"]["tamanhoBotoes"], 1); }},
        {&kCreditos, "the credits text (Jogar below)", 640, 340, nullptr},
        {&kCreditos, "Voltar", 640, 590, shows("Creditos", false)},
        // The confirmation lies over the shop: its blank part over the fireball card, its gap over Comprar.
        {&kConfirma, "the dialog's blank part (fireball card below)", 640, 300, nullptr},
        {&kConfirma, "between Sim and Nao (the fireball card below)", 640, 440, nullptr},
        {&kConfirma, "just outside the dialog (the shop's Voltar below)", 640, 600, nullptr},
        {&kConfirma, "Nao", 770, 440, shows("TelaConfirm", false)},
        {&kConfirma, "Sim", 510, 440, [](const RunResult& r) {
             EXPECT_FALSE(active(r, "TelaConfirm"));
             EXPECT_EQ(behaviourOf(r, "Menu", "MenuGeral")["trofeus"], 500);
             EXPECT_EQ(behaviourOf(r, "Menu", "MenuGeral")["voadoraDesb"], 1);
         }},
        {&kInsuf, "the dimmed shop below (its Voltar)", 640, 600, nullptr},
        {&kInsuf, "the dialog's blank part", 640, 250, nullptr},
        {&kInsuf, "OK", 640, 440, [](const RunResult& r) {
             EXPECT_FALSE(active(r, "TrofeusInsuf"));
             EXPECT_TRUE(active(r, "Loja")) << "the shop stays open";
         }},
        // Level select: blocked stadiums, gaps, closed levels, the shown marker on an open level.
        {&kVisao, "the blocked second stadium", 640, 380, nullptr},
        {&kVisao, "between two stadiums", 450, 380, nullptr},
        {&kVisao, "the first stadium", 260, 380, shows("Estadio1Painel", true)},
        {&kVisao, "Menu", 150, 660, [](const RunResult& r) { EXPECT_EQ(r.dump["scene"], "TelaInicial"); }},
        {&kEstadio1, "between two levels", 390, 300, nullptr},
        {&kEstadio1, "a closed level", 515, 300, nullptr},
        {&kEstadio1, "just right of Voltar", 280, 660, nullptr},
        {&kEstadio1, "the open level's marker", 265, 300, [](const RunResult& r) {
             EXPECT_EQ(r.dump["scene"], "Est1Fase1Pre");
         }},
        {&kEstadio1, "Voltar", 150, 660, shows("Estadios", true)},
    };
    std::map<const Opened*, nlohmann::json> untouched;
    for (const Tap& t : taps) {
        SCOPED_TRACE(std::string(t.opened->name) + ": " + t.where);
        if (!untouched.count(t.opened)) {
            RunResult before = run(*t.opened, "");
            ASSERT_EQ(before.exitCode, 0) << before.stderrText;
            untouched[t.opened] = signature(before);
        }
        std::string at = std::to_string(t.x) + " " + std::to_string(t.y);
        RunResult r = run(*t.opened, std::to_string(kTapFrame) + " touch " + at + " down\n" +
                                         std::to_string(kTapFrame + 1) + " touch " + at + " up\n");
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        if (t.did)
            t.did(r);
        else
            EXPECT_EQ(signature(r), untouched[t.opened]);
    }
}

// The thumb buttons sit where the player chose: three sizes, and mirrored for the left hand
// (the arrows under the right thumb, B still by the edge). A finger held at a point shows
// which button is there by what the player does.
TEST(Toques, TheThumbButtonsFollowTheChosenSizeAndSide) {
    struct Case {
        const char* what;
        std::vector<std::string> sets;
        int x, y;
        const char* flag;  // the player's flag the held finger sets, or null for none
    };
    const Case cases[] = {
        {"medium: B at the bottom right", {}, 1195, 635, "puloMobile"},
        {"medium: A beside it", {}, 1045, 635, "ataqueMobile"},
        {"medium: above B is open", {}, 1195, 545, nullptr},
        {"large: B reaches up there", {"tamanhoBotoes=1"}, 1195, 545, "puloMobile"},
        {"small: B's old left edge is open", {"tamanhoBotoes=2"}, 1150, 585, nullptr},
        {"small: B in the corner", {"tamanhoBotoes=2"}, 1211, 651, "puloMobile"},
        {"left-handed: B at the bottom left", {"botoesCanhotos=1"}, 85, 635, "puloMobile"},
        {"left-handed: A beside it", {"botoesCanhotos=1"}, 235, 635, "ataqueMobile"},
        {"left-handed: the right arrow in the corner", {"botoesCanhotos=1"}, 1195, 635, "andandoMobile"},
        {"a size the game never stores reads as medium", {"tamanhoBotoes=7"}, 1195, 545, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunFolder folder;
        std::vector<std::string> args = {"--scene", "Est1Fase1", "--frames", "14"};
        for (auto& s : c.sets) args.insert(args.end(), {"--set", s});
        std::string at = std::to_string(c.x) + " " + std::to_string(c.y);
        RunResult r = runGame(folder, args, "0 touchscreen\n10 touch " + at + " down\n");
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        for (const char* flag : {"puloMobile", "ataqueMobile", "andandoMobile"})
            EXPECT_EQ(jogador(r)[flag], c.flag && std::string(c.flag) == flag) << flag;
    }
}
