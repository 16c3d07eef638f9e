// The game in English: the settings panel's language row, pressed by every input, and what a
// player then reads in the menus, a level's signs and clock, and the tally; a player who never
// chose a language reads the game as it was written, in Portuguese.
#include <fstream>
#include <functional>
#include <set>

#include "Cenas.h"

using namespace vztest;

namespace {

const char* kOpenSettings = "3 call MenuGeral.Opcoes\n4 call Ajustes.Abrir\n";

/// What the label reads on screen: its text, or the words the language chosen shows instead.
std::string shown(const nlohmann::json& o) { return o["text"].value("shown", o["text"]["text"].get<std::string>()); }
const nlohmann::json& child(const nlohmann::json& o, const std::string& name);
/// A label, or a button's own words.
std::string shown(const RunResult& r, const std::string& name) {
    const nlohmann::json& o = object(r, name);
    return shown(o.contains("text") ? o : child(o, "Texto"));
}

const nlohmann::json& child(const nlohmann::json& o, const std::string& name) {
    const nlohmann::json* found = findObject(o["children"], name);
    EXPECT_NE(found, nullptr) << name;
    static const nlohmann::json none = {{"children", nlohmann::json::array()}, {"text", {{"text", ""}}}};
    return found ? *found : none;
}

void forEachObject(const nlohmann::json& objects, const std::function<void(const nlohmann::json&)>& f) {
    for (const auto& o : objects) {
        f(o);
        forEachObject(o["children"], f);
    }
}

}  // namespace

TEST(Idioma, TheLanguageRowIsPressedByEveryInputAndTurnsTheMenusToEnglishAndBack) {
    struct Case {
        const char* input;
        std::string script;  // after the panel opens
        int stored;
    };
    const Case cases[] = {
        {"mouse", "10 mouse 945 370 down\n11 mouse 945 370 up\n", 1},
        {"finger", "10 touch 945 370 down\n11 touch 945 370 up\n", 1},
        {"keys", "10 tap Down\n12 tap Down\n14 tap Right\n16 tap Return\n", 1},
        {"gamepad", "10 tap GamepadDown\n12 tap GamepadDown\n14 tap GamepadRight\n16 tap GamepadSouth\n", 1},
        {"mouse twice", "10 mouse 945 370 down\n11 mouse 945 370 up\n14 mouse 945 370 down\n15 mouse 945 370 up\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        RunFolder folder;
        RunResult r = runGame(folder, {"--frames", "30"}, kOpenSettings + c.script);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_EQ(r.dump["settings"].value("idioma", -1), c.stored);
        const nlohmann::json& row = child(object(r, "AjustesTela"), "Idioma");
        const bool english = c.stored == 1;
        EXPECT_EQ(shown(child(child(row, "Botao"), "Valor")), english ? "English" : "Português");
        EXPECT_EQ(shown(child(row, "Nome")), english ? "Language" : "Idioma");
        EXPECT_EQ(shown(child(object(r, "AjustesTela"), "Titulo")), english ? "Settings" : "Ajustes");
        EXPECT_EQ(shown(r, "Jogar"), english ? "PLAY" : "JOGAR") << "the title under the panel too";
        EXPECT_EQ(child(object(r, "Jogar"), "Texto")["text"]["text"], "JOGAR") << "the label keeps the content's words";
    }
}

// Kept: the next start is in English, a level's sign follows the device in English, the clock
// and the tally read in English, and the replay plays exactly as it does in Portuguese.
TEST(Idioma, EnglishIsKeptAndTheLevelItsSignsAndTheTallyReadInIt) {
    RunFolder folder;
    RunResult choose = runGame(folder, {"--frames", "20"}, std::string(kOpenSettings) + "10 mouse 945 370 down\n11 mouse 945 370 up\n");
    ASSERT_EQ(choose.exitCode, 0) << choose.stderrText;

    RunResult title = runGame(folder, {"--frames", "5"});
    EXPECT_EQ(shown(title, "Jogar"), "PLAY");
    EXPECT_EQ(shown(title, "Subtitulo"), "a supporter's journey");

    RunResult level = runGame(folder, {"--scene", "Est1Fase1", "--frames", "20"});
    std::set<std::string> signs;
    forEachObject(level.dump["objects"], [&](const nlohmann::json& o) {
        if (o.contains("behaviours") && o["behaviours"].contains("Placa")) signs.insert(shown(o));
    });
    EXPECT_EQ(signs, (std::set<std::string>{"← → or A D to run", "Space, ↑ or W to jump", "F to attack",
                                            "In the water, hold Space to swim"}));
    RunResult pad = runGame(folder, {"--scene", "Est1Fase1", "--frames", "20"}, "5 tap GamepadWest\n");
    signs.clear();
    forEachObject(pad.dump["objects"], [&](const nlohmann::json& o) {
        if (o.contains("behaviours") && o["behaviours"].contains("Placa")) signs.insert(shown(o));
    });
    EXPECT_TRUE(signs.count("X to attack")) << "the gamepad's words, in English";

    RunFolder portuguese;
    const std::vector<std::string> play = {"--scene", "Est1Fase1Pre", "--frames", "4600"};
    RunResult pt = runGame(portuguese, play, replayText("est1fase1.txt"));
    RunResult en = runGame(folder, play, replayText("est1fase1.txt"));
    ASSERT_EQ(en.exitCode, 0) << en.stderrText;
    const auto& g = gameGeral(en);
    EXPECT_EQ(g["scoreTotal"], gameGeral(pt)["scoreTotal"]) << "the same play, whatever the words";
    EXPECT_EQ(g["tempo"], gameGeral(pt)["tempo"]);
    EXPECT_EQ(shown(en, "VidasFinal"), "Lives: " + std::to_string(g["vidas"].get<int>()) + "/3");
    EXPECT_EQ(shown(en, "TrofeusFinal"),
              "Trophies: " + std::to_string(g["trofeusFase"].get<int>()) + "/" + std::to_string(g["trofeuMax"].get<int>()));
    EXPECT_EQ(shown(en, "ScoreFinal"), "Score: " + std::to_string(g["scoreTotal"].get<int>()));
    EXPECT_EQ(shown(en, "MaximoFinal"), "Best score: " + std::to_string(g["scoreTotal"].get<int>()));
    EXPECT_EQ(shown(en, "TempoFinal").rfind("Time: ", 0), 0u) << shown(en, "TempoFinal");
    EXPECT_EQ(object(en, "TempoFinal")["text"]["text"], object(pt, "TempoFinal")["text"]["text"]);
}

// Never chosen, or a value the game never writes: everything reads as written.
TEST(Idioma, WithoutAChoiceOrWithAStrangeOneEveryTextReadsAsWritten) {
    for (const char* set : {"", "idioma=0", "idioma=7", "idioma=-1"}) {
        SCOPED_TRACE(set);
        RunFolder folder;
        std::vector<std::string> args = {"--frames", "5"};
        if (*set) args.insert(args.end(), {"--set", set});
        RunResult r = runGame(folder, args, kOpenSettings);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        int translated = 0;
        forEachObject(r.dump["objects"], [&](const nlohmann::json& o) { translated += o.contains("text") && o["text"].contains("shown"); });
        EXPECT_EQ(translated, 0);
        EXPECT_EQ(r.dump["settings"].count("idioma"), *set ? 1u : 0u) << "drawing reads no key the game did not";
    }
    // A strange value: the next press goes to the first language again rather than past the last.
    RunFolder folder;
    RunResult r = runGame(folder, {"--frames", "20", "--set", "idioma=7"}, std::string(kOpenSettings) + "10 mouse 945 370 down\n11 mouse 945 370 up\n");
    EXPECT_EQ(r.dump["settings"]["idioma"], 0);
}
