// The whole game in one run, as a player goes through it: from a fresh save, Play, the intro,
// then every level of the level table in order, each played by its replay kept with the
// tests, through the celebrations and the closing story back to the title scene.
//
// Each level is first played alone from its entry scene, which tells when its scenes change
// and what it earns; the journey then plays the same replays shifted to where the level starts
// in the one long run. Between levels it presses what a player presses: Continuar on the
// tally panel, and, where the next replay needs another attack (its header names the
// `--set ataque=N` it was recorded with), the way through the title scene's shop. A player
// short of trophies for an attack replays the richest stage already open from level select.
#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "Cenas.h"
#include "game/common/Niveis.h"
#include "game/services/VarzeonServices.h"

using namespace vztest;

namespace {

// A stage without a replay yet (the small stand-in levels) is walked through holding Right.
const char* const kWalkedThrough = "0 down Right\n1000 up Right\n";
// The tally reveals its lines for 2.5 s and counts up in about 40 frames after the last press.
constexpr int kTallyFrames = 260;
// How much later to press Continuar each time the tally had not stored the record yet.
constexpr int kLaterPress = 300;
// Frames between two presses on a menu, as a quick player's.
constexpr int kPressGap = 10;
// A scene asked for on one frame runs its first frame on the next.
constexpr int kLoadDelay = 1;

struct ReplayDaFase {
    std::string script;
    int ataque = 0;  ///< the attack it was recorded with
    std::optional<std::string> seed;
    bool walked = false;
};

/// tests/scenarios/replays/<level scene in lower case>.txt, with what its header says it needs.
ReplayDaFase replayOf(const game::Nivel& nivel) {
    std::string name = nivel.operacao;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    std::ifstream probe(std::string(VZ_SOURCE_DIR) + "/tests/scenarios/replays/" + name + ".txt");
    ReplayDaFase r;
    if (!probe) {
        r.script = kWalkedThrough;
        r.walked = true;
        return r;
    }
    r.script = replayText(name + ".txt");
    std::istringstream lines(r.script);
    const std::regex ataque(R"(--set ataque=(\d))"), seed(R"(--seed (\d+))");
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("#", 0) != 0) continue;
        std::smatch m;
        if (std::regex_search(line, m, ataque)) r.ataque = std::stoi(m[1]);
        if (std::regex_search(line, m, seed)) r.seed = m[1];
    }
    return r;
}

/// The script with every event moved `by` frames later, comments dropped.
std::string shifted(const std::string& script, int by) {
    std::string out;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        int frame;
        if (!(words >> frame)) continue;
        std::string rest;
        std::getline(words, rest);
        out += std::to_string(frame + by) + rest + "\n";
    }
    return out;
}

struct Load {
    std::string scene;
    int frame;
    bool operator==(const Load&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Load& l) { return os << l.scene << "@" << l.frame; }

std::vector<Load> loads(const RunResult& r) {
    std::vector<Load> out;
    for (auto& s : r.dump["scenes"]) out.push_back({s["name"], s["frame"]});
    return out;
}

const int kPrices[] = {0, 600, 1000};                                     // by attack: punch, fireball, kick
const char* const kOwnedKeys[] = {nullptr, "fogo", "voadora"};            // the settings key of each purchase
const char* const kSelect[] = {"AtaqueBasico", "AtaqueFogo", "AtaqueVoadora"};  // its shop button

/// One level played alone from its entry scene until the next level's entry scene (the title
/// scene after the last boss), with the tally panel's Continuar pressed after a stage.
struct Alone {
    std::vector<Load> loads;  ///< from its entry scene on; the last is the next level's entry
    int press = -1;           ///< a stage: the frame Continuar is pressed, the tally done
    int earned = 0;           ///< trophies added to the balance
    int record = 0;           ///< a stage: its stored best score
};


RunResult runAlone(const game::Nivel& nivel, const ReplayDaFase& replay, const char* next, const std::string& script) {
    RunFolder folder;
    std::vector<std::string> args = {"--scene", nivel.cenaEntrada, "--until-scene", next, "--frames", "30000",
                                     "--set", "ataque=" + std::to_string(replay.ataque)};
    if (replay.ataque) args.insert(args.end(), {"--set", std::string(kOwnedKeys[replay.ataque]) + "=1"});
    if (replay.seed) args.insert(args.end(), {"--seed", *replay.seed});
    return runGame(folder, args, script);
}

Alone playAlone(const game::Nivel& nivel, const ReplayDaFase& replay, const char* next) {
    SCOPED_TRACE(nivel.operacao);
    Alone a;
    RunResult r;
    if (nivel.chefe()) {
        r = runAlone(nivel, replay, next, replay.script);
    } else {
        // A replay may end a while before the ball reaches the goal: press later until the
        // tally has stored the record before Continuar.
        for (int wait = 0; wait < 10 && a.record == 0; ++wait) {
            a.press = lastFrame(replay.script) + kTallyFrames + wait * kLaterPress;
            r = runAlone(nivel, replay, next, replay.script + std::to_string(a.press) + " call GameGeral.Continuar\n");
            a.record = r.dump["settings"].value(nivel.chaveRecorde, 0);
        }
        EXPECT_GT(a.record, 0) << "the tally stores the record";
    }
    EXPECT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.dump["scene"], next)
        << "the replay wins the level played alone (its header names the --seed and --set ataque=N it needs)";
    EXPECT_EQ(r.dump["settings"]["fases"], nivel.numero);
    auto all = loads(r);
    if (all.size() > 1) a.loads.assign(all.begin() + 1, all.end());
    a.earned = r.dump["settings"].value("trofeu", 0);
    return a;
}

/// Builds the journey's input script and the scene loads it must cause, level by level.
class Journey {
public:
    Journey(const std::vector<ReplayDaFase>& replays, const std::vector<Alone>& alone) : replays_(replays), alone_(alone) {}

    void at(int frame, const std::string& line) { script_ += std::to_string(frame) + " " + line + "\n"; }
    void expect(const std::string& scene, int frame) { loads_.push_back({scene, frame}); }

    /// Presses Play on the title scene at `frame`; the intro runs `intro` frames.
    int playFirst(int titleFrame, int intro) {
        int press = titleFrame + kPressGap;
        at(press, "call MenuGeral.Jogar");
        expect("CutScene", press + kLoadDelay);
        return press + kLoadDelay + intro;
    }

    /// Plays level `i` from its entry scene, loaded at `entry`, and leads on to the next
    /// level's entry scene; returns the frame that one loads.
    int level(size_t i, int entry) {
        const Alone& a = alone_[i];
        const game::Nivel& nivel = game::kTabelaNiveis[i];
        int by = entry - a.loads.front().frame;
        script_ += shifted(replays_[i].script, by);
        for (size_t k = 0; k + 1 < a.loads.size(); ++k) expect(a.loads[k].scene, a.loads[k].frame + by);
        balance_ += a.earned;
        bool last = i + 1 == alone_.size();
        bool detour = !last && replays_[i + 1].ataque != ataque_;
        if (!nivel.chefe()) {
            int press = a.press + by;
            at(press, "release");
            if (!detour) {
                at(press, "call GameGeral.Continuar");
                return press + kLoadDelay;
            }
            at(press, "call GameGeral.MenuPrincipal");
            return title(i + 1, press + kLoadDelay);
        }
        at(a.loads[2].frame + by, "release");  // the celebration
        int next = a.loads.back().frame + by;
        if (!detour) return next;
        // The next level opens by itself after the celebration: pause it and go to the title.
        const Alone& n = alone_[i + 1];
        expect(n.loads[0].scene, next);
        int level = next + n.loads[1].frame - n.loads[0].frame;
        expect(n.loads[1].scene, level);
        at(level + kPressGap, "call GameGeral.Pause");
        at(level + 2 * kPressGap, "call GameGeral.MenuPrincipal");
        return title(i + 1, level + 2 * kPressGap + kLoadDelay);
    }

    const std::string& script() const { return script_; }
    const std::vector<Load>& planned() const { return loads_; }
    int balance() const { return balance_; }
    int replaysForTrophies() const { return farmed_; }
    const std::set<int>& bought() const { return owned_; }

private:
    /// On the title scene (loaded at `frame`): earn and buy the attack level `i` needs, choose
    /// it and Play; returns the frame level `i`'s entry scene loads.
    int title(size_t i, int frame) {
        expect("TelaInicial", frame);
        int want = replays_[i].ataque;
        while (!owned_.count(want) && want != 0 && balance_ < kPrices[want]) frame = replayForTrophies(i, frame);
        int t = frame + kPressGap;
        at(t, "call MenuGeral.Loja");
        at(t += kPressGap, std::string("call MenuGeral.") + kSelect[want]);
        if (want != 0 && !owned_.count(want)) {
            at(t += kPressGap, "call MenuGeral.Comprando");
            at(t += kPressGap, "call MenuGeral.Sim");
            owned_.insert(want);
            balance_ -= kPrices[want];
        }
        at(t += kPressGap, "call MenuGeral.Menu");
        at(t += kPressGap, "call MenuGeral.Jogar");
        ataque_ = want;
        return t + kLoadDelay;
    }

    /// From the title scene at `frame`, plays again through level select the open stage that
    /// earns the most with the attack in hand, and returns to the title; returns when it loads.
    int replayForTrophies(size_t open, int frame) {
        size_t best = open;
        for (size_t k = 0; k < open; ++k)
            if (!game::kTabelaNiveis[k].chefe() && replays_[k].ataque == ataque_ &&
                (best == open || alone_[k].earned > alone_[best].earned))
                best = k;
        if (best == open || alone_[best].earned <= 0) {
            ADD_FAILURE() << "no open stage earns trophies toward the attack of level " << open + 1;
            return frame;  // the journey's loads then differ from the plan
        }
        const game::Nivel& nivel = game::kTabelaNiveis[best];
        const Alone& a = alone_[best];
        int t = frame + kPressGap;
        at(t, "call MenuGeral.Fases");
        expect("Fases", t + kLoadDelay);
        at(t += kPressGap, "call FasesGeral.Est" + std::to_string(nivel.estadio));
        at(t += kPressGap, std::string("call FasesGeral.") + nivel.operacao);
        int by = t + kLoadDelay - a.loads.front().frame;
        script_ += shifted(replays_[best].script, by);
        for (size_t k = 0; k + 1 < a.loads.size(); ++k) expect(a.loads[k].scene, a.loads[k].frame + by);
        at(a.press + by, "release");
        at(a.press + by, "call GameGeral.MenuPrincipal");
        balance_ += a.earned;
        ++farmed_;
        int back = a.press + by + kLoadDelay;
        expect("TelaInicial", back);
        return back;
    }

    const std::vector<ReplayDaFase>& replays_;
    const std::vector<Alone>& alone_;
    std::string script_;
    std::vector<Load> loads_;
    int balance_ = 0;
    int ataque_ = 0;
    int farmed_ = 0;
    std::set<int> owned_{0};
};

}  // namespace

TEST(Jornada, AFreshSavePlaysEveryLevelInOrderThroughTheCelebrationsAndTheClosingStoryBackToTheTitle) {
    std::vector<ReplayDaFase> replays;
    std::optional<std::string> seed;
    std::string walked;
    for (const game::Nivel& nivel : game::kTabelaNiveis) {
        replays.push_back(replayOf(nivel));
        ASSERT_FALSE(nivel.chefe() && replays.back().walked) << "a boss needs its replay: " << nivel.operacao;
        if (replays.back().walked) walked += std::string(" ") + nivel.operacao;
        if (!seed) seed = replays.back().seed;
    }
    if (!walked.empty()) std::cout << "walked through holding Right (no replay yet):" << walked << "\n";

    std::vector<Alone> alone;
    for (size_t i = 0; i < replays.size(); ++i) {
        const char* next = i + 1 < replays.size() ? game::kTabelaNiveis[i + 1].cenaEntrada : "TelaInicial";
        alone.push_back(playAlone(game::kTabelaNiveis[i], replays[i], next));
        ASSERT_GE(alone.back().loads.size(), 3u) << game::kTabelaNiveis[i].operacao << " did not reach " << next;
    }

    // The intro, from a fresh save: the journey's own first stretch.
    const std::string play = std::to_string(1 + kPressGap) + " call MenuGeral.Jogar\n";
    RunFolder introFolder;
    RunResult intro = runGame(introFolder, {"--until-scene", game::kTabelaNiveis[0].cenaEntrada, "--frames", "6000"}, play);
    auto introLoads = loads(intro);
    ASSERT_EQ(introLoads.size(), 4u) << "start-up, title, intro, level 1";
    ASSERT_EQ(introLoads[1], (Load{"TelaInicial", 1}));

    Journey journey(replays, alone);
    journey.expect("Inicio", 0);
    journey.expect("TelaInicial", 1);
    int entry = journey.playFirst(1, introLoads[3].frame - introLoads[2].frame);
    for (size_t i = 0; i < replays.size(); ++i) entry = journey.level(i, entry);
    journey.expect("TelaInicial", entry);

    RunFolder folder;
    std::vector<std::string> args = {"--frames", std::to_string(entry + 5)};
    if (seed) args.insert(args.end(), {"--seed", *seed});
    RunResult r = runGame(folder, args, journey.script());
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    auto happened = loads(r);
    auto planned = journey.planned();
    auto [wrong, _] = std::mismatch(happened.begin(), happened.end(), planned.begin(), planned.end());
    ASSERT_EQ(happened, planned) << "first difference at scene load " << wrong - happened.begin() << " ("
                                 << (wrong == happened.end() ? std::string("none") : wrong->scene) << "): "
                                 << "a death, a level not won or a scene change the player did not make";

    const auto& settings = r.dump["settings"];
    EXPECT_EQ(settings["fases"], game::kNiveis);
    EXPECT_EQ(settings["mito"], 1) << "the legend is unlocked";
    int sum = 0;
    for (size_t i = 0; i < replays.size(); ++i) {
        const game::Nivel& nivel = game::kTabelaNiveis[i];
        if (!nivel.chaveRecorde) continue;
        int record = settings.value(nivel.chaveRecorde, 0);
        EXPECT_GT(record, 0) << nivel.chaveRecorde;
        EXPECT_EQ(record, alone[i].record) << nivel.operacao << " scores on the journey what it scores alone";
        sum += record;
    }
    EXPECT_EQ(settings["trofeu"], journey.balance()) << "every trophy earned is kept, every purchase paid";
    for (int bought : journey.bought()) {
        if (bought) {
            EXPECT_EQ(settings[kOwnedKeys[bought]], 1) << "bought in the shop";
        }
    }

    std::optional<nlohmann::json> post;
    int posts = 0;
    for (auto& s : r.dump["services"])
        if (s["op"] == "PostScore") post = s, ++posts;
    auto titles = std::count_if(planned.begin(), planned.end(), [](const Load& l) { return l.scene == "TelaInicial"; });
    EXPECT_EQ(posts, titles) << "the title scene posts the record sum each time it starts";
    ASSERT_TRUE(post) << "the title scene posts the record sum";
    EXPECT_EQ((*post)["score"], sum);
    EXPECT_EQ((*post)["leaderboard"], game::VarzeonServices::leaderboard_ranking_varzeon);
    // The trophies on each stage's main way pay for the flying kick by the third stadium.
    EXPECT_EQ(journey.replaysForTrophies(), 0) << "a stage had to be played again for the flying kick";
    EXPECT_EQ(journey.bought().count(2), 1u) << "the flying kick was bought on the way";
    std::cout << "journey: " << entry << " frames, " << journey.replaysForTrophies()
              << " stage replays for trophies before buying\n";
}
