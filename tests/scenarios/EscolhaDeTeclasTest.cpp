// The keys panel through scripted calls, keys, the gamepad and the mouse: a row asks for a key,
// the next key pressed becomes the action's (swapped with the action that had it), Escape and
// Cancelar leave it as it was, Padrão restores the defaults; the stored keys play in a level
// while Escape and the gamepad keep their places.
#include <cmath>
#include <map>

#include "Cenas.h"

using namespace vztest;

namespace {

// The stored numbers of the keys these tests give (the input's storing order never changes).
constexpr int kSpace = 8, kF = 9, kJ = 19, kK = 20, kQ = 25, kLeftArrow = 1;

const std::string kPainel = "3 call MenuGeral.Opcoes\n4 call Teclado.Abrir\n";

std::string keyOf(const RunResult& r, const char* row) {
    const nlohmann::json* o = findObject(object(r, "TeclasTela")["children"], row);
    if (!o) return "";
    const nlohmann::json* valor = findObject((*o)["children"], "Valor");
    return valor ? (*valor)["text"]["text"].get<std::string>() : "";
}

}  // namespace

TEST(EscolhaDeTeclas, ARowAsksForAKeyAndTheKeyPressedBecomesTheActionsSwappedNotDoubled) {
    struct Case {
        const char* what;
        std::string script;  // after the panel opens
        std::map<std::string, std::string> shown;  // row: key shown
        std::map<std::string, int> stored;          // settings key: stored number (0: not written)
        bool stillAsking;
    };
    const Case cases[] = {
        {"attack to J", "6 call Teclado.Ataque\n10 tap J\n",
         {{"Ataque", "J"}, {"Pulo", "Espaço"}, {"Esquerda", "Seta esq."}}, {{"teclaAtaque", kJ}, {"teclaPulo", kSpace}}, false},
        {"jump to F swaps with the attack", "6 call Teclado.Pulo\n10 tap F\n", {{"Pulo", "F"}, {"Ataque", "Espaço"}},
         {{"teclaPulo", kF}, {"teclaAtaque", kSpace}}, false},
        {"the left arrow goes to the question, not the focus", "6 call Teclado.Ataque\n10 tap Left\n",
         {{"Ataque", "Seta esq."}, {"Esquerda", "F"}}, {{"teclaAtaque", kLeftArrow}, {"teclaEsquerda", kF}}, false},
        {"Escape cancels, the panel stays", "6 call Teclado.Pulo\n10 tap Escape\n", {{"Pulo", "Espaço"}},
         {{"teclaPulo", 0}}, false},
        {"the gamepad's east button cancels", "6 call Teclado.Pausa\n10 tap GamepadEast\n", {{"Pausa", "P"}},
         {{"teclaPausa", 0}}, false},
        {"Return no action can take: still asking", "6 call Teclado.Pulo\n10 tap Return\n", {{"Pulo", "Espaço"}},
         {{"teclaPulo", 0}}, true},
        {"Cancelar by the mouse", "6 call Teclado.Pulo\n10 mouse 640 450 down\n11 mouse 640 450 up\n12 tap K\n",
         {{"Pulo", "Espaço"}}, {{"teclaPulo", 0}}, false},
        {"Padrão after a swap", "6 call Teclado.Pulo\n10 tap F\n12 call Teclado.Padrao\n",
         {{"Pulo", "Espaço"}, {"Ataque", "F"}}, {{"teclaPulo", kSpace}, {"teclaAtaque", kF}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunFolder folder;
        RunResult r = runGame(folder, {"--frames", "16"}, kPainel + c.script);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_TRUE(active(r, "TeclasTela")) << "the panel stays open";
        EXPECT_EQ(active(r, "Pergunta"), c.stillAsking);
        for (const auto& [row, key] : c.shown) EXPECT_EQ(keyOf(r, row.c_str()), key) << row;
        for (const auto& [name, code] : c.stored) EXPECT_EQ(r.dump["settings"].value(name, 0), code) << name;
    }
}

// Options, then Teclas, then a row, then a key: all by the keyboard; Escape then closes the panel.
TEST(EscolhaDeTeclas, TheKeyboardReachesTheRowsAndEscapeClosesThePanelOnceNothingIsAsked) {
    RunFolder folder;
    std::string script = "3 call MenuGeral.Opcoes\n10 tap Down\n12 tap Down\n14 tap Down\n16 tap Return\n"
                         "20 tap Return\n24 tap K\n";
    RunResult chosen = runGame(folder, {"--frames", "28"}, script);
    ASSERT_EQ(chosen.exitCode, 0) << chosen.stderrText;
    EXPECT_TRUE(active(chosen, "TeclasTela"));
    EXPECT_EQ(keyOf(chosen, "Esquerda"), "K") << "Return on the first row asked, K answered";
    EXPECT_EQ(chosen.dump["settings"].value("teclaEsquerda", 0), kK);

    RunResult closed = runGame(folder, {"--frames", "34"}, script + "30 tap Escape\n");
    EXPECT_FALSE(active(closed, "TeclasTela"));
    EXPECT_TRUE(active(closed, "OpcoesTela"));
}

// The stored keys play in a level; the default key they replaced plays nothing, and Escape,
// the gamepad and the second keys no action took keep working.
TEST(EscolhaDeTeclas, TheStoredKeysPlayInALevel) {
    RunFolder idleFolder;
    RunResult idle = runGame(idleFolder, {"--scene", "Est1Fase1", "--frames", "60"});
    ASSERT_EQ(idle.exitCode, 0) << idle.stderrText;
    const double restY = object(idle, "jogador")["position"][1].get<double>();
    const double restX = object(idle, "jogador")["position"][0].get<double>();
    auto level = [](std::vector<std::string> sets, const std::string& script, int frames) {
        RunFolder folder;
        std::vector<std::string> args = {"--scene", "Est1Fase1", "--frames", std::to_string(frames)};
        for (auto& s : sets) args.insert(args.end(), {"--set", s});
        return runGame(folder, args, script);
    };
    struct Punch {
        const char* key;
        bool punches;
    };
    for (const Punch& p : {Punch{"J", true}, Punch{"F", false}, Punch{"GamepadWest", true}}) {
        SCOPED_TRACE(std::string("attack on J, tap ") + p.key);
        RunResult r = level({"teclaAtaque=" + std::to_string(kJ)}, std::string("30 tap ") + p.key + "\n", 32);
        EXPECT_EQ(behaviourOf(r, "SocoPosicao", "Soco")["podeSoco"], !p.punches);
    }
    struct Jump {
        const char* key;
        bool jumps;
    };
    for (const Jump& j : {Jump{"F", true}, Jump{"Space", false}, Jump{"W", true}, Jump{"GamepadSouth", true}}) {
        SCOPED_TRACE(std::string("jump on F (the attack on Space), tap ") + j.key);
        RunResult r = level({"teclaPulo=" + std::to_string(kF)}, std::string("40 tap ") + j.key + "\n", 60);
        double y = object(r, "jogador")["position"][1].get<double>();
        if (j.jumps) {
            EXPECT_GT(std::abs(y - restY), 0.3) << "in the air 20 frames after the jump";
        } else {
            EXPECT_NEAR(y, restY, 0.01);
        }
    }
    for (auto [key, pauses] : {std::pair{"Q", true}, std::pair{"P", false}, std::pair{"Escape", true}}) {
        SCOPED_TRACE(std::string("pause on Q, tap ") + key);
        RunResult r = level({"teclaPausa=" + std::to_string(kQ)}, std::string("20 tap ") + key + "\n", 24);
        EXPECT_EQ(r.dump["timeScale"], pauses ? 0 : 1);
    }
    for (auto [key, moves] : {std::pair{"J", true}, std::pair{"Left", false}, std::pair{"A", true}}) {
        SCOPED_TRACE(std::string("left on J, hold ") + key);
        RunResult r = level({"teclaEsquerda=" + std::to_string(kJ)},
                            std::string("20 down ") + key + "\n50 up " + key + "\n", 60);
        double x = object(r, "jogador")["position"][0].get<double>();
        if (moves) {
            EXPECT_LT(x, restX - 0.5) << "ran left";
        } else {
            EXPECT_NEAR(x, restX, 0.01);
        }
    }
}
