// The first stage and the scenes around it, played through the command line: start-up,
// entry scene, running, death on the spikes and the restart, trophies and their
// achievements, the stored balance, pause, hits, water.
#include "Cenas.h"

using namespace vztest;

namespace {
// The dump's scene list still begins with "Inicio" when --scene is given, so in the runs that
// start here the entry scene is scenes[1] and the level it opens is scenes[2].
const std::vector<std::string> kFromEntry = {"--scene", "Est1Fase1Pre"};

// `base` is taken by value, so the shared kFromEntry stays as it is while the copy grows with each
// run's own options.
std::vector<std::string> args(std::vector<std::string> base, std::initializer_list<std::string> more) {
    base.insert(base.end(), more);
    return base;
}
}  // namespace

// No --scene here: the game goes through its own start-up. The script then leaves the title scene
// at frame 5 and comes back to it at 200, with 30 frames left for it to open before the dump is
// taken.
TEST(PrimeiraFase, StartUpOpensTheTitleSceneWithExactlyOneGooglePlay) {
    RunFolder folder;
    RunResult r = runGame(folder, {"--frames", "230", "--set", "first=1"},
                          "5 call MenuGeral.Jogar\n"
                          "200 call GameGeral.MenuPrincipal\n");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    auto names = sceneNames(r);
    // Five is the shortest list that fits the trip: start-up, title, two scenes on the way and the
    // title again. The ones in the middle are not checked by name.
    ASSERT_GE(names.size(), 5u);
    EXPECT_EQ(names[0], "Inicio");
    EXPECT_EQ(names[1], "TelaInicial");
    EXPECT_EQ(r.dump["scenes"][1]["frame"], 1) << "the title scene opens on the first frames";
    EXPECT_EQ(names.back(), "TelaInicial");
    EXPECT_EQ(countObjects(r.dump["objects"], "GooglePlay"), 1) << "one GooglePlay after several scene changes";
    EXPECT_EQ(object(r, "GooglePlay")["audio"]["playing"], true) << "the menu music plays again in the title scene";
}

TEST(PrimeiraFase, TheEntrySceneHandsOverToTheLevelAfterPointNineSeconds) {
    RunFolder folder;
    RunResult r = runGame(folder, args(kFromEntry, {"--frames", "70"}));
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    // The whole list is compared, and as an ASSERT, because the lines below index scenes[1] and
    // scenes[2].
    ASSERT_EQ(sceneNames(r), (std::vector<std::string>{"Inicio", "Est1Fase1Pre", "Est1Fase1"}));
    // Frames are turned into seconds at 60 a second. 0.9 s is 54 frames, and the upper limit
    // allows one more: 54 or 55 frames pass, 53 or 56 fail. The 1e-9 only absorbs the rounding of
    // the division.
    double seconds = (r.dump["scenes"][2]["frame"].get<int>() - r.dump["scenes"][1]["frame"].get<int>()) / 60.0;
    EXPECT_GE(seconds, 0.9);
    EXPECT_LE(seconds, 0.9 + 1.0 / 60 + 1e-9);
}

TEST(PrimeiraFase, HoldingADirectionRunsThatWayAndTurnsThePlayer) {
    RunFolder folder;
    // Both runs get the same input up to frame 100, so the end of the first is where the second
    // turns round. The direction goes down at 60 because the level opens only 54 or 55 frames
    // after the entry scene.
    RunResult left = runGame(folder, args(kFromEntry, {"--frames", "100"}), "60 down Left\n");
    RunResult right = runGame(folder, args(kFromEntry, {"--frames", "160"}), "60 down Left\n100 up Left\n100 down Right\n");
    ASSERT_EQ(left.exitCode, 0) << left.stderrText;
    ASSERT_EQ(right.exitCode, 0) << right.stderrText;
    const auto& l = object(left, "jogador");
    const auto& r = object(right, "jogador");
    EXPECT_LT(l["localScale"][0].get<double>(), 0) << "faces left";
    EXPECT_GT(r["localScale"][0].get<double>(), 0) << "turned back to the right";
    // The second run has 60 frames to the right after the turn, and must end more than 2 units
    // beyond the place where the first one stopped.
    EXPECT_GT(r["position"][0].get<double>(), l["position"][0].get<double>() + 2);
    // The flag reads false while the scale above shows the player facing right. Go by the sign of
    // localScale for the facing, not by the flag's name.
    EXPECT_EQ(jogador(right)["viradoDireita"], false);
}

TEST(PrimeiraFase, TheSpikesKillAndTwoSecondsLaterTheEntrySceneAndTheLevelReload) {
    RunFolder folder;
    const std::string run = "0 down Right\n";  // straight into the first pit
    // With this input the player dies around frame 305, so frame 330 falls between the death and
    // the reload, which comes about 120 frames after it.
    RunResult dying = runGame(folder, args(kFromEntry, {"--frames", "330"}), run);
    ASSERT_EQ(dying.exitCode, 0) << dying.stderrText;
    EXPECT_EQ(object(dying, "jogador")["active"], false) << "the player object is put away";
    EXPECT_LE(jogador(dying)["vida"].get<int>(), 0);
    EXPECT_EQ(jogador(dying)["morreu"], true);
    EXPECT_EQ(findObject(dying.dump["objects"], "Musica"), nullptr) << "the level music goes with the player";
    // Only the top level of the dump is walked, on purpose: a camera still attached to the player
    // would be listed among his children and would not be found here.
    bool cameraDetached = false;
    for (auto& o : dying.dump["objects"]) cameraDetached |= o["name"] == "Main Camera";
    EXPECT_TRUE(cameraDetached) << "the camera stays where the player fell";

    // The reload comes near frame 425 and the level opens again some 54 frames later, near 480. By
    // 560 the second attempt is about 80 frames old, too short to reach the spikes again, which
    // took the first one about 250.
    RunResult again = runGame(folder, args(kFromEntry, {"--frames", "560"}), run);
    ASSERT_EQ(again.exitCode, 0) << again.stderrText;
    auto names = sceneNames(again);
    ASSERT_GE(names.size(), 5u);
    EXPECT_EQ(names[3], "Est1Fase1Pre");
    EXPECT_EQ(names[4], "Est1Fase1");
    int reload = again.dump["scenes"][3]["frame"];
    // 305 is the frame of the death for this exact input, so a change to the run speed or to the
    // stage's start moves it. The 120 frames are 2 s at 60 a second, and a reload from 419 to 431
    // passes.
    EXPECT_NEAR(reload - 305, 120, 6) << "about 2 s after the death";
    EXPECT_EQ(jogador(again)["vida"], 3) << "the level starts over with the starting lives";
}

TEST(PrimeiraFase, ATrophyCountsAtOnceIsGoneByTheEndOfTheFrameAndReportsThreeAchievements) {
    RunFolder folder;
    // The count of placed trophies is taken at frame 60, with the level open and no direction
    // pressed, so that the one picked up later shows as one less.
    RunResult start = runGame(folder, args(kFromEntry, {"--frames", "60"}));
    int placed = countObjects(start.dump["objects"], "Trofeu");
    // Each pass plays the same input from the beginning and stops one frame later than the pass
    // before. The first dump with a trophy counted is therefore taken at the end of the very frame
    // it was touched, which is what lets the checks below speak of that frame.
    for (int frame = 80; frame <= 100; ++frame) {
        RunResult r = runGame(folder, args(kFromEntry, {"--frames", std::to_string(frame)}), "0 down Right\n");
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        if (gameGeral(r)["trofeusFase"] == 0) continue;
        EXPECT_EQ(gameGeral(r)["trofeusFase"], 1);
        EXPECT_EQ(gameGeral(r)["trofeus"], 1);
        EXPECT_EQ(countObjects(r.dump["objects"], "Trofeu"), placed - 1) << "removed in the frame it was touched";
        // The exact size guards the indexes below and also catches a report sent twice. Entries 0
        // to 2 belong to start-up; 3 to 5 are the trophy's, and their order is checked too.
        ASSERT_EQ(r.dump["services"].size(), 6u) << "the three start-up calls and three reports";
        EXPECT_EQ(r.dump["services"][3], (nlohmann::json{{"op", "UnlockAchievement"}, {"id", "CgkI0000000000AQBA"}}));
        EXPECT_EQ(r.dump["services"][4],
                  (nlohmann::json{{"op", "IncrementAchievement"}, {"id", "CgkI0000000000AQAw"}, {"steps", 1}}));
        EXPECT_EQ(r.dump["services"][5],
                  (nlohmann::json{{"op", "IncrementAchievement"}, {"id", "CgkI0000000000AQAg"}, {"steps", 1}}));
        // The first pick-up settles the test. Leaving the loop without returning means that no run
        // up to frame 100 touched a trophy.
        return;
    }
    FAIL() << "the first trophy was never picked up";
}

// Three ways of closing the level must all store the same balance. The trophies picked up in the
// level are added to the stored number, not put in its place.
TEST(PrimeiraFase, TheTrophyBalanceIsStoredWhenTheLevelCloses) {
    struct Case {
        const char* how;
        std::string script;
        int frames;
    };
    // The first two cases close the level at frame 130, with two trophies already picked up, and
    // look 10 frames later. The death case has to wait for the reload near frame 425; at 440 the
    // entry scene is still showing, as the level would open again only near 480.
    const Case cases[] = {
        {"back to the menu", "0 down Right\n130 call GameGeral.MenuPrincipal\n", 140},
        {"restart", "0 down Right\n130 call GameGeral.Reset\n", 140},
        {"death", "0 down Right\n", 440},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps the balance stored by one from reaching the next, so
        // each starts from the 5 given by --set.
        RunFolder folder;
        RunResult r = runGame(folder, args(kFromEntry, {"--frames", std::to_string(c.frames), "--set", "trofeu=5"}), c.script);
        ASSERT_EQ(r.exitCode, 0) << c.how << ": " << r.stderrText;
        EXPECT_NE(sceneNames(r).back(), "Est1Fase1") << c.how << ": the level closed";
        // The number must be exactly 7: adding the same two trophies twice while closing would
        // give 9, and losing them would leave 5.
        EXPECT_EQ(r.dump["settings"]["trofeu"], 7) << c.how << ": 5 stored + 2 picked up";
    }
}

TEST(PrimeiraFase, PauseStopsTheClockAndResumingFollowsTheMusicOption) {
    struct Case {
        int opcoes;
        bool musicAfterResume;
    };
    // Of the four values, the odd ones (1 and 3) keep the music silent after the pause and the
    // even ones (0 and 2) let it play again. All four are run so that the other part of the option
    // is seen to make no difference.
    for (Case c : {Case{0, true}, Case{1, false}, Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE("opcoes " + std::to_string(c.opcoes));
        RunFolder folder;
        const std::string set = "opcoes=" + std::to_string(c.opcoes);
        // The first two runs pause at the same frame and differ only in length: 100 and 160 frames
        // into the pause. Their clocks can be compared for exact equality, since a single frame of
        // running time would already set them apart.
        RunResult paused = runGame(folder, args(kFromEntry, {"--frames", "200", "--set", set}), "100 call GameGeral.Pause\n");
        RunResult later = runGame(folder, args(kFromEntry, {"--frames", "260", "--set", set}), "100 call GameGeral.Pause\n");
        RunResult resumed = runGame(folder, args(kFromEntry, {"--frames", "300", "--set", set}),
                                    "100 call GameGeral.Pause\n260 call GameGeral.DesPause\n");
        EXPECT_EQ(paused.dump["timeScale"], 0);
        EXPECT_EQ(gameGeral(paused)["tempo"], gameGeral(later)["tempo"]) << "the clock stands still";
        EXPECT_EQ(object(paused, "TelaPause")["active"], true);
        EXPECT_EQ(object(paused, "Musica")["audio"]["paused"], true);
        EXPECT_EQ(resumed.dump["timeScale"], 1);
        // The resumed run leaves the pause at frame 260, where the second run ended, and has 40
        // frames for its clock to move past the value it was stopped at.
        EXPECT_GT(gameGeral(resumed)["tempo"].get<double>(), gameGeral(later)["tempo"].get<double>());
        EXPECT_EQ(object(resumed, "TelaPause")["active"], false);
        EXPECT_EQ(object(resumed, "Musica")["audio"]["playing"], c.musicAfterResume);
    }
}

TEST(PrimeiraFase, AHitCostsOneLifeAndTheNextOneAndAHalfSecondsIgnoreHits) {
    RunFolder folder;
    TestContent content(folder);
    // Broken glass at 3 (hit), at 5.5 (reached within 1.5 s: ignored) and at 20 (reached later: hit).
    content.addScene("TesteDano", flatGround(-6, 40, levelObjects(R"(,
        {"template": "Cacos", "position": [3, -3.7]}, {"template": "Cacos", "position": [5.5, -3.7]},
        {"template": "Cacos", "position": [20, -3.7]})")));
    // The same input with three lengths gives three snapshots of one run. At 7 units a second the
    // second glass comes 2.5 units, about 0.36 s, after the first, well inside the 1.5 s; the
    // third comes 17 units, about 2.4 s, after it.
    auto run = [&](int frames) {
        return runGame(folder, {"--content", content.path(), "--scene", "TesteDano", "--frames", std::to_string(frames)},
                       "0 down Right\n");
    };
    RunResult afterFirst = run(50), afterSecond = run(75), afterThird = run(190);
    EXPECT_EQ(jogador(afterFirst)["vida"], 2);
    EXPECT_EQ(jogador(afterFirst)["vulneravel"], false);
    // The positions are checked along with the lives: an unchanged count proves nothing unless the
    // player really reached the glass.
    EXPECT_GT(object(afterSecond, "jogador")["position"][0].get<double>(), 5.5) << "ran through the second";
    EXPECT_EQ(jogador(afterSecond)["vida"], 2) << "ignored while invulnerable";
    EXPECT_GT(object(afterThird, "jogador")["position"][0].get<double>(), 20.0);
    EXPECT_EQ(jogador(afterThird)["vida"], 1);
}

TEST(PrimeiraFase, DeepWaterSwimsAtHalfSpeedFloatsAndCapsTheClimbShallowWaterHalvesTheRun) {
    RunFolder folder;
    TestContent content(folder);
    // The deep water is centred on x 0 and 12 wide, so it covers x -6 to 6 and the player starts
    // inside it. The shallow puddle covers 21 to 29, with dry ground between the two.
    content.addScene("TesteAgua", flatGround(-6, 40, levelObjects(R"(,
        {"template": "Agua", "position": [0, -2], "scale": [12, 14]},
        {"template": "AguaRasa", "position": [25, -3.6], "scale": [8, 0.8]})")));
    auto run = [&](int frames, const std::string& script) {
        return runGame(folder, {"--content", content.path(), "--scene", "TesteAgua", "--frames", std::to_string(frames)},
                       script);
    };
    // At 3.5 a second the player covers at most 3.5 units in 60 frames, so he is still in the deep
    // water, which ends at x 6, when his speed is read.
    RunResult swimming = run(60, "0 down Right\n");
    EXPECT_EQ(jogador(swimming)["naAgua"], true);
    EXPECT_NEAR(object(swimming, "jogador")["body"]["velocity"][0].get<double>(), 3.5, 1e-4) << "half of 7";

    RunResult floating = run(200, "");
    EXPECT_GT(object(floating, "jogador")["position"][1].get<double>(), -3.3) << "buoyancy holds the player up";

    // Holding jump swims up until rising at 5; from then on only buoyancy pushes, which about
    // balances gravity, so the climb levels off instead of speeding up (the water's drag takes
    // it just under 5 now and then, and a stroke tops it up: a few tenths, not a speed-up).
    std::vector<double> climb;
    for (int frames : {40, 60, 70}) {
        RunResult climbing = run(frames, "0 down Jump\n");
        ASSERT_EQ(jogador(climbing)["naAgua"], true);
        climb.push_back(object(climbing, "jogador")["body"]["velocity"][1].get<double>());
    }
    // The speed at frame 60 must already be past 5, otherwise the small gain up to frame 70
    // checked next would not show that the push had stopped.
    EXPECT_GT(climb[1], 5.0);
    EXPECT_LT(climb[2] - climb[1], 0.5) << "no more push once rising at 5 (it would add about 4 over 10 frames)";

    // Roughly 6 units at 3.5 take 103 frames and the 15 dry units at 7 take 129, so the puddle
    // begins near frame 232. The 38 frames left bring the player to about x 23, inside the limits
    // asserted below.
    RunResult shallow = run(270, "0 down Right\n");
    double x = object(shallow, "jogador")["position"][0].get<double>();
    ASSERT_GT(x, 21);
    ASSERT_LT(x, 29) << "still in the puddle";
    EXPECT_EQ(jogador(shallow)["aguaRasa"], true);
    EXPECT_NEAR(object(shallow, "jogador")["body"]["velocity"][0].get<double>(), 3.5, 1e-4);
}

TEST(PrimeiraFase, TheOnScreenButtonsDriveThePlayerAndTheCharacterAnimates) {
    RunFolder folder;
    // The right arrow sits at the bottom left of the canvas, B (jump) at the bottom right.
    const std::string touches = "60 touch 235 635 down\n150 touch 235 635 up\n";
    // Frame 60 is just after the level opens and before a touch has had effect, so this run gives
    // the resting position and animation the other two are measured against.
    RunResult still = runGame(folder, args(kFromEntry, {"--frames", "60"}));
    // The finger goes down at 60 and up only at 150, so it is still on the arrow when the run ends
    // at 120. The jump run lets go after two frames and is looked at in mid-air.
    RunResult running = runGame(folder, args(kFromEntry, {"--frames", "120"}), touches);
    RunResult jumped = runGame(folder, args(kFromEntry, {"--frames", "75"}),
                               "60 touch 1195 635 down\n62 touch 1195 635 up\n");
    ASSERT_EQ(running.exitCode, 0) << running.stderrText;
    EXPECT_GT(object(running, "jogador")["position"][0].get<double>(),
              object(still, "jogador")["position"][0].get<double>() + 3);
    EXPECT_EQ(jogador(running)["andandoMobile"], true);
    EXPECT_EQ(object(running, "torcedor")["animator"]["Correndo"], true);
    EXPECT_EQ(object(still, "torcedor")["animator"]["Correndo"], false);
    EXPECT_GT(object(jumped, "jogador")["position"][1].get<double>(), object(still, "jogador")["position"][1].get<double>() + 1);
    EXPECT_EQ(object(jumped, "torcedor")["animator"]["Pulando"], true);
}

TEST(PrimeiraFase, FloatingIdleInDeepWaterRestsJustUnderTheSurfaceAndBubblesRiseFromThePlayer) {
    RunFolder folder;
    TestContent content(folder);
    // Banks from -6 to 10 and from 30 to 40 with their tops at -4, a pool between them 7 deep,
    // full to the brim. The player walks in and then lets go.
    std::vector<std::string> rows;
    // Eight rows of 46 tiles, listed from the top. The first seven leave x 10 to 30 open and the
    // last is solid, so from the origin at -12 the banks reach -4 and the pool's floor is at -11.
    for (int r = 0; r < 8; ++r) {
        std::string row;
        for (int x = -6; x < 40; ++x) row += (r < 7 && x >= 10 && x < 30) ? '.' : '#';
        rows.push_back(row);
    }
    // The rows are joined into the inside of a JSON array: the first gets just its quotes, the
    // others a comma in front as well.
    std::string tiles;
    for (auto& row : rows) tiles += (tiles.empty() ? "\"" : ", \"") + row + "\"";
    content.addScene("TestePoco", R"({"tiles": {"origin": [-6, -12], "layer": "Ground", "tag": "plataformas",
        "legend": {"#": "art/dirt.png"}, "rows": [)" + tiles + R"(]}, "objects": )" +
        levelObjects(R"(, {"template": "Agua", "position": [20, -7.5], "scale": [20, 7]})") + "}");
    // Right is let go at frame 100. At 7 units a second that is enough to pass the bank's edge at
    // x 10, but not to cross the pool.
    auto run = [&](int frames) {
        return runGame(folder, {"--content", content.path(), "--scene", "TestePoco", "--frames", std::to_string(frames)},
                       "0 down Right\n100 up Right\n");
    };
    RunResult settled = run(600), later = run(900);
    ASSERT_EQ(later.exitCode, 0) << later.stderrText;
    // The position is the middle of the player's box; 0.75, half its height, gives the top of his
    // head.
    double top = object(later, "jogador")["position"][1].get<double>() + 0.75;
    EXPECT_EQ(jogador(later)["naAgua"], true);
    EXPECT_EQ(object(later, "SomAgua")["audio"]["plays"], 1) << "one splash going in, none while floating";
    EXPECT_LT(top, -4.0) << "under the surface";
    EXPECT_GT(top, -5.0) << "just under it";
    EXPECT_NEAR(object(settled, "jogador")["position"][1].get<double>(), top - 0.75, 0.1) << "resting, not bobbing";

    // A steady bubble every 3 s, from the player's chest, rising until it reaches the surface.
    int seen = 0;
    double lastY = 0;
    bool rising = false;
    // Thirty runs, 6 frames apart, look at 180 frames: the whole 3 s between two bubbles, so one
    // must appear wherever in that time it starts.
    for (int frame = 900; frame < 1080; frame += 6) {
        RunResult r = run(frame);
        const nlohmann::json* bolha = findObject(r.dump["objects"], "Bolha");
        if (!bolha) {
            // Zero stands for "no bubble in the last look", so a new bubble low in the water is
            // not compared with the one that has gone. It cannot be mistaken for a height, as
            // bubbles stay below -3.88.
            lastY = 0;
            continue;
        }
        double y = (*bolha)["position"][1].get<double>();
        EXPECT_LT(y, -4.0 + 0.12) << "a bubble is in the water (it leaves once wholly above it)";
        // Once a bubble is seen higher than at the previous look, `rising` stays true; one such
        // pair is enough.
        rising |= lastY != 0 && y > lastY;
        lastY = y;
        ++seen;
    }
    EXPECT_GE(seen, 3) << "bubbles live long enough to be seen";
    EXPECT_TRUE(rising);
}

// The first stage's signs teach running, jumping, attacking and swimming with what is being
// played: the keys, the gamepad's buttons or the thumb buttons, switching with the last used.
TEST(PrimeiraFase, TheSignsShowTheControlsOfTheDeviceBeingPlayed) {
    struct Case {
        const char* what;
        std::string script;
        const char* attack;  // the attack sign
        const char* jump;    // the jump sign
    };
    // An empty script shows what the signs say before a device is used. The finger lands in the
    // middle of the screen, away from the thumb buttons, and Return is not a key the signs name:
    // using the device is what switches them, not playing an action. The last two cases check that
    // the latest device wins.
    const Case cases[] = {
        {"a keyboard", "", "F para atacar", "Espaço, ↑ ou W para pular"},
        {"a touch screen", "0 touchscreen\n", "A para atacar", "B para pular"},
        {"a finger", "10 touch 640 300 down\n11 touch 640 300 up\n", "A para atacar", "B para pular"},
        {"the gamepad", "10 tap GamepadEast\n", "X para atacar", "A para pular"},
        {"the keyboard after the gamepad", "10 tap GamepadEast\n12 tap Return\n", "F para atacar",
         "Espaço, ↑ ou W para pular"},
        {"the gamepad after the thumbs", "0 touchscreen\n10 tap GamepadEast\n", "X para atacar", "A para pular"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunFolder folder;
        RunResult r = runGame(folder, {"--scene", "Est1Fase1", "--frames", "20"}, c.script);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        // A missing sign or board gives "no sign ..." instead of stopping, so the failed
        // comparison names what was not found.
        auto words = [&](const char* sign) {
            const nlohmann::json* o = findObject(r.dump["objects"], sign);
            const nlohmann::json* board = o ? findObject((*o)["children"], "Quadro") : nullptr;
            return board ? (*board)["text"]["text"].get<std::string>() : std::string("no sign ") + sign;
        };
        EXPECT_EQ(words("Placa3"), c.attack);
        EXPECT_EQ(words("Placa2"), c.jump);
        EXPECT_NE(words("Placa1"), words("Placa4"));
    }
}

// Every sign stands on the ground, before the player meets what it teaches.
TEST(PrimeiraFase, TheSignsStandOnTheGroundBeforeWhatTheyTeach) {
    RunFolder folder;
    RunResult r = runGame(folder, {"--scene", "Est1Fase1", "--frames", "2"});
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    // Lower than any place in the stage, so the first sign passes and each later one must stand to
    // the right of the one before.
    double previous = -1e9;
    for (const char* name : {"Placa1", "Placa2", "Placa3", "Placa4"}) {
        SCOPED_TRACE(name);
        const nlohmann::json& sign = object(r, name);
        double x = sign["position"][0], y = sign["position"][1];
        EXPECT_GT(x, previous) << "met in teaching order";
        previous = x;
        EXPECT_NEAR(y, -4, 2.01) << "on the stage's ground, not in a pit";
    }
    EXPECT_LT(object(r, "Placa1")["position"][0].get<double>(), 6) << "the run sign at the start";
    EXPECT_LT(object(r, "Placa4")["position"][0].get<double>(), object(r, "Agua")["position"][0].get<double>())
        << "the swim sign before the pool";
}

// The keyboard's signs name the keys the player has now, in either language: the action's own
// key, then the default's second keys that still play it (a key given to another action is
// left out); a key's name is translated only where it is a word ("Espaço", "Shift esq.").
TEST(PrimeiraFase, TheKeyboardsSignsNameTheKeysThePlayerGaveTheActions) {
    // The stored numbers of keys (the input's storing order never changes).
    constexpr int kUp = 3, kA = 5, kD = 6, kW = 7, kJ = 19, kK = 20, kLeftShift = 43;
    struct Case {
        const char* what;
        std::vector<std::string> keys;  // --set values
        std::vector<std::string> pt, en;  // the run, jump, attack and swim signs
    };
    // The run sign shows how a key is left out. With attack on A, left loses its second key and
    // the sign keeps "← → ou D". With left on D and right on A, each second key now plays the
    // other way, so only "D A" remains. Jump on W names W once and keeps ↑. The swim sign names
    // just the action's own key.
    const Case cases[] = {
        {"the default keys", {},
         {"← → ou A D para correr", "Espaço, ↑ ou W para pular", "F para atacar", "Na água, segure Espaço para nadar"},
         {"← → or A D to run", "Space, ↑ or W to jump", "F to attack", "In the water, hold Space to swim"}},
        {"jump on J", {"teclaPulo=" + std::to_string(kJ)},
         {"← → ou A D para correr", "J, ↑ ou W para pular", "F para atacar", "Na água, segure J para nadar"},
         {"← → or A D to run", "J, ↑ or W to jump", "F to attack", "In the water, hold J to swim"}},
        {"jump on W, its own second key", {"teclaPulo=" + std::to_string(kW)},
         {"← → ou A D para correr", "W ou ↑ para pular", "F para atacar", "Na água, segure W para nadar"},
         {"← → or A D to run", "W or ↑ to jump", "F to attack", "In the water, hold W to swim"}},
        {"jump on the up arrow", {"teclaPulo=" + std::to_string(kUp)},
         {"← → ou A D para correr", "↑ ou W para pular", "F para atacar", "Na água, segure ↑ para nadar"},
         {"← → or A D to run", "↑ or W to jump", "F to attack", "In the water, hold ↑ to swim"}},
        {"jump on Left Shift", {"teclaPulo=" + std::to_string(kLeftShift)},
         {"← → ou A D para correr", "Shift esq., ↑ ou W para pular", "F para atacar", "Na água, segure Shift esq. para nadar"},
         {"← → or A D to run", "Left Shift, ↑ or W to jump", "F to attack", "In the water, hold Left Shift to swim"}},
        {"attack on K", {"teclaAtaque=" + std::to_string(kK)},
         {"← → ou A D para correr", "Espaço, ↑ ou W para pular", "K para atacar", "Na água, segure Espaço para nadar"},
         {"← → or A D to run", "Space, ↑ or W to jump", "K to attack", "In the water, hold Space to swim"}},
        {"attack on A, the left's second key", {"teclaAtaque=" + std::to_string(kA)},
         {"← → ou D para correr", "Espaço, ↑ ou W para pular", "A para atacar", "Na água, segure Espaço para nadar"},
         {"← → or D to run", "Space, ↑ or W to jump", "A to attack", "In the water, hold Space to swim"}},
        {"left on D and right on A", {"teclaEsquerda=" + std::to_string(kD), "teclaDireita=" + std::to_string(kA)},
         {"D A para correr", "Espaço, ↑ ou W para pular", "F para atacar", "Na água, segure Espaço para nadar"},
         {"D A to run", "Space, ↑ or W to jump", "F to attack", "In the water, hold Space to swim"}},
    };
    for (const Case& c : cases)
        for (int english : {0, 1}) {
            SCOPED_TRACE(std::string(c.what) + (english ? ", in English" : ", in Portuguese"));
            RunFolder folder;
            std::vector<std::string> run = {"--scene", "Est1Fase1", "--frames", "3", "--set", "idioma=" + std::to_string(english)};
            // Each key needs a --set of its own in front, since the option takes one name=value at
            // a time.
            for (const std::string& key : c.keys) run.insert(run.end(), {"--set", key});
            RunResult r = runGame(folder, run);
            ASSERT_EQ(r.exitCode, 0) << r.stderrText;
            std::vector<std::string> drawn;
            for (const char* sign : {"Placa1", "Placa2", "Placa3", "Placa4"}) {
                const nlohmann::json* board = findObject(object(r, sign)["children"], "Quadro");
                ASSERT_NE(board, nullptr) << sign;
                const nlohmann::json& text = (*board)["text"];
                // "shown" is taken when the dump has it; otherwise the board's own text stands for
                // what is drawn.
                drawn.push_back(text.value("shown", text["text"].get<std::string>()));
            }
            // The four signs are compared at once, in the order run, jump, attack, swim, which is
            // that of Placa1 to Placa4. The lists in the cases must keep that order.
            EXPECT_EQ(drawn, english ? c.en : c.pt);
        }
}
