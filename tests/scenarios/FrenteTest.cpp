// The title menu, the shop, level select and the story scenes through the command line;
// the menu's buttons are pressed with scripted calls.
#include <algorithm>
#include <fstream>
#include <map>

#include "Cenas.h"

using namespace vztest;

namespace {
// Builds the command line for a run that starts without `--scene`, giving each entry of `sets` its
// own `--set` pair, and hands the script to runGame. Script lines begin with the frame they act
// on, so `frames` has to run past the last of them. The save folder lives as long as `folder`: two
// calls with one RunFolder share stored settings, and a test that needs a fresh install needs a
// new RunFolder.
RunResult menu(const RunFolder& folder, const std::string& script, int frames, std::vector<std::string> sets = {}) {
    std::vector<std::string> args = {"--frames", std::to_string(frames)};
    for (auto& s : sets) args.insert(args.end(), {"--set", s});
    return runGame(folder, args, script);
}
}  // namespace

// Two runs share one folder. The first only looks at the menu, so the second still counts as a
// first play and goes through the intro.
TEST(Frente, AFreshInstallMarksTheDefaultsAndTheFirstPlayOpensTheIntroThenLevelOne) {
    RunFolder folder;
    RunResult start = menu(folder, "", 5);
    // This is an ASSERT because everything below reads the dump, and runProgram leaves that null
    // when the game wrote none.
    ASSERT_EQ(start.exitCode, 0) << start.stderrText;
    for (const char* mark : {"Active1", "Active2", "BasicoSel", "TorcedorSel", "CadiadoFogo", "CadiadoVoadora", "MitoCadiado"})
        EXPECT_TRUE(active(start, mark)) << mark;
    for (const char* mark : {"FogoSel", "VoadoraSel", "MitoSel", "Loja", "TelaConfirm"}) EXPECT_FALSE(active(start, mark)) << mark;
    EXPECT_EQ(object(start, "TrofeusText")["text"]["text"], "0");

    // The intro's 57 s are 3420 frames at 60 a second. With the press at frame 5 the level scene
    // loads at about frame 3425, so 3500 frames leave a little room; a longer intro would need a
    // larger count here.
    RunResult play = menu(folder, "5 call MenuGeral.Jogar\n", 3500);
    ASSERT_EQ(play.exitCode, 0) << play.stderrText;
    auto names = sceneNames(play);
    // Guards the indexing below: entries 0 and 1 are the scenes passed through before Play is
    // pressed, 2 is the intro and 3 the first level's opening scene.
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(names[2], "CutScene");
    EXPECT_EQ(names[3], "Est1Fase1Pre");
    // Entry frames are turned into seconds at 60 frames a second. The tolerance of 0.05 s allows
    // three frames either way.
    double seconds = (play.dump["scenes"][3]["frame"].get<int>() - play.dump["scenes"][2]["frame"].get<int>()) / 60.0;
    EXPECT_NEAR(seconds, 57, 0.05);
    EXPECT_EQ(play.dump["settings"]["first"], 1);
}

TEST(Frente, TheShopSellsTheFireballFor600AndTheKickFor1000) {
    struct Case {
        const char* attack;
        const char* select;
        int balance;
        bool buys;
        const char* owned;
        int ataque;
    };
    // Each attack is tried one trophy below its price and at exactly its price, which pins the
    // comparison: 599 must be refused and 600 accepted, leaving 0. The last column is the stored
    // attack, where 0 is the punch, 1 the fireball and 2 the kick.
    const Case cases[] = {
        {"fireball", "AtaqueFogo", 599, false, "fogo", 0},   {"fireball", "AtaqueFogo", 600, true, "fogo", 1},
        {"kick", "AtaqueVoadora", 999, false, "voadora", 0}, {"kick", "AtaqueVoadora", 1000, true, "voadora", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.attack) + " with " + std::to_string(c.balance));
        RunFolder folder;
        // The calls are a frame apart and in the order a player would make them: open the shop,
        // choose the attack, ask to buy. This first run stops before any answer, so it sees the
        // dialog or the shortage notice still on screen.
        std::string s = std::string("5 call MenuGeral.Loja\n6 call MenuGeral.") + c.select + "\n7 call MenuGeral.Comprando\n";
        RunResult asked = menu(folder, s, 9, {"trofeu=" + std::to_string(c.balance)});
        EXPECT_EQ(active(asked, "TelaConfirm"), c.buys);
        EXPECT_EQ(active(asked, "TrofeusInsuf"), !c.buys);
        // The whole sequence runs again with the balance set anew, now with answers. Sim is called
        // even when the balance was too small and no dialog opened, so the 599 and 999 cases also
        // show that Sim alone cannot buy.
        RunResult done = menu(folder, s + "8 call MenuGeral.Sim\n9 call MenuGeral.Nao\n", 11,
                              {"trofeu=" + std::to_string(c.balance)});
        // The name is wrapped in std::string because comparing two `const char*` values would
        // compare addresses, not text.
        int price = std::string(c.attack) == "fireball" ? 600 : 1000;
        EXPECT_EQ(done.dump["settings"]["trofeu"], c.buys ? c.balance - price : c.balance) << "stored when the menu closes";
        EXPECT_EQ(done.dump["settings"][c.owned], c.buys ? 1 : 0);
        EXPECT_EQ(done.dump["settings"]["ataque"], c.ataque) << "an unbought attack is stored as the punch";
        EXPECT_GE(done.dump["settings"]["trofeu"].get<int>(), 0);
    }
}

TEST(Frente, ALockedLegendSelectedAndLeftIsStoredAsTheSupporter) {
    RunFolder folder;
    // The legend is chosen without `mito=1`, then the menu is left for level select. The character
    // is read from the settings after leaving, so this checks what gets stored and not what was
    // highlighted.
    RunResult r = menu(folder, "5 call MenuGeral.Personagem\n6 call MenuGeral.Mito\n7 call MenuGeral.Fases\n", 10);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.dump["scene"], "Fases");
    EXPECT_EQ(r.dump["settings"]["personagem"], 0);
    // The same folder with the legend unlocked: the same choice is now stored as 1. Without this
    // half, a game that stored 0 for everyone would pass.
    RunResult unlocked = menu(folder, "5 call MenuGeral.Mito\n7 call MenuGeral.Fases\n", 10, {"mito=1"});
    EXPECT_EQ(unlocked.dump["settings"]["personagem"], 1);
}

TEST(Frente, TheMusicToggleMutesTheMenuMusicAtOnceAndTheStoredOptionPausesItNextTime) {
    RunFolder folder;
    RunResult toggled = menu(folder, "5 call MenuGeral.Musica\n", 7);
    ASSERT_EQ(toggled.exitCode, 0) << toggled.stderrText;
    // Muted and paused are different states here: the toggle mutes music that is already running,
    // while a start with the option off finds it paused, as the second run checks.
    EXPECT_EQ(object(toggled, "GooglePlay")["audio"]["muted"], true);
    EXPECT_FALSE(active(toggled, "Active2"));
    EXPECT_EQ(toggled.dump["settings"]["opcoes"], 1) << "effects on, music off";
    RunResult next = menu(folder, "", 5);  // same save folder
    EXPECT_EQ(object(next, "GooglePlay")["audio"]["paused"], true);
    EXPECT_TRUE(active(next, "Active1"));
    EXPECT_FALSE(active(next, "Active2"));
}

TEST(Frente, PlayContinuesFromTheStoredProgress) {
    struct Case {
        int fases;
        const char* scene;
    };
    // Progress counts seven stages to a stadium, six levels and a boss, from zero: 6 is the first
    // boss, 7 the second stadium's first level, and 20 = 2 * 7 + 6 the third boss. Past the last
    // boss, 21 starts again at the first level and 22 stays on the title.
    const Case cases[] = {{0, "Est1Fase1Pre"}, {6, "Est1BossPre"},  {7, "Est2Fase1Pre"},
                          {20, "Est3BossPre"}, {21, "Est1Fase1Pre"}, {22, "TelaInicial"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("fases " + std::to_string(c.fases));
        RunFolder folder;
        // `first=1` marks the intro as already seen; on a fresh folder Play would open the intro
        // instead of the stage under test.
        RunResult r = menu(folder, "5 call MenuGeral.Jogar\n", 8, {"first=1", "fases=" + std::to_string(c.fases)});
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_EQ(r.dump["scene"], c.scene);
        // This holds for 22 as well, where no new scene is loaded.
        EXPECT_EQ(object(r, "GooglePlay")["audio"]["paused"], true) << "Play always pauses the menu music";
    }
}

TEST(Frente, TheRecordSumIsPostedEveryTimeTheMenuStarts) {
    RunFolder folder;
    RunResult fresh = menu(folder, "", 3);
    // The exact count matters twice: it makes indexes 0 to 3 valid, and it shows that one menu
    // start makes one post and nothing else.
    ASSERT_EQ(fresh.dump["services"].size(), 4u);
    // The start-up scene starts the client, in this order, before the menu posts anything.
    EXPECT_EQ(fresh.dump["services"][0], (nlohmann::json{{"op", "Initialise"}}));
    // The extra parentheses keep the commas inside the braces from being read by the preprocessor
    // as separate macro arguments.
    EXPECT_EQ(fresh.dump["services"][1], (nlohmann::json{{"op", "Activate"}}));
    EXPECT_EQ(fresh.dump["services"][2], (nlohmann::json{{"op", "SignIn"}}));
    EXPECT_EQ(fresh.dump["services"][3],
              (nlohmann::json{{"op", "PostScore"}, {"score", 0}, {"leaderboard", "CgkI0000000000AQCg"}}));
    // Going to level select and back starts the menu a second time within one run. The three
    // records add up to 100 + 50 + 7 = 157, and they are spread over the level numbers so that a
    // sum stopping early would show.
    RunResult twice = menu(folder, "5 call MenuGeral.Fases\n10 call FasesGeral.Menu2\n", 14,
                           {"score1=100", "score7=50", "score18=7"});
    // Posts are counted apart from the other service calls, since the start-up entries share the
    // list. Each post must carry the full sum, so a second post that added to the first would fail
    // too.
    int posts = 0;
    for (auto& s : twice.dump["services"])
        if (s["op"] == "PostScore") {
            ++posts;
            EXPECT_EQ(s["score"], 157);
        }
    EXPECT_EQ(posts, 2);
}

TEST(Frente, LevelSelectOpensWhatTheProgressAllows) {
    struct Case {
        int fases;
        const char* open;     // an operation that starts a level
        const char* entry;    // the scene it loads
        const char* closed;   // an operation that does nothing (or null)
    };
    // Each row sits at an edge of the progress. At 6 the first boss is open and the next stadium
    // still closed; at 7 that stadium opens but its third level does not. At 20 every stage is
    // open, so there is no closed one to try.
    const Case cases[] = {{0, "Est1Fase1", "Est1Fase1Pre", "Est1Fase2"},
                          {6, "Est1Boss", "Est1BossPre", "Est2Fase1"},
                          {7, "Est2Fase1", "Est2Fase1Pre", "Est2Fase3"},
                          {14, "Est3Fase1", "Est3Fase1Pre", "Est3Fase2"},
                          {20, "Est3Boss", "Est3BossPre", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE("fases " + std::to_string(c.fases));
        RunFolder folder;
        std::string set = "fases=" + std::to_string(c.fases);
        RunResult shown = menu(folder, "5 call MenuGeral.Fases\n", 8, {set});
        ASSERT_EQ(shown.dump["scene"], "Fases");
        int markers = 0;
        // Adding a bool counts one for each active marker. With progress 6, levels 1 to 7 are
        // marked, which is 6 + 1; the expected value is capped at 21 because there are no more
        // levels.
        for (int n = 1; n <= 21; ++n) markers += active(shown, "Cadiado" + std::to_string(n));
        EXPECT_EQ(markers, std::min(21, c.fases + 1));
        EXPECT_EQ(active(shown, "Block1"), c.fases < 7);
        EXPECT_EQ(active(shown, "Block2"), c.fases < 14);

        // The level is pressed at frame 8, three frames after leaving the menu, because the call
        // needs the level-select scene to be loaded. The run above shows that it is by then.
        RunResult opened = menu(folder, std::string("5 call MenuGeral.Fases\n8 call FasesGeral.") + c.open + "\n", 10, {set});
        EXPECT_EQ(opened.dump["scene"], c.entry);
        EXPECT_EQ(object(opened, "GooglePlay")["audio"]["paused"], true);
        // Appending a null `const char*` to a std::string is undefined behaviour, so the row
        // without a closed level has to leave here.
        if (!c.closed) continue;
        RunResult refused = menu(folder, std::string("5 call MenuGeral.Fases\n8 call FasesGeral.") + c.closed + "\n", 10, {set});
        EXPECT_EQ(refused.dump["scene"], "Fases");
        EXPECT_EQ(object(refused, "GooglePlay")["audio"]["playing"], true) << "a closed level leaves the music playing";
    }
}

TEST(Frente, TheCelebrationShowsItsTitleAtOneSecondWithSoundOnlyWhenEffectsAreOn) {
    for (int opcoes = 0; opcoes <= 3; ++opcoes) {
        SCOPED_TRACE("opcoes " + std::to_string(opcoes));
        RunFolder folder;
        std::vector<std::string> args = {"--scene", "Mundial1", "--set", "opcoes=" + std::to_string(opcoes)};
        // The frame count must stay the last argument: the later runs change only `args.back()`
        // and reuse the rest.
        args.insert(args.end(), {"--frames", "60"});
        RunResult early = runGame(folder, args);
        // At 60 frames a second the three runs stop at 1 s, about 1.7 s and about 4.3 s: before
        // the title shows, while it shows, and after the next scene has taken over.
        args.back() = "100";
        RunResult shown = runGame(folder, args);
        args.back() = "260";
        RunResult after = runGame(folder, args);
        EXPECT_FALSE(active(early, "Titulo"));
        EXPECT_TRUE(active(shown, "Titulo"));
        // Options 0 and 1 have effects on, 2 and 3 have them off. Counting plays instead of asking
        // whether the sound is playing also catches one started twice.
        EXPECT_EQ(object(shown, "Festa")["audio"]["plays"], opcoes <= 1 ? 1 : 0);
        EXPECT_EQ(after.dump["scene"], "Est2Fase1Pre") << "the scene after it in build order";
    }
}

TEST(Frente, StorySoundsFollowTheirMarkAndTheSoundOption) {
    struct Case {
        int opcoes;
        bool music;    // opa 1: the story music
        bool effects;  // opa 2: the crowd
    };
    // In this table the option behaves like two switches: 1 turns the music off, 2 turns the
    // effects off, and 3 is both. The four values cover each combination, so swapping the two
    // sounds would fail at 1 and 2.
    for (Case c : {Case{0, true, true}, Case{1, false, true}, Case{2, true, false}, Case{3, false, false}}) {
        SCOPED_TRACE("opcoes " + std::to_string(c.opcoes));
        RunFolder folder;
        RunResult r = runGame(folder, {"--scene", "Final", "--frames", "30", "--set", "opcoes=" + std::to_string(c.opcoes)});
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_EQ(object(r, "MusicaHistoria")["audio"]["enabled"], c.music);
        EXPECT_EQ(object(r, "Torcida")["audio"]["enabled"], c.effects);
    }
}

TEST(Frente, TheClosingStoryReturnsToTheTitleAndSceneryWrapsOnlyAtItsUntaggedEdge) {
    RunFolder folder;
    // 1400 frames are about 23 s, enough for the closing story to end by itself without any input.
    RunResult r = runGame(folder, {"--scene", "Final", "--frames", "1400"});
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.dump["scene"], "TelaInicial");

    // 1000 frames are about 16.7 s, a drift of about 10 units. Without a wrap the first stand
    // would be near -16.5 - 10 = -26.5, so a position above 20 can only come from wrapping.
    RunResult story = runGame(folder, {"--scene", "CutScene", "--frames", "1000"});
    // The stands that started at x = -16.5 drift left at 0.6 a second: past the tagged marker
    // at 0 long ago, they met the untagged left edge after about 15 s and wrapped to the right.
    double x = object(story, "Arquibancada0")["position"][0].get<double>();
    EXPECT_GT(x, 20);
    EXPECT_LT(x, 24.3);
    double middle = object(story, "Arquibancada1")["position"][0].get<double>();
    EXPECT_LT(middle, -5) << "drifted through the tagged marker without wrapping";
}

TEST(Frente, TheCelebratingSupporterHoldsTheCupUpInHisFists) {
    // His fists are the top 0.3 units of his picture; the cup's base, its lowest 0.4 units, sits
    // between them, and the cup is drawn behind him so the fists show on it.
    for (const char* name : {"Mundial1", "Mundial2", "Mundial3"}) {
        SCOPED_TRACE(name);
        // Sizes and drawing order are read from the scene file, while positions come from the
        // run's dump; the checks below combine the two by object name.
        std::ifstream file(std::string(VZ_SOURCE_DIR) + "/content/scenes/" + name + ".json");
        nlohmann::json scene = nlohmann::json::parse(file);
        const nlohmann::json* supporter = nullptr;
        // The pointer refers into `scene`, which therefore has to stay alive and unchanged until
        // the last check that uses it.
        for (auto& o : scene["objects"])
            if (o["name"] == "Torcedor") supporter = &o;
        ASSERT_NE(supporter, nullptr);
        const nlohmann::json& cup = (*supporter)["children"].at(0);
        ASSERT_EQ(cup["name"], "Taca");
        RunFolder folder;
        RunResult r = runGame(folder, {"--scene", name, "--frames", "100"});
        // Positions are taken as picture centres, so half the height is added for the supporter's
        // top edge and subtracted for the cup's bottom edge.
        double top = object(r, "Torcedor")["position"][1].get<double>() + (*supporter)["sprite"]["size"][1].get<double>() / 2;
        double base = object(r, "Taca")["position"][1].get<double>() - cup["sprite"]["size"][1].get<double>() / 2;
        EXPECT_LT(base, top - 0.05) << "the base reaches down into his fists";
        // Together with the line above, this keeps the base between 0.7 and 0.05 units below the
        // supporter's top. With a top at 1.0, the base must lie between 0.3 and 0.95: lower and
        // the cup's base would be under the fists, higher and it would float over them.
        EXPECT_GT(base + 0.4, top - 0.3) << "and no lower than them";
        EXPECT_EQ(object(r, "Taca")["position"][0], object(r, "Torcedor")["position"][0]);
        // A smaller order is drawn first, hence behind.
        EXPECT_LT(cup["sprite"]["order"].get<int>(), (*supporter)["sprite"]["order"].get<int>());
    }
}

TEST(Frente, TheIntroStandsAndGroundJoinWithoutAGapForTheWholeStory) {
    // The camera shows x from -8.9 to 8.9; each row of drifting pieces must cover it all the
    // way through the intro's 57 s (a strip of sky opened after about 45 s).
    std::ifstream file(std::string(VZ_SOURCE_DIR) + "/content/scenes/CutScene.json");
    nlohmann::json scene = nlohmann::json::parse(file);
    // Widths are looked up by name later. A name missing here would read as 0 and make an empty
    // span, which can only widen a gap, never hide one.
    std::map<std::string, double> widths;
    for (auto& o : scene["objects"])
        if (o.contains("sprite") && o["sprite"].contains("size")) widths[o["name"]] = o["sprite"]["size"][0];
    const std::vector<std::vector<std::string>> rows = {{"Arquibancada0", "Arquibancada1", "Arquibancada2"},
                                                        {"Chao0", "Chao1"}};
    // The samples are closer together late in the story, where the pieces have drifted furthest.
    // 2760 frames are 46 s, and 3400 are about 56.7 s, just before the scene ends; a larger number
    // would land in the next scene and trip the check below.
    for (int frames : {900, 1800, 2400, 2760, 3000, 3240, 3400}) {
        RunFolder folder;
        RunResult r = runGame(folder, {"--scene", "CutScene", "--frames", std::to_string(frames)});
        ASSERT_EQ(r.dump["scene"], "CutScene");
        for (auto& row : rows) {
            std::vector<std::pair<double, double>> spans;
            for (auto& name : row) {
                double x = object(r, name)["position"][0].get<double>(), half = widths[name] / 2;
                spans.emplace_back(x - half, x + half);
            }
            // The sweep below looks at each span once, so the spans must be in order of their left
            // edges; otherwise a piece listed too early would be skipped and a false gap reported.
            std::sort(spans.begin(), spans.end());
            // `covered` is how far right the row reaches without a break. Spans of -12 to 0 and -1
            // to 9 carry it from -8.9 to 0 and then to 9, which passes. Were the second to start
            // at 1, it would be skipped and 0 reported as the place of the gap. The max keeps a
            // short piece inside a longer one from pulling the reach back.
            double covered = -8.9;
            for (auto& [left, right] : spans)
                if (left <= covered) covered = std::max(covered, right);
            EXPECT_GE(covered, 8.9) << row.front() << "'s row at frame " << frames << " leaves a gap at x = " << covered;
        }
    }
}

TEST(Frente, TheStoryScenesStandsStandOnTheGroundWithNoBandOfSkyUnderThem) {
    for (const std::string cena : {"CutScene", "Final"}) {
        SCOPED_TRACE(cena);
        std::ifstream file(std::string(VZ_SOURCE_DIR) + "/content/scenes/" + cena + ".json");
        nlohmann::json scene = nlohmann::json::parse(file);
        std::map<std::string, double> heights;
        for (auto& o : scene["objects"])
            if (o.contains("sprite") && o["sprite"].contains("size")) heights[o["name"]] = o["sprite"]["size"][1];
        RunFolder folder;
        // At 600 frames, 10 s in, both stories are still running, which the scene check confirms
        // before positions are compared.
        RunResult r = runGame(folder, {"--scene", cena, "--frames", "600"});
        ASSERT_EQ(r.dump["scene"], cena);
        // Every stand is checked against both ground pieces, because the comparison is of heights
        // alone and does not depend on which piece happens to be underneath.
        for (const std::string chao : {"Chao0", "Chao1"}) {
            double groundTop = object(r, chao)["position"][1].get<double>() + heights[chao] / 2;
            for (const std::string stand : {"Arquibancada0", "Arquibancada1", "Arquibancada2"}) {
                double foot = object(r, stand)["position"][1].get<double>() - heights[stand] / 2;
                EXPECT_LE(foot, groundTop) << stand << " floats over " << chao;
                // The foot may sink at most half the ground's height, that is, to its centre. With
                // ground centred at -4 and 2 high, its top is -3 and the foot must lie between -4
                // and -3.
                EXPECT_GE(foot, groundTop - heights[chao] / 2) << stand << " sinks into " << chao;
            }
        }
    }
}

TEST(Frente, TheRankingButtonShowsTheLeaderboardWithTheRecordSumAndPrivacyOpensTheSetAddress) {
    RunFolder folder;
    RunResult r = menu(folder, "5 call MenuGeral.ShowLeaderBoardUI\n6 call MenuGeral.PoliticaPrivacidade\n", 8,
                       {"score1=300", "score2=45"});
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    ASSERT_TRUE(r.dump.contains("servicesScreen")) << "the in-game leaderboard screen is open";
    EXPECT_EQ(r.dump["servicesScreen"]["title"], "Ranking Varzeon");
    // The lines are searched as serialised text, so the test depends on the sum 300 + 45 = 345
    // being shown and not on how a line is laid out.
    EXPECT_NE(r.dump["servicesScreen"]["lines"].dump().find("345"), std::string::npos) << r.dump["servicesScreen"].dump();
    // The last service entry is checked although the privacy button is pressed afterwards, so that
    // button must add no service call of its own.
    EXPECT_EQ(r.dump["services"].back(), (nlohmann::json{{"op", "ShowLeaderboard"}, {"leaderboard", "CgkI0000000000AQCg"}}));
    EXPECT_EQ(r.dump["openedUrls"], (nlohmann::json{"https://varzeon.example/privacidade"}));

    // A touch is a press and a release on separate frames. It lands while the leaderboard is open
    // over the menu, so the unchanged scene shows that it was not passed on.
    RunResult closed = menu(folder, "5 call MenuGeral.ShowLeaderBoardUI\n7 touch 640 360 down\n8 touch 640 360 up\n", 10);
    EXPECT_FALSE(closed.dump.contains("servicesScreen")) << "a touch closes the screen";
    EXPECT_EQ(closed.dump["scene"], "TelaInicial") << "and presses nothing under it";
}

TEST(Frente, TheShopNeverChargesTwiceForOneAttackAndSaysWhatIsOwned) {
    // Reads the price label inside one card, since each card has its own Preco and a search of the
    // whole tree would return the first. A missing label gives a text of its own, so the
    // comparison fails readably.
    auto preco = [](const RunResult& r, const char* card) {
        const nlohmann::json* label = findObject(object(r, card)["children"], "Preco");
        return label ? (*label)["text"]["text"].get<std::string>() : std::string("(none)");
    };
    // These values are given again to each run that uses them, so the balance goes back to 1500
    // whatever the run before it spent in the shared folder.
    const std::vector<std::string> owned = {"trofeu=1500", "fogo=1"};
    RunFolder folder;
    RunResult start = menu(folder, "", 3, owned);
    EXPECT_EQ(preco(start, "Fogo"), "Comprado");
    EXPECT_EQ(preco(start, "VoadoraCard"), "1000 troféus");

    // Confirming the owned fireball again charges nothing and plays no coins.
    RunResult again = menu(folder, "3 call MenuGeral.Loja\n4 call MenuGeral.AtaqueFogo\n5 call MenuGeral.Comprando\n"
                                   "7 call MenuGeral.Sim\n", 9, owned);
    EXPECT_EQ(object(again, "TelaConfirm")["active"], false);
    EXPECT_EQ(again.dump["settings"]["trofeu"], 1500);
    EXPECT_EQ(object(again, "Moedas")["audio"]["plays"], 0);

    // Taps only: the kick's buy button, the dialog's blank part over the fireball card, Sim, then
    // Sim's place again (the gap between two cards once the dialog is gone).
    const std::string taps = "5 touch 940 462 down\n6 touch 940 462 up\n"
                             "10 touch 640 300 down\n11 touch 640 300 up\n"
                             "15 touch 490 440 down\n16 touch 490 440 up\n"
                             "20 touch 490 440 down\n21 touch 490 440 up\n";
    // The text is cut just before "10 ", which first occurs at the second tap. Only the tap on the
    // buy button remains, and the run ends with the dialog still open so its wording can be read.
    RunResult asked = menu(folder, "3 call MenuGeral.Loja\n" + taps.substr(0, taps.find("10 ")), 8, owned);
    EXPECT_EQ(object(asked, "Aviso")["text"]["text"], "Voadora por 1000 troféus") << "names the item and its price";
    RunResult bought = menu(folder, "3 call MenuGeral.Loja\n" + taps, 24, owned);
    // 1500 - 1000 = 500. A tap that reached through the dialog, or a repeated Sim that charged
    // again, would change this balance, the stored attack or the coin count below.
    EXPECT_EQ(bought.dump["settings"]["trofeu"], 500) << "the kick's 1000 and nothing for the fireball";
    EXPECT_EQ(bought.dump["settings"]["voadora"], 1);
    EXPECT_EQ(bought.dump["settings"]["ataque"], 2);
    EXPECT_EQ(object(bought, "Moedas")["audio"]["plays"], 1);
    EXPECT_EQ(preco(bought, "VoadoraCard"), "Comprado");

    // The kick owned now (kept in the save folder), its confirmation reached again by calls: Sim charges nothing.
    RunResult twice = menu(folder, "3 call MenuGeral.Loja\n4 call MenuGeral.AtaqueVoadora\n5 call MenuGeral.Comprando\n"
                                   "6 call MenuGeral.Sim\n7 call MenuGeral.Comprando\n8 call MenuGeral.Sim\n", 10, owned);
    // `owned` does not set the kick, so this 1 comes from the purchase the previous run left in
    // the save folder.
    EXPECT_EQ(twice.dump["settings"]["voadora"], 1);
    EXPECT_EQ(twice.dump["settings"]["trofeu"], 1500);

    // The fireball is set back to unowned and the balance put above 600; otherwise no purchase
    // would be offered and there would be no notice to read.
    RunResult fireball = menu(folder, "3 call MenuGeral.Loja\n4 call MenuGeral.AtaqueFogo\n5 call MenuGeral.Comprando\n", 7,
                              {"trofeu=700", "fogo=0"});
    EXPECT_EQ(object(fireball, "Aviso")["text"]["text"], "Bola de fogo por 600 troféus");
}

// A locked attack or legend takes no selection mark when its card is pressed, by Enter or by
// a finger: only an owned one does.
TEST(Frente, ALockedCardPressedDoesNotMoveTheSelectionMark) {
    struct Case {
        const char* what;
        std::string set;
        std::string script;
        const char* field;
        int value;
        const char* marked;
        const char* unmarked;
    };
    const std::string loja = "3 call MenuGeral.Loja\n", personagem = "3 call MenuGeral.Personagem\n";
    // Locked and owned rows press the same keys and differ only in the setting, so the outcome
    // depends on ownership alone. From the first card, one Right reaches the fireball and two
    // reach the kick, matching the selection values 1 and 2.
    const Case cases[] = {
        {"the locked fireball by Enter", "fogo=0", loja + "10 tap Right\n12 tap Return\n", "selecao", 0, "BasicoSel", "FogoSel"},
        {"the owned fireball by Enter", "fogo=1", loja + "10 tap Right\n12 tap Return\n", "selecao", 1, "FogoSel", "BasicoSel"},
        {"the locked kick by Enter", "voadora=0", loja + "10 tap Right\n12 tap Right\n14 tap Return\n", "selecao", 0,
         "BasicoSel", "VoadoraSel"},
        {"the owned kick by Enter", "voadora=1", loja + "10 tap Right\n12 tap Right\n14 tap Return\n", "selecao", 2,
         "VoadoraSel", "BasicoSel"},
        {"the locked fireball by a finger", "fogo=0", loja + "10 touch 640 300 down\n11 touch 640 300 up\n", "selecao", 0,
         "BasicoSel", "FogoSel"},
        {"the locked legend by Enter", "mito=0", personagem + "10 tap Right\n12 tap Return\n", "selecaoPerson", 0,
         "TorcedorSel", "MitoSel"},
        {"the unlocked legend by Enter", "mito=1", personagem + "10 tap Right\n12 tap Return\n", "selecaoPerson", 1,
         "MitoSel", "TorcedorSel"},
        {"the locked legend by a finger", "mito=0", personagem + "10 touch 840 350 down\n11 touch 840 350 up\n",
         "selecaoPerson", 0, "TorcedorSel", "MitoSel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunFolder folder;
        RunResult r = menu(folder, c.script, 20, {c.set});
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        // This reads the menu's live field, not the stored setting. A locked choice is stored as
        // the default on leaving anyway, so the settings could not show that the mark had moved.
        EXPECT_EQ(behaviourOf(r, "Menu", "MenuGeral")[c.field], c.value);
        EXPECT_TRUE(active(r, c.marked));
        EXPECT_FALSE(active(r, c.unmarked));
    }
}

// Each open stage shows its best score under its number; a stage never finished shows none,
// and the boss is named the same way whether open or closed.
TEST(Frente, LevelSelectShowsEachOpenStagesBestScore) {
    RunFolder folder;
    // Progress 6 opens levels 1 to 7. Level 2 is open but has no score, which separates "open"
    // from "has a record": its label must exist and be empty.
    RunResult r = menu(folder, "3 call MenuGeral.Fases\n6 call FasesGeral.Est1\n", 10,
                       {"fases=6", "score1=1234", "score3=880", "score6=15"});
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    // The two failure texts differ from each other and from an empty label, so a missing object is
    // never taken for a level without a record.
    auto recorde = [&](int nivel) -> std::string {
        const nlohmann::json* marker = findObject(r.dump["objects"], "Cadiado" + std::to_string(nivel));
        if (!marker) return "no marker";
        const nlohmann::json* label = findObject((*marker)["children"], "Recorde");
        return label ? (*label)["text"]["text"].get<std::string>() : "no label";
    };
    const std::pair<int, const char*> expected[] = {
        {1, "Recorde: 1234"}, {2, ""}, {3, "Recorde: 880"}, {6, "Recorde: 15"}};
    for (auto [nivel, text] : expected) EXPECT_EQ(recorde(nivel), text) << "level " << nivel;
    for (int nivel : {1, 3, 6}) EXPECT_TRUE(active(r, "Cadiado" + std::to_string(nivel)));

    const nlohmann::json* boss = findObject(r.dump["objects"], "Nivel7");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ((*findObject((*boss)["children"], "Marca"))["text"]["text"],
              (*findObject((*boss)["children"], "Numero"))["text"]["text"])
        << "one word for the boss, open or closed";
}

// The ranking screen says how to close it with what is being played: a finger only on a
// touch screen, the keys on a keyboard, the buttons on a gamepad, following the last one used.
TEST(Frente, TheRankingScreensHintMatchesTheDevice) {
    struct Case {
        const char* what;
        std::string before;
        const char* hint;
    };
    // All earlier input falls on frames 0 to 3, before the screen opens at 5. The stick is
    // returned to 0, so the hint must follow the last device used and not one still held. The last
    // two rows change device to show that the later one wins.
    const Case cases[] = {
        {"a keyboard", "", "Enter ou Esc para fechar"},
        {"a touch screen", "0 touchscreen\n", "Toque para fechar"},
        {"a finger", "2 touch 10 10 down\n3 touch 10 10 up\n", "Toque para fechar"},
        {"the gamepad's d-pad", "2 tap GamepadRight\n", "A ou B para fechar"},
        {"the gamepad's stick", "1 stick 0.8\n2 stick 0\n", "A ou B para fechar"},
        {"a key after the gamepad", "1 tap GamepadRight\n2 tap Right\n", "Enter ou Esc para fechar"},
        {"a touch screen, then the gamepad", "0 touchscreen\n2 tap GamepadLeft\n", "A ou B para fechar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunFolder folder;
        RunResult r = menu(folder, c.before + "5 call MenuGeral.ShowLeaderBoardUI\n", 8);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        ASSERT_TRUE(r.dump.contains("servicesScreen"));
        EXPECT_EQ(r.dump["servicesScreen"]["hint"], c.hint);
    }
}

// The volumes panel: each volume steps by 10% between 0 and 100%, is heard at once (the menu
// music), stored under its own key and kept for the next start and the levels; a store
// without the keys plays at full volume, as before.
TEST(Frente, TheVolumesPanelStepsHearsAndKeepsEachVolume) {
    struct Case {
        const char* what;
        std::string calls;
        int music, effects;  // percent
    };
    // Writes one press per frame from frame 6, after the panel has been opened at 4: three steps
    // become frames 6, 7 and 8. Twelve end at frame 17, well inside the 30-frame run.
    auto times = [](int n, const char* op) {
        std::string s;
        for (int i = 0; i < n; ++i) s += std::to_string(6 + i) + " call Ajustes." + op + "\n";
        return s;
    };
    const Case cases[] = {
        {"untouched", "", 100, 100},
        {"music down three steps", times(3, "MusicaMenos"), 70, 100},
        {"effects up at full stays full", times(2, "EfeitosMais"), 100, 100},
        {"effects down past zero stays at zero", times(12, "EfeitosMenos"), 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunFolder folder;
        RunResult r = menu(folder, "3 call MenuGeral.Opcoes\n4 call Ajustes.Abrir\n" + c.calls, 30);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_TRUE(active(r, "AjustesTela"));
        // The panel holds each volume in tenths: 70% is 7. Twelve steps down from 10 must stop at
        // 0, not reach -2.
        EXPECT_EQ(behaviourOf(r, "Ajustes", "Ajustes")["musica"], c.music / 10);
        EXPECT_EQ(behaviourOf(r, "Ajustes", "Ajustes")["efeitos"], c.effects / 10);
        const nlohmann::json* musica = findObject(object(r, "AjustesTela")["children"], "Musica");
        ASSERT_NE(musica, nullptr);
        EXPECT_EQ((*findObject((*musica)["children"], "Valor"))["text"]["text"], std::to_string(c.music) + "%");
        EXPECT_NEAR(object(r, "GooglePlay")["audio"]["effectiveVolume"].get<double>(), 0.7 * c.music / 100, 1e-4)
            << "the menu music is heard at the new volume at once";

        // Kept: the next start plays at it, in the menu and in a level, effects included.
        RunResult next = runGame(folder, {"--scene", "Est1Fase1", "--frames", "10"});
        ASSERT_EQ(next.exitCode, 0) << next.stderrText;
        constexpr double kMusicaDaFase = 0.7;  // the level music's own volume
        EXPECT_NEAR(object(next, "Musica")["audio"]["effectiveVolume"].get<double>(), kMusicaDaFase * c.music / 100, 1e-4);
        // What is stored is the number of steps below full, so silence is 10 and full volume is 0.
        // The default of 0 lets a store that never received the key count as full.
        EXPECT_EQ(next.dump["settings"].value("baixaEfeitos", 0), (100 - c.effects) / 10);
    }
}

// A stored volume out of range (never written by the game) counts as the nearest end.
TEST(Frente, AVolumeStoredOutOfRangeCountsAsTheNearestEnd) {
    // The stored number is steps down from full: 5 gives 50%, -4 is held at 0 steps and heard at
    // 100%, and 99 is held at 10 steps and heard as silence. The in-range value shows that the
    // limits do not flatten everything.
    for (auto [stored, heard] : {std::pair{-4, 100}, std::pair{99, 0}, std::pair{5, 50}}) {
        SCOPED_TRACE(stored);
        RunFolder folder;
        RunResult r = menu(folder, "", 5, {"baixaMusica=" + std::to_string(stored)});
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_NEAR(object(r, "GooglePlay")["audio"]["effectiveVolume"].get<double>(), 0.7 * heard / 100, 1e-4);
    }
}

// The thumb buttons' size cycles medium, large, small and back, the side toggles; both are
// stored at once and shown by name.
TEST(Frente, TheSettingsPanelCyclesTheThumbButtonsSizeAndSide) {
    struct Case {
        int sizePresses, sidePresses;
        int stored;
        const char* size;
        const char* side;
    };
    // Sizes are stored as 0 medium, 1 large and 2 small, so three presses come back to 0. The side
    // is on after an odd number of presses, and the last row returns both to their starting
    // values.
    for (const Case& c : {Case{0, 0, 0, "Médio", "Não"}, Case{1, 0, 1, "Grande", "Não"}, Case{2, 1, 2, "Pequeno", "Sim"},
                          Case{3, 2, 0, "Médio", "Não"}}) {
        SCOPED_TRACE(c.size);
        std::string script = "3 call MenuGeral.Opcoes\n4 call Ajustes.Abrir\n";
        // One counter serves both loops, so each press has a frame to itself: two size presses and
        // one side press fall on frames 6, 7 and 8.
        int frame = 6;
        for (int i = 0; i < c.sizePresses; ++i) script += std::to_string(frame++) + " call Ajustes.TamanhoBotoes\n";
        for (int i = 0; i < c.sidePresses; ++i) script += std::to_string(frame++) + " call Ajustes.Canhoto\n";
        RunFolder folder;
        RunResult r = menu(folder, script, 20);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        // The default of 0 covers the row with no presses, where the key may never have been
        // written.
        EXPECT_EQ(r.dump["settings"].value("tamanhoBotoes", 0), c.stored);
        EXPECT_EQ(r.dump["settings"].value("botoesCanhotos", 0), c.sidePresses % 2);
        // Looks for Valor inside the named row because each row of the panel has a label of that
        // name. A missing row gives an empty text, which matches none of the expected names.
        auto value = [&](const char* row) {
            const nlohmann::json* o = findObject(object(r, "AjustesTela")["children"], row);
            return o ? (*findObject((*o)["children"], "Valor"))["text"]["text"].get<std::string>() : "";
        };
        EXPECT_EQ(value("Tamanho"), c.size);
        EXPECT_EQ(value("Lado"), c.side);
    }
}
