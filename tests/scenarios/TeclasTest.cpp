// Menus and levels by keyboard and gamepad through scripted keys: the focus moves and
// presses on every kind of screen, Escape backs out of panels and dialogs and pauses a
// level, the gamepad attacks, and the thumb buttons show only while a finger plays.
#include <algorithm>
#include <functional>
#include <sstream>

#include "Cenas.h"

using namespace vztest;

namespace {

// Every call plays in a RunFolder of its own, which lives until the return, so runs in these tests
// share no folder. The arguments come by value because the frame count is appended to them: kTitle
// and kLevel stay as they are for the next case.
RunResult run(std::vector<std::string> args, const std::string& script, int frames) {
    RunFolder folder;
    args.insert(args.end(), {"--frames", std::to_string(frames)});
    return runGame(folder, args, script);
}

/// Key taps two frames apart from frame `from`: "Down Right Return".
std::string taps(int from, const std::string& keys) {
    // From frame 10, "Down Right" becomes "10 tap Down" and "12 tap Right", one line each. The nth
    // key falls on from + 2(n - 1), so five keys from frame 10 end at 18. An empty string gives an
    // empty script.
    std::string script, key;
    std::istringstream words(keys);
    // The step of 2 leaves a frame without a new tap between keys, so what one key opened can take
    // the focus before the next arrives.
    for (int frame = from; words >> key; frame += 2) script += std::to_string(frame) + " tap " + key + "\n";
    return script;
}

// With no --scene the game starts on the title, the scene named TelaInicial in the checks below.
const std::vector<std::string> kTitle = {};
const std::vector<std::string> kLevel = {"--scene", "Est1Fase1"};

}  // namespace

// Each case is a run of 30 frames: calls on frames 3 to 6 bring the screen up, then the keys come
// from frame 10. The longest key list has five taps, the last on frame 18, which leaves time for
// what it opened to settle before the dump.
TEST(Teclas, TheFocusMovesAndPressesOnEveryKindOfScreen) {
    struct Case {
        const char* screen;
        std::vector<std::string> args;
        // The stick cases put their stick lines here too and leave the keys empty, since taps()
        // can write nothing but taps.
        std::string opens;  // calls that bring the screen up
        const char* keys;
        // Empty means the focus is not compared; the cases that expect no focus at all check for
        // null in `did`.
        const char* focus;  // where the focus ends
        // What must hold beyond the focus, or nullptr when the focus says it all.
        std::function<void(const RunResult&)> did;
    };
    // The stick goes back to 0 between two moves, so that each push counts as a new one. The title
    // case by stick ends on the same button as "Down Right", which makes "stick 0 0.9" a Down and
    // "stick 0.8" a Right; the last, small tilt of 0.2 0.1 must not move the focus.
    const Case cases[] = {
        {"title", kTitle, "", "", "Menu/Canvas/Jogar", nullptr},
        {"title", kTitle, "", "Down Right", "Menu/Canvas/PersonagemBotao", nullptr},
        {"title", kTitle, "", "Down Left Down Down", "Menu/Canvas/Privacidade", nullptr},
        {"title", kTitle, "", "Down Left Down Down Up", "Menu/Canvas/OpcoesBotao", nullptr},
        {"title by the stick", kTitle, "10 stick 0 0.9\n12 stick 0\n14 stick 0.8\n16 stick 0.2 0.1\n", "",
         "Menu/Canvas/PersonagemBotao", nullptr},
        {"level select by the stick", kTitle, "3 call MenuGeral.Fases\n10 stick 0.7\n12 stick 0\n14 stick 0.7\n", "",
         "Fases/Canvas/Estadios/Estadio1", nullptr},
        {"title", kTitle, "", "Down Return", "Menu/Canvas/Loja/Soco",
         [](const RunResult& r) { EXPECT_TRUE(active(r, "Loja")) << "the shop opened and took the focus"; }},
        {"shop, fireball owned", {"--set", "fogo=1"}, "3 call MenuGeral.Loja\n", "Right Space", "Menu/Canvas/Loja/Fogo",
         [](const RunResult& r) { EXPECT_EQ(behaviourOf(r, "Menu", "MenuGeral")["selecao"], 1); }},
        {"shop", kTitle, "3 call MenuGeral.Loja\n", "Left Up Down Down Down", "Menu/Canvas/Loja/Voltar", nullptr},
        {"options", kTitle, "3 call MenuGeral.Opcoes\n", "Down GamepadSouth", "Menu/Canvas/OpcoesTela/MusicaBotao",
         [](const RunResult& r) { EXPECT_EQ(behaviourOf(r, "Menu", "MenuGeral")["musicActive"], false); }},
        {"options to the settings panel", kTitle, "3 call MenuGeral.Opcoes\n", "Down Down Return Return",
         "Menu/Canvas/AjustesTela/Musica/Menos", [](const RunResult& r) {
             // The Return on frame 14 opens the panel and the one on 16 already presses the button
             // that got the focus there, so a single step down must show.
             EXPECT_TRUE(active(r, "AjustesTela"));
             EXPECT_EQ(behaviourOf(r, "Ajustes", "Ajustes")["musica"], 9) << "Enter on − lowered the music";
         }},
        {"settings panel by the gamepad", kTitle, "3 call MenuGeral.Opcoes\n4 call Ajustes.Abrir\n",
         "GamepadDown GamepadDown GamepadDown GamepadSouth", "Menu/Canvas/AjustesTela/Lado/Botao",
         [](const RunResult& r) { EXPECT_EQ(behaviourOf(r, "Ajustes", "Ajustes")["canhoto"], true); }},
        {"shop", {"--set", "trofeu=1500"}, "3 call MenuGeral.Loja\n", "Right Right Down Return Return",
         "Menu/Canvas/Loja/VoadoraCard/ComprarVoadora", [](const RunResult& r) {
             // The Return on frame 16 opens the confirmation and the one on 18 answers it. The
             // expected focus, ComprarVoadora, also shows that closing the dialog gives the focus
             // back to the button that opened it.
             EXPECT_EQ(r.dump["settings"]["trofeu"], 1500) << "the confirmation opens on Nao: a second Enter buys nothing";
             EXPECT_FALSE(active(r, "TelaConfirm"));
         }},
        {"confirmation", {"--set", "trofeu=600"}, "3 call MenuGeral.Loja\n4 call MenuGeral.AtaqueFogo\n5 call MenuGeral.Comprando\n",
         "Left", "Menu/Canvas/TelaConfirm/Sim", nullptr},
        {"level select", kTitle, "3 call MenuGeral.Fases\n", "Right Right", "Fases/Canvas/Estadios/Estadio1",
         nullptr},  // the blocked stadiums take no focus
        {"level select", kTitle, "3 call MenuGeral.Fases\n", "GamepadSouth GamepadRight GamepadDown", "Fases/Canvas/Estadio1Painel/Nivel6",
         nullptr},
        {"stadium 1", kTitle, "3 call MenuGeral.Fases\n6 call FasesGeral.Est1\n", "Return", "",
         [](const RunResult& r) { EXPECT_EQ(r.dump["scene"], "Est1Fase1Pre"); }},
        {"pause panel", kLevel, "3 call GameGeral.Pause\n", "Down Down", "GameGeral/Canvas/TelaPause/Menu", nullptr},
        {"pause panel", kLevel, "3 call GameGeral.Pause\n", "Down Return", "",
         [](const RunResult& r) { EXPECT_EQ(r.dump["scene"], "Est1Fase1Pre") << "Reiniciar restarts from the entry scene"; }},
        {"end of the level while the tally counts", kLevel, "3 call GameGeral.FinalDaFase\n", "Right Return", "",
         [](const RunResult& r) {
             EXPECT_EQ(r.dump["scene"], "Est1Fase1") << "no button takes a key before the score is stored";
             EXPECT_TRUE(r.dump["focus"].is_null());
         }},
        {"a level in play", kLevel, "", "Down Return", "", [](const RunResult& r) {
             // If a hidden focus existed, the Return could press a button such as pause; the time
             // scale still at 1 shows that it did not.
             EXPECT_TRUE(r.dump["focus"].is_null()) << "no button of the play screen takes the focus";
             EXPECT_EQ(r.dump["timeScale"], 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + ": " + c.keys);
        // The opening calls go first and end before frame 10, so the script's frames stay in
        // ascending order.
        RunResult r = run(c.args, c.opens + taps(10, c.keys), 30);
        // ASSERT leaves the whole test, so after a run that failed the remaining cases are not
        // played.
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        // The first character of an empty string is its terminating zero, which skips the
        // comparison.
        if (*c.focus) {
            EXPECT_EQ(r.dump["focus"], c.focus);
        }
        // A std::function made from nullptr is empty, and calling it would throw.
        if (c.did) c.did(r);
    }
}

TEST(Teclas, EscapeAndTheEastButtonBackOutOfEachPanelAndDialog) {
    struct Case {
        const char* opens;
        const char* key;
        // Objects that must be inactive and active after the key; an empty list checks nothing.
        std::vector<const char*> hidden, shown;
        const char* scene;
    };
    // One key goes back one step. From the stadium's panel it returns to the stadiums and stays in
    // Fases; from the stadiums it returns to the title. The purchase here is tried without setting
    // a trophy balance and expects TrofeusInsuf closed with the shop still open; the run after the
    // loop has 600 trophies and looks at TelaConfirm instead.
    const Case cases[] = {
        {"3 call MenuGeral.Loja\n", "Escape", {"Loja"}, {}, "TelaInicial"},
        {"3 call MenuGeral.Personagem\n4 call MenuGeral.Mito\n", "GamepadEast", {"PersonagemFundo", "MitoSel"}, {"TorcedorSel"},
         "TelaInicial"},  // Menu puts back the locked legend
        {"3 call MenuGeral.Opcoes\n", "Back", {"OpcoesTela"}, {}, "TelaInicial"},
        {"3 call MenuGeral.Opcoes\n4 call Ajustes.Abrir\n", "Escape", {"AjustesTela"}, {"OpcoesTela"}, "TelaInicial"},
        {"3 call MenuGeral.Creditos\n", "Escape", {"Creditos"}, {}, "TelaInicial"},
        {"3 call MenuGeral.Loja\n4 call MenuGeral.AtaqueFogo\n5 call MenuGeral.Comprando\n", "Escape",
         {"TrofeusInsuf"}, {"Loja"}, "TelaInicial"},
        {"3 call MenuGeral.Fases\n6 call FasesGeral.Est1\n", "Escape", {"Estadio1Painel"}, {"Estadios"}, "Fases"},
        {"3 call MenuGeral.Fases\n", "GamepadEast", {}, {}, "TelaInicial"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.opens) + c.key);
        RunResult r = run(kTitle, std::string(c.opens) + "10 tap " + c.key + "\n", 14);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_EQ(r.dump["scene"], c.scene);
        // A game that quits ends its run early, with a smaller frame number in the dump.
        EXPECT_EQ(r.dump["frame"], 14) << "nothing quit";
        for (const char* name : c.hidden) EXPECT_FALSE(active(r, name)) << name;
        for (const char* name : c.shown) EXPECT_TRUE(active(r, name)) << name;
    }
    // Escape must count as the answer Nao: the dialog goes and the balance stays at 600.
    RunResult bought = run({"--set", "trofeu=600"},
                           "3 call MenuGeral.Loja\n4 call MenuGeral.AtaqueFogo\n5 call MenuGeral.Comprando\n10 tap Escape\n", 14);
    EXPECT_FALSE(active(bought, "TelaConfirm")) << "Nao";
    EXPECT_EQ(bought.dump["settings"]["trofeu"], 600) << "backing out buys nothing";
    for (const char* key : {"Escape", "GamepadEast"}) {
        RunResult ranking = run(kTitle, std::string("3 call MenuGeral.ShowLeaderBoardUI\n10 tap ") + key + "\n", 14);
        // The check is for the key's absence from the dump, not for a value.
        EXPECT_FALSE(ranking.dump.contains("servicesScreen")) << key << " closes the leaderboard screen";
    }
}

TEST(Teclas, EscapePStartAndBackPauseALevelAndResumeIt) {
    for (const char* key : {"Escape", "P", "GamepadStart", "Back"}) {
        SCOPED_TRACE(key);
        std::string script = std::string("20 tap ") + key + "\n";
        // The key falls on frame 20 and the dump is taken at 24, before any second press.
        RunResult paused = run(kLevel, script, 24);
        // This run starts over with the same first tap, so its tap on frame 30 meets the level
        // already paused and must undo it.
        RunResult resumed = run(kLevel, script + "30 tap " + key + "\n", 34);
        ASSERT_EQ(paused.exitCode, 0) << paused.stderrText;
        EXPECT_EQ(paused.dump["timeScale"], 0);
        EXPECT_TRUE(active(paused, "TelaPause"));
        // Stopping time alone is not enough: the music has to be paused with the game and go on
        // with it.
        EXPECT_EQ(object(paused, "Musica")["audio"]["paused"], true) << "as the pause button does";
        EXPECT_EQ(resumed.dump["timeScale"], 1);
        EXPECT_FALSE(active(resumed, "TelaPause"));
        EXPECT_EQ(object(resumed, "Musica")["audio"]["paused"], false);
    }
    RunResult finished = run(kLevel, "3 call GameGeral.FinalDaFase\n20 tap Escape\n", 24);
    EXPECT_FALSE(active(finished, "TelaPause")) << "the end-of-level panel covers the pause button";

    // Space on the pause panel's Voltar resumes without a jump.
    RunResult still = run(kLevel, "", 60);
    // Space on frame 30 presses the focused button, and 30 frames of play follow. Had the same
    // press also reached the player as a jump, his height at frame 60 would differ from that of
    // the run without input.
    RunResult viaSpace = run(kLevel, "20 tap Escape\n30 tap Space\n", 60);
    EXPECT_EQ(viaSpace.dump["timeScale"], 1);
    EXPECT_NEAR(object(viaSpace, "jogador")["position"][1].get<double>(),
                object(still, "jogador")["position"][1].get<double>(), 0.01);
}

TEST(Teclas, TheGamepadsWestButtonPunchesLikeF) {
    RunResult idle = run(kLevel, "", 32);
    // Without this the loop would prove nothing: an attack that was unavailable anyway would also
    // read false at frame 32.
    ASSERT_EQ(behaviourOf(idle, "SocoPosicao", "Soco")["podeSoco"], true);
    for (const char* key : {"F", "GamepadWest"}) {
        SCOPED_TRACE(key);
        // The dump comes two frames after the press, while the cooldown is still running. F is the
        // reference that GamepadWest has to match.
        RunResult r = run(kLevel, std::string("30 tap ") + key + "\n", 32);
        EXPECT_EQ(behaviourOf(r, "SocoPosicao", "Soco")["podeSoco"], false) << "a punch started its cooldown";
    }
}

TEST(Teclas, ThumbButtonsShowOnlyWhileAFingerPlays) {
    struct Case {
        const char* what;
        std::vector<std::string> extra;
        std::string script;
        // Expected value of touchControls at frame 40.
        bool shown;
    };
    // The latest kind of input decides, except with --touch, which keeps the buttons up even after
    // a gamepad press. In "a touch" the Right key pressed on frame 10 is never released, yet the
    // buttons stay up after the finger: a key still held does not hide them, a new press does.
    const Case cases[] = {
        {"keyboard play", {}, "10 down Right\n", false},
        {"a touch", {}, "10 down Right\n20 touch 640 400 down\n21 touch 640 400 up\n", true},
        {"a key after the touch", {}, "20 touch 640 400 down\n21 touch 640 400 up\n30 tap Jump\n", false},
        {"the gamepad after the touch", {}, "20 touch 640 400 down\n21 touch 640 400 up\n30 tap GamepadSouth\n", false},
        {"--touch", {"--touch"}, "10 down Right\n30 tap GamepadSouth\n", true},
        {"a touch screen before any key", {}, "0 touchscreen\n", true},
        {"a touch screen after a key", {}, "0 touchscreen\n30 tap GamepadSouth\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, because the case's extra arguments must not pile up in the shared kLevel.
        std::vector<std::string> args = kLevel;
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        RunResult r = run(args, c.script, 40);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_EQ(r.dump["touchControls"], c.shown);
    }
    // A finger shows the thumbs before its press is routed, so the first tap on the hidden pause button pauses.
    RunResult tapped = run(kLevel, "10 down Right\n20 touch 1224 38 down\n21 touch 1224 38 up\n", 24);
    EXPECT_EQ(tapped.dump["timeScale"], 0);
    EXPECT_TRUE(active(tapped, "TelaPause"));
}

// Leaving the game and wiping the trophy balance ask first, in a dialog that opens on Não;
// a window that loses focus during play comes back paused.
TEST(Teclas, NothingDestructiveHappensByAccident) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string script;
        // Whether the run must end before its last frame.
        bool quits;
        std::vector<std::string> shown;  // the panels and dialogs open at the end
        std::function<void(const RunResult&)> did;
    };
    // The call on frame 3 changes to level select and the one on 6 opens a stadium's panel there.
    // Three Escapes from frame 10 then close the panel, return to the title and, on 14, bring up
    // the question about leaving.
    const std::string fases = "3 call MenuGeral.Fases\n6 call FasesGeral.Est1\n";
    // Escape on 10, Down on 12, 14 and 16, Return on 18. Cases that go on from here add their keys
    // from frame 24, when the question is open.
    const std::string sairDoJogo = "10 tap Escape\n" + taps(12, "Down Down Down Return");  // the pause panel's last button
    // The returned check outlives this call, so it captures the path by value; the pointer stays
    // good because the callers pass string literals.
    auto focusOn = [](const char* path) { return [=](const RunResult& r) { EXPECT_EQ(r.dump["focus"], path); }; };
    auto balance = [](int trofeu) {
        return [=](const RunResult& r) { EXPECT_EQ(r.dump["settings"]["trofeu"], trofeu) << "stored on the way out"; };
    };
    // "Escape Left Escape Escape" runs on frames 10 to 16: open, move to Sim, close, open again.
    // The focus must then be on Nao, so a choice left over from the first time cannot be confirmed
    // by a quick Enter. The purchase case does the same with its second call on frame 20. Its list
    // of open panels is empty although TelaConfirm is up, because the loop below does not look at
    // that dialog; the focus check covers it.
    const Case cases[] = {
        {"Escape on the title", kTitle, taps(10, "Escape"), false, {"TelaSair"}, focusOn("Menu/Canvas/TelaSair/Nao")},
        {"Back on the title", kTitle, taps(10, "Back"), false, {"TelaSair"}, nullptr},
        {"the east button on the title", kTitle, taps(10, "GamepadEast"), false, {"TelaSair"}, nullptr},
        {"a tap on Sair", kTitle, "10 touch 1170 680 down\n11 touch 1170 680 up\n", false, {"TelaSair"}, nullptr},
        {"Escape twice", kTitle, taps(10, "Escape Escape"), false, {}, nullptr},
        {"the question opened again after moving to Sim", kTitle, taps(10, "Escape Left Escape Escape"), false,
         {"TelaSair"}, focusOn("Menu/Canvas/TelaSair/Nao")},
        {"the purchase asked again after moving to Sim", {"--set", "trofeu=700", "--set", "fogo=0"},
         "3 call MenuGeral.Loja\n4 call MenuGeral.AtaqueFogo\n5 call MenuGeral.Comprando\n" + taps(10, "Left Escape") +
             "20 call MenuGeral.Comprando\n",
         false, {}, focusOn("Menu/Canvas/TelaConfirm/Nao")},
        {"Escape then Enter", kTitle, taps(10, "Escape Return"), false, {}, nullptr},
        {"Escape, Sim", kTitle, "3 call MenuGeral.Som\n" + taps(10, "Escape Left Return"), true, {},
         [](const RunResult& r) { EXPECT_EQ(r.dump["settings"]["opcoes"], 2) << "the title stored its options on the way out"; }},
        {"three Escapes from level select", kTitle, fases + taps(10, "Escape Escape Escape"), false, {"TelaSair"},
         [](const RunResult& r) { EXPECT_EQ(r.dump["scene"], "TelaInicial"); }},
        {"Sair do jogo in the pause panel", kLevel, sairDoJogo, false, {"TelaPause", "TelaSair"},
         focusOn("GameGeral/Canvas/TelaSair/Nao")},
        {"Sair do jogo, then Escape", kLevel, sairDoJogo + "24 tap Escape\n", false, {"TelaPause"}, nullptr},
        {"Sair do jogo, Sim", kLevel, sairDoJogo + taps(24, "Left Return"), true, {}, nullptr},
        {"Left Ctrl + R", {"--scene", "Est1Fase1", "--set", "trofeu=950"}, "10 down LeftCtrl\n12 tap R\n", false,
         {"TelaZerar"}, [&](const RunResult& r) {
             // The balance alone would not show that the question came up, since it is also 950
             // when nothing happens; the stopped time and the focus on Nao do.
             EXPECT_EQ(r.dump["timeScale"], 0) << "the question stops the game";
             EXPECT_EQ(r.dump["focus"], "GameGeral/Canvas/TelaZerar/Nao");
             balance(950)(r);
         }},
        {"Left Ctrl + R, Enter", {"--scene", "Est1Fase1", "--set", "trofeu=950"}, "10 down LeftCtrl\n12 tap R\n16 tap Return\n",
         false, {}, [&](const RunResult& r) {
             // Answering Nao has to let the game run again as well as keep the trophies.
             EXPECT_EQ(r.dump["timeScale"], 1);
             balance(950)(r);
         }},
        {"Left Ctrl + R, Sim", {"--scene", "Est1Fase1", "--set", "trofeu=950"}, "10 down LeftCtrl\n12 tap R\n" + taps(16, "Left Return"),
         false, {}, balance(0)},
        {"focus lost in play", kLevel, "20 release\n", false, {"TelaPause"},
         [](const RunResult& r) { EXPECT_EQ(r.dump["timeScale"], 0); }},
        {"focus lost while paused", kLevel, "10 tap Escape\n20 release\n", false, {"TelaPause"},
         [](const RunResult& r) { EXPECT_EQ(r.dump["timeScale"], 0) << "still paused, not resumed"; }},
        {"focus lost behind the end-of-level panel", kLevel, "3 call GameGeral.FinalDaFase\n20 release\n", false, {},
         [](const RunResult& r) { EXPECT_FALSE(active(r, "TelaPause")); }},
    };
    // The last scripted input falls on frame 26 (Left on 24, then Return, in the pause panel's
    // quit case), so a quit has 14 frames in which to show as a run shorter than this.
    constexpr int kFrames = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunResult r = run(c.args, c.script, kFrames);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        if (c.quits)
            EXPECT_LT(r.dump["frame"].get<int>(), kFrames) << "the game quit";
        else
            EXPECT_EQ(r.dump["frame"], kFrames) << "nothing quit";
        for (const char* name : {"TelaSair", "TelaZerar", "TelaPause"}) {
            // A run that quit is not checked for panels, and a name that is not among the scene's
            // objects is passed over, so one list of names serves the title and the levels.
            if (!c.quits && findObject(r.dump["objects"], name)) {
                // A listed name must be active and an unlisted one inactive: {"TelaPause",
                // "TelaSair"} also demands that TelaZerar is closed. Names must not be repeated in
                // a case, as a count of 2 would read as closed.
                EXPECT_EQ(active(r, name), std::count(c.shown.begin(), c.shown.end(), name) == 1) << name;
            }
        }
        // This runs for the cases that quit too, whose dump still holds the settings as they were
        // stored.
        if (c.did) c.did(r);
    }
}
