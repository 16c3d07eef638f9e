// The boss fights won by replays kept with the tests, each played from its arena's entry
// scene: progress raised (never lowered), the stadium's achievement asked for through the
// whole defeat sequence, four explosions, and the celebration scene that follows.
#include <fstream>
#include <functional>
#include <sstream>

#include "Cenas.h"

using namespace vztest;

namespace {

// Counts requests, not successes: a boss asks again in each frame of its defeat, so checkFight()
// can turn the count into seconds.
int unlocks(const RunResult& r, const std::string& id) {
    int n = 0;
    for (auto& s : r.dump["services"]) n += s["op"] == "UnlockAchievement" && s["id"] == id;
    return n;
}

// Gives the frame of the first entry with that name, or -1 if the scene was never entered; callers
// first assert that the run reached it, as they calculate with the result.
int sceneFrame(const RunResult& r, const std::string& name) {
    for (auto& s : r.dump["scenes"])
        if (s["name"] == name) return s["frame"];
    return -1;
}

struct Fight {
    const char* entry;
    const char* arena;
    const char* replay;
    const char* boss;       ///< object name
    const char* behaviour;  ///< its behaviour type
    const char* lives;      ///< its lives field
    const char* achievement;
    const char* next;
    // The value the fases setting must reach with this win; the first run starts from one less.
    int unlock;
    double defeatSeconds;  ///< from the last hit to the next scene
};

/// Runs the fight to the scene after it, then again to the arena's last frame.
void checkFight(const Fight& f) {
    SCOPED_TRACE(f.arena);
    RunFolder folder;
    const std::vector<std::string> base = {"--scene", f.entry, "--seed", "7"};
    auto run = [&](std::vector<std::string> more, const std::string& extra = "") {
        std::vector<std::string> args = base;
        args.insert(args.end(), more.begin(), more.end());
        return runGame(folder, args, replayText(f.replay) + extra);
    };
    RunResult won = run({"--until-scene", f.next, "--frames", "9000", "--set", "fases=" + std::to_string(f.unlock - 1)});
    ASSERT_EQ(won.exitCode, 0) << won.stderrText;
    ASSERT_EQ(won.dump["scene"], std::string(f.next)) << "the fight is won";
    auto names = sceneNames(won);
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[names.size() - 2], f.arena) << "straight from the arena, no restart";
    EXPECT_EQ(won.dump["settings"]["fases"], f.unlock);
    double seconds = unlocks(won, f.achievement) / 60.0;
    EXPECT_NEAR(seconds, f.defeatSeconds, 0.1) << "the achievement is asked for in every frame of the defeat";

    RunResult last = run({"--frames", std::to_string(sceneFrame(won, f.next) - 1)});
    ASSERT_EQ(last.dump["scene"], std::string(f.arena));
    EXPECT_EQ(countObjects(last.dump["objects"], "ExplosaoChefe"), 4);
    const auto& boss = behaviourOf(last, f.boss, f.behaviour);
    EXPECT_EQ(boss["morrendo"], true);
    EXPECT_LE(boss[f.lives].get<int>(), 0);
    EXPECT_EQ(last.dump["settings"]["fases"], f.unlock) << "stored as soon as the boss falls";

    RunResult ahead = run({"--until-scene", f.next, "--frames", "9000", "--set", "fases=" + std::to_string(f.unlock + 5)});
    EXPECT_EQ(ahead.dump["settings"]["fases"], f.unlock + 5) << "never lowered";

    // A won fight is won: hits all through the defeat (a minion, a wave, the pig's spikes)
    // take no life, and the celebration follows with no restart.
    const int defeatStart = sceneFrame(won, f.next) - unlocks(won, f.achievement);
    std::string hits;
    for (int at = defeatStart + 2; at < sceneFrame(won, f.next) - 1; at += 95)
        hits += std::to_string(at) + " call Jogador.DanoJogador\n";
    RunResult hurt = run({"--frames", std::to_string(sceneFrame(won, f.next) - 1)}, hits);
    ASSERT_EQ(hurt.dump["scene"], std::string(f.arena));
    EXPECT_EQ(jogador(hurt)["vida"], jogador(last)["vida"]) << "a hit during the defeat took a life";
    RunResult after = run({"--until-scene", f.next, "--frames", "9000"}, hits);
    EXPECT_EQ(sceneNames(after).back(), f.next);
    EXPECT_EQ(sceneFrame(after, f.next), sceneFrame(won, f.next)) << "the celebration comes when it would have";
}
}  // namespace

TEST(Chefes, TheChickenFallsToHeadPunchesDuringItsPecks) {
    checkFight({"Est1BossPre", "Est1Boss", "est1boss.txt", "Boss Galinha", "BossGalinha", "vidas", "CgkI0000000000AQBQ",
                "Mundial1", 7, 2.5});
}

TEST(Chefes, TheOrcaFallsToPunchesDuringItsWaterAttacks) {
    checkFight({"Est2BossPre", "Est2Boss", "est2boss.txt", "Boss Orca", "BossOrca", "vida", "CgkI0000000000AQBg",
                "Mundial2", 14, 2.5});
}

TEST(Chefes, ThePigFallsToPunchesInTheWeakWindowsOfItsCharges) {
    checkFight({"Est3BossPre", "Est3Boss", "est3boss.txt", "Boss Porco", "BossPorco", "vida", "CgkI0000000000AQCQ",
                "Mundial3", 21, 5.0});
}

TEST(Chefes, AfterThePigTheCelebrationAndTheClosingStoryLeadToATitleSceneWhereTheLegendCanBeChosen) {
    RunFolder folder;
    const std::vector<std::string> base = {"--scene", "Est3BossPre", "--seed", "7", "--set", "fases=20"};
    std::vector<std::string> args = base;
    args.insert(args.end(), {"--until-scene", "TelaInicial", "--frames", "12000"});
    RunResult home = runGame(folder, args, replayText("est3boss.txt"));
    ASSERT_EQ(home.exitCode, 0) << home.stderrText;
    auto names = sceneNames(home);
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(names.end() - 4, names.end()),
              (std::vector<std::string>{"Est3Boss", "Mundial3", "Final", "TelaInicial"}));
    EXPECT_EQ(home.dump["settings"]["mito"], 1);
    EXPECT_EQ(home.dump["settings"]["fases"], 21);

    // The second run repeats the first up to the title, so this frame number tells when the menu
    // will be there for the calls appended below.
    int title = sceneFrame(home, "TelaInicial");
    std::vector<std::string> chooseArgs = base;
    chooseArgs.insert(chooseArgs.end(), {"--frames", std::to_string(title + 30)});
    // The calls are appended as new lines, so the replay text must end in a line break. With the
    // title at frame 5000, say, they fall on 5005 and 5010 and the run ends at 5030, leaving 20
    // frames for the choice to be stored.
    RunResult chosen = runGame(folder, chooseArgs,
                               replayText("est3boss.txt") + std::to_string(title + 5) + " call MenuGeral.Personagem\n" +
                                   std::to_string(title + 10) + " call MenuGeral.Mito\n");
    ASSERT_EQ(chosen.exitCode, 0) << chosen.stderrText;
    ASSERT_EQ(chosen.dump["scene"], "TelaInicial");
    EXPECT_EQ(behaviourOf(chosen, "Menu", "MenuGeral").value("mitoDesb", 0), 1);
    EXPECT_EQ(chosen.dump["settings"]["personagem"], 1) << "the legend is chosen and stored when the menu closes";
}

TEST(Chefes, EachOfTheThreeAttackKindsReachesEveryBossWeakSpot) {
    struct Case {
        const char* entry;
        const char* replay;
        int frames;  ///< just after the replay's first hit
        int ataque;  ///< 0 punch, 1 fireball, 2 flying kick
        const char* boss;
        const char* behaviour;
        const char* lives;
    };
    const Case cases[] = {
        {"Est1BossPre", "est1boss.txt", 830, 0, "Boss Galinha", "BossGalinha", "vidas"},
        {"Est1BossPre", "est1boss.txt", 830, 1, "Boss Galinha", "BossGalinha", "vidas"},
        {"Est1BossPre", "est1boss.txt", 830, 2, "Boss Galinha", "BossGalinha", "vidas"},
        {"Est2BossPre", "est2boss.txt", 840, 0, "Boss Orca", "BossOrca", "vida"},
        {"Est2BossPre", "est2boss_fogo.txt", 880, 1, "Boss Orca", "BossOrca", "vida"},
        {"Est2BossPre", "est2boss.txt", 840, 2, "Boss Orca", "BossOrca", "vida"},
        {"Est3BossPre", "est3boss.txt", 930, 0, "Boss Porco", "BossPorco", "vida"},
        {"Est3BossPre", "est3boss.txt", 930, 1, "Boss Porco", "BossPorco", "vida"},
        {"Est3BossPre", "est3boss.txt", 930, 2, "Boss Porco", "BossPorco", "vida"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.boss) + " with attack " + std::to_string(c.ataque));
        RunFolder folder;
        RunResult r = runGame(folder, {"--scene", c.entry, "--seed", "7", "--frames", std::to_string(c.frames), "--set",
                                       "ataque=" + std::to_string(c.ataque)},
                              replayText(c.replay));
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_EQ(behaviourOf(r, c.boss, c.behaviour)[c.lives], 2);
        // The replays take no hit up to here: the flying kick's dash carries the player into the
        // orca's body, which must not cost the life the kick just won.
        EXPECT_EQ(jogador(r)["vida"], 3) << "the hit cost the player a life";
        EXPECT_EQ(findObject(r.dump["objects"], "Dica"), nullptr) << "the hint goes with the first hit";
    }
}

// Each fight opens with a hint at the foot of the screen saying where to hit.
TEST(Chefes, EachBossFightShowsAHintUntilItsFirstHit) {
    const std::pair<const char*, const char*> lutas[] = {{"Est1BossPre", "cabeça"}, {"Est2BossPre", "orca"}, {"Est3BossPre", "porco"}};
    for (auto& [entry, alvo] : lutas) {
        SCOPED_TRACE(entry);
        RunFolder folder;
        RunResult r = runGame(folder, {"--scene", entry, "--seed", "7", "--frames", "200"});
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        const nlohmann::json* dica = findObject(r.dump["objects"], "Dica");
        ASSERT_NE(dica, nullptr) << "no hint";
        EXPECT_EQ((*dica)["active"], true);
        const nlohmann::json* texto = findObject((*dica)["children"], "Texto");
        ASSERT_NE(texto, nullptr);
        EXPECT_NE((*texto)["text"]["text"].get<std::string>().find(alvo), std::string::npos) << "names what to hit";
    }
}

namespace {
// Searches depth first and returns a copy of the first match. An empty object means not found,
// which the recursion can rely on because a match has at least its name.
nlohmann::json named(const nlohmann::json& o, const std::string& name) {
    if (o.value("name", "") == name) return o;
    for (auto& c : o.value("children", nlohmann::json::array()))
        if (nlohmann::json found = named(c, name); !found.empty()) return found;
    return nlohmann::json::object();
}

nlohmann::json contentObject(const std::string& file, const std::string& objectName) {
    std::ifstream in(std::string(VZ_SOURCE_DIR) + "/content/" + file);
    nlohmann::json root = nlohmann::json::parse(in);
    // A file without an objects list is taken as a single object at the root, as templates are; a
    // scene's list is searched entry by entry.
    if (!root.contains("objects")) return named(root, objectName);
    for (auto& o : root["objects"])
        if (nlohmann::json found = named(o, objectName); !found.empty()) return found;
    return nlohmann::json::object();
}

nlohmann::json templateObject(const std::string& templateName, const std::string& objectName) {
    return contentObject("templates/" + templateName + ".json", objectName);
}

double y(const RunResult& r, const std::string& name) { return object(r, name)["position"][1].get<double>(); }

/// A rectangle in world units.
struct Caixa {
    double x0, x1, y0, y1;
    // The comparisons are strict, so boxes that only share an edge do not overlap: x ranges 0 to 2
    // and 2 to 4 are apart.
    bool overlaps(const Caixa& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

/// Where a sprite of the scene's object `name` is drawn at the end of the run.
Caixa spriteBox(const RunResult& r, const nlohmann::json& def) {
    const auto& at = object(r, def["name"].get<std::string>())["position"];
    // Half sizes, as the position is taken as the sprite's centre: at (10, 5) a 4 by 2 sprite
    // gives x 8 to 12 and y 4 to 6.
    double w = def["sprite"]["size"][0].get<double>() / 2, h = def["sprite"]["size"][1].get<double>() / 2;
    return {at[0].get<double>() - w, at[0].get<double>() + w, at[1].get<double>() - h, at[1].get<double>() + h};
}

/// Where a screen element of a full-screen 1280x720 canvas lies in the world, seen by a camera
/// `height` units high centred at (cx, cy).
Caixa onScreen(const nlohmann::json& ui, double cx, double cy, double height) {
    // World units per pixel. With a height of 7.2 this is 0.01, so a 100 by 50 element anchored at
    // (0.5, 0.5) with offset (0, 100) lies at px 640, py 460 and covers x from cx - 0.5 to cx +
    // 0.5 and y from cy - 1.25 to cy - 0.75.
    double unit = height / 720;
    double px = ui["anchor"][0].get<double>() * 1280 + ui["offset"][0].get<double>();
    double py = ui["anchor"][1].get<double>() * 720 + ui["offset"][1].get<double>();
    double w = ui["size"][0].get<double>() / 2, h = ui["size"][1].get<double>() / 2;
    // Screen y grows downwards and world y upwards, so the element's lower edge, py + h, gives the
    // smaller world y.
    return {cx + (px - w - 640) * unit, cx + (px + w - 640) * unit, cy - (py + h - 360) * unit, cy - (py - h - 360) * unit};
}
}  // namespace

// Until her first hit the chicken shows a hint; neither it nor the HUD's top bar may cover her
// head, on her body while she spits corn or at the end of her neck while it waits and pecks;
// and on a touch screen the thumb buttons stay below the floor where the player and the chicks
// move. Her arena's camera stands farther back than the usual one, so the view is read from
// the run, not from the player's template.
TEST(Chefes, NothingCoversTheChickensHeadWhileThePlayerStandsOnTheFloor) {
    nlohmann::json camera = templateObject("Jogador", "Main Camera");
    nlohmann::json faixa = templateObject("GameGeral", "Faixa");
    nlohmann::json canvas = contentObject("scenes/Est1Boss.json", "DicaCanvas");
    nlohmann::json dica = contentObject("scenes/Est1Boss.json", "Dica");
    nlohmann::json corpo = contentObject("scenes/Est1Boss.json", "Boss Galinha");
    nlohmann::json cabeca = contentObject("scenes/Est1Boss.json", "Cabeca");
    nlohmann::json botoes = templateObject("Controles", "Canvas");
    ASSERT_TRUE(camera.contains("camera") && faixa.contains("ui") && dica.contains("ui"));
    ASSERT_EQ(botoes["ui"]["size"], nlohmann::json::array({1280, 720})) << "the thumb buttons' canvas fills the screen";
    ASSERT_EQ(botoes["children"].size(), 4u) << "two arrows, A and B";
    constexpr double kChao = 1.0;  // the floor's top
    std::ifstream arena(std::string(VZ_SOURCE_DIR) + "/content/scenes/Est1Boss.json");
    double fundo = nlohmann::json::parse(arena)["tiles"]["origin"][1].get<double>();  // the ground's bottom
    ASSERT_EQ(canvas["ui"]["size"], nlohmann::json::array({1280, 720})) << "the hint's canvas fills the screen";
    double followHeight = camera["position"][1].get<double>();
    double hudShare = faixa["ui"]["size"][1].get<double>() / 720.0;  // of the view's height

    struct Momento {
        int frame;
        const char* what;
        bool headOnBody;  ///< she spits corn: her head is the top of her body's picture
        double headY;     ///< the neck's head, where it should be
    };
    const Momento momentos[] = {
        {300, "spitting corn", true, 13.0},  // the neck's head waits out of sight above
        {760, "the head waits above its first peck", false, 8.2},
        {800, "the head at the bottom of its first peck", false, 2.35},
    };
    for (const Momento& m : momentos) {
        SCOPED_TRACE(m.what);
        RunFolder folder;
        RunResult r = runGame(folder, {"--scene", "Est1BossPre", "--seed", "7", "--frames", std::to_string(m.frame)},
                              replayText("est1boss.txt"));
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        ASSERT_EQ(r.dump["scene"], "Est1Boss");
        ASSERT_NEAR(y(r, "jogador"), 1.76, 0.05) << "standing on the floor";
        ASSERT_NEAR(y(r, "Cabeca"), m.headY, 0.1);
        ASSERT_NE(findObject(r.dump["objects"], "Dica"), nullptr) << "the hint is still shown";
        const auto& cam = object(r, "Main Camera")["position"];
        double cx = cam[0].get<double>(), cy = cam[1].get<double>();
        double worldHeight = r.dump["view"]["size"][1].get<double>(), hudBand = hudShare * worldHeight;
        double hudBottom = cy + worldHeight / 2 - hudBand;
        Caixa body = spriteBox(r, corpo), head = spriteBox(r, cabeca);
        Caixa hint = onScreen(dica["ui"], cx, cy, worldHeight);
        if (m.headOnBody)
            EXPECT_LE(body.y1, hudBottom) << "her comb is clear of the HUD's top bar";
        else
            EXPECT_LE(head.y1, hudBottom) << "the whole head is clear of the HUD's top bar";
        EXPECT_FALSE(hint.overlaps(body)) << "the hint is clear of her body";
        EXPECT_FALSE(hint.overlaps(head)) << "the hint is clear of the neck's head";
        EXPECT_GE(cy - worldHeight / 2, fundo) << "ground, not what lies under the arena, shows below the floor";
        for (const auto& botao : botoes["children"])
            EXPECT_LE(onScreen(botao["ui"], cx, cy, worldHeight).y1, kChao)
                << botao["name"] << " is clear of the floor the player and the chicks move on";
    }

    RunFolder folder;
    RunResult orca = runGame(folder, {"--scene", "Est2BossPre", "--seed", "7", "--frames", "300"}, replayText("est2boss.txt"));
    ASSERT_EQ(orca.dump["scene"], "Est2Boss");
    // The usual framing: the play area under the HUD's band centred where the whole view would be.
    double usualHeight = camera["camera"]["height"].get<double>();
    EXPECT_NEAR(orca.dump["view"]["size"][1].get<double>(), usualHeight, 1e-4);
    EXPECT_NEAR(y(orca, "Main Camera") - y(orca, "jogador"), followHeight + hudShare * usualHeight / 2, 1e-3)
        << "other arenas keep the usual framing";
}

// The boss fights' effect sounds obey the sound option like every other effect: heard with
// effects on (0, 1), silent with music only (2) or everything off (3).
TEST(Chefes, TheBossEffectSoundsPlayOnlyWhenTheSoundOptionAllowsEffects) {
    struct Case {
        const char* entry;
        const char* replay;
        int frames;  ///< while some are in the arena
        const char* name;
    };
    const Case cases[] = {
        {"Est1BossPre", "est1boss.txt", 300, "Milho"},
        {"Est2BossPre", "est2boss.txt", 500, "Onda"},
        {"Est3BossPre", "est3boss.txt", 500, "Lama"},
        {"Est1BossPre", "est1boss.txt", 2459, "ExplosaoChefe"},  // the chicken's last frame
    };
    for (const Case& c : cases) {
        for (int opcoes : {0, 1, 2, 3}) {
            SCOPED_TRACE(std::string(c.name) + " with sound option " + std::to_string(opcoes));
            RunFolder folder;
            RunResult r = runGame(folder, {"--scene", c.entry, "--seed", "7", "--frames", std::to_string(c.frames),
                                           "--set", "opcoes=" + std::to_string(opcoes)},
                                  replayText(c.replay));
            ASSERT_EQ(r.exitCode, 0) << r.stderrText;
            int spawned = 0, plays = 0;
            std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& objects) {
                for (auto& o : objects) {
                    if (o["name"] == c.name && o.contains("audio")) {
                        spawned += 1;
                        plays += o["audio"]["plays"].get<int>();
                    }
                    walk(o["children"]);
                }
            };
            walk(r.dump["objects"]);
            ASSERT_GT(spawned, 0) << "none in the arena at that frame";
            EXPECT_EQ(plays, opcoes <= 1 ? spawned : 0);
        }
    }
}

// A player who waits at the chicken's left wall, out of every attack's way: the chicks it
// keeps releasing go by themselves, so no more than one attack's three are ever about.
TEST(Chefes, ChicksNeverPileUpWhileThePlayerWaitsAtTheChickensWall) {
    for (int frames : {3000, 7000, 11000, 15000, 19000}) {
        SCOPED_TRACE(frames);
        RunFolder folder;
        RunResult r = runGame(folder, {"--scene", "Est1BossPre", "--seed", "7", "--frames", std::to_string(frames)},
                              "56 down Left\n");
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        ASSERT_EQ(r.dump["scene"], "Est1Boss");
        EXPECT_FALSE(jogador(r)["morreu"].get<bool>()) << "the wall is a safe spot";
        EXPECT_LE(countObjects(r.dump["objects"], "Pintinho"), 3);
    }
}

// The pig charges 13 units left and back to where it stands: floor behind it, between its body
// and the right wall, would be a spot its charges never reach, where the final fight is
// waited out. No such floor is wider than the player's body.
TEST(Chefes, ThePigsArenaHasNoCornerBehindItWhereThePlayerFits) {
    std::ifstream in(std::string(VZ_SOURCE_DIR) + "/content/scenes/Est3Boss.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    const nlohmann::json& tiles = scene["tiles"];
    const nlohmann::json pig = contentObject("scenes/Est3Boss.json", "Boss Porco");
    const nlohmann::json player = contentObject("templates/Jogador.json", "jogador");
    const double pigBack = pig["position"][0].get<double>() + pig["colliders"][0]["offset"][0].get<double>() +
                           pig["colliders"][0]["box"][0].get<double>() / 2;
    const double playerWidth = player["colliders"][0]["box"][0].get<double>();
    // The row of tiles just above the floor under the pig's feet.
    const double originX = tiles["origin"][0], originY = tiles["origin"][1], size = tiles.value("size", 1.0);
    const auto& rows = tiles["rows"];
    const double feet = pig["position"][1].get<double>() - 1.3;
    const int row = static_cast<int>(rows.size()) - 1 - static_cast<int>(std::floor((feet - originY) / size));
    const std::string line = rows[static_cast<size_t>(row)];
    size_t column = static_cast<size_t>(std::ceil((pigBack - originX) / size));
    while (column < line.size() && line[column] == '.') ++column;
    const double wall = originX + static_cast<double>(column) * size;
    EXPECT_LT(wall - pigBack, playerWidth) << "floor from x " << pigBack << " to the wall at " << wall;
}

// The orca's pool holds water: a see-through water picture in front of the play over the whole
// tiled floor, from wall to wall, that is only a picture (no tag, no collider), so the player
// wades in it as on dry tiles; it stays below the orca's red marker, the fight's cue.
TEST(Chefes, TheOrcasPoolShowsSeeThroughWaterThatChangesNoRule) {
    std::ifstream in(std::string(VZ_SOURCE_DIR) + "/content/scenes/Est2Boss.json");
    nlohmann::json arena = nlohmann::json::parse(in);
    const nlohmann::json* agua = nullptr;
    for (const auto& o : arena["objects"])
        if (o.contains("sprite") && o["sprite"].value("image", "").find("water") != std::string::npos) agua = &o;
    ASSERT_NE(agua, nullptr) << "no water drawn in the pool";
    EXPECT_FALSE(agua->contains("tag") || agua->contains("colliders") || agua->contains("template"))
        << "a picture only: the player does not swim in the orca's pool";
    const auto& sprite = (*agua)["sprite"];
    double x = (*agua)["position"][0], y = (*agua)["position"][1];
    double w = sprite["size"][0].get<double>() / 2, h = sprite["size"][1].get<double>() / 2;
    EXPECT_GT(sprite.value("order", 0), templateObject("Jogador", "torcedor")["sprite"].value("order", 0))
        << "in front of the player, who wades in it";
    ASSERT_TRUE(sprite.contains("tint"));
    EXPECT_LT(sprite["tint"][3].get<double>(), 1.0) << "see-through";
    EXPECT_LE(x - w, -10.0);  // the left wall's face
    EXPECT_GE(x + w, 12.0);   // the right wall's face
    EXPECT_NEAR(y - h, -2.0, 1e-6) << "standing on the pool's floor";
    nlohmann::json orca = contentObject("scenes/Est2Boss.json", "Boss Orca");
    nlohmann::json marcador = contentObject("scenes/Est2Boss.json", "Vermelho");
    double fundoMarcador = orca["position"][1].get<double>() + marcador["position"][1].get<double>() -
                           marcador["sprite"]["size"][1].get<double>() / 2;
    EXPECT_LE(y + h, fundoMarcador + 0.2) << "the red marker shows above the water";
}
