#pragma once
// Helpers for scenario tests on the game's content: reading the player, the level
// controller and objects out of a dump, and a copy of the content with extra test scenes.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GameRun.h"

namespace vztest {

inline const nlohmann::json& behaviourOf(const RunResult& r, const std::string& objectName, const std::string& type) {
    static const nlohmann::json none = nlohmann::json::object();
    const nlohmann::json* o = findObject(r.dump["objects"], objectName);
    if (!o || !(*o).contains("behaviours") || !(*o)["behaviours"].contains(type)) return none;
    return (*o)["behaviours"][type];
}

inline const nlohmann::json& jogador(const RunResult& r) { return behaviourOf(r, "jogador", "Jogador"); }
inline const nlohmann::json& gameGeral(const RunResult& r) { return behaviourOf(r, "GameGeral", "GameGeral"); }
/// The player's height at the end of the run.
inline double jogadorY(const RunResult& r) { return object(r, "jogador")["position"][1].get<double>(); }

/// How many objects of that name are in the dump's tree.
inline int countObjects(const nlohmann::json& objects, const std::string& name) {
    int n = 0;
    for (auto& o : objects) n += (o["name"] == name) + countObjects(o["children"], name);
    return n;
}

inline std::vector<std::string> sceneNames(const RunResult& r) {
    std::vector<std::string> names;
    for (auto& s : r.dump["scenes"]) names.push_back(s["name"]);
    return names;
}

/// The objects every test level needs around the player (as the stages have them).
inline std::string levelObjects(const std::string& extra) {
    return R"([
      {"template": "Jogador", "position": [0, -3], "behaviours": [{"type": "Jogador", "morteSom": "SomMorte"}]},
      {"name": "SomMorte", "audio": {"clip": "sounds/death.wav", "spatial": false}},
      {"name": "Musica", "audio": {"clip": "music/level1.ogg", "loop": true, "playOnStart": true, "spatial": false}},
      {"name": "SocoPosicao", "behaviours": [{"type": "Soco", "objetoImpacto": "ImpactoSoco", "objetoPunho": "Fogo"}]},
      {"template": "GameGeral", "behaviours": [{"type": "GameGeral", "proximaFase": 1, "torcedor": "jogador/torcedor",
                                               "mito": "jogador/mito", "musica": "Musica"}]})" +
           extra + "]";
}

/// A level on flat ground from fromX to toX (its top at y = -4) holding `objects`.
inline std::string flatGround(int fromX, int toX, const std::string& objects) {
    std::string row(static_cast<size_t>(toX - fromX), '#');
    return R"({"tiles": {"origin": [)" + std::to_string(fromX) + R"(, -12], "layer": "Ground", "tag": "plataformas", "legend": {"#": "art/dirt.png"},
              "rows": [")" + row + R"(", ")" + row + R"(", ")" + row + R"(", ")" + row + R"(", ")" + row + R"(", ")" +
           row + R"(", ")" + row + R"(", ")" + row + R"("]}, "objects": )" + objects + "}";
}

/// The game's content copied into the run folder, with extra scenes added to the build order.
class TestContent {
public:
    explicit TestContent(const RunFolder& folder) : root_(folder.path("content")) {
        std::filesystem::copy(std::string(VZ_SOURCE_DIR) + "/content", root_, std::filesystem::copy_options::recursive);
    }
    /// Adds a scene (its JSON text) at the end of the build order.
    void addScene(const std::string& name, const std::string& json) {
        std::ofstream(root_ + "/scenes/" + name + ".json") << json;
        std::ifstream in(root_ + "/build.json");
        nlohmann::json build = nlohmann::json::parse(in);
        build["scenes"].push_back(name);
        std::ofstream(root_ + "/build.json") << build.dump();
    }
    const std::string& path() const { return root_; }

private:
    std::string root_;
};

/// The text of a replay kept with the tests (tests/scenarios/replays/NAME).
inline std::string replayText(const std::string& name) {
    std::ifstream in(std::string(VZ_SOURCE_DIR) + "/tests/scenarios/replays/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The frame of a replay's last event (comment lines read no number).
inline int lastFrame(const std::string& replay) {
    int last = 0;
    std::istringstream lines(replay);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        int frame;
        if (words >> frame) last = std::max(last, frame);
    }
    return last;
}

/// Master trophies picked up in a run: each one reports ten steps to the two trophy achievements.
inline int countMasters(const RunResult& r) {
    int reports = 0;
    for (auto& s : r.dump["services"]) reports += s["op"] == "IncrementAchievement" && s.value("steps", 0) == 10;
    return reports / 2;
}

/// The tally's table: 15 a trophy, 165 a life (4 lives count as 3), 45 an enemy,
/// 2 a second left of the allowance.
inline int expectedScore(const nlohmann::json& g) {
    int vidas = g["vidas"];
    int lives = vidas == 4 ? 495 : vidas * 165;
    int time = std::max(0, 2 * (g["tempoMax"].get<int>() - static_cast<int>(std::floor(g["tempo"].get<double>()))));
    return g["trofeusFase"].get<int>() * 15 + lives + g["inimigosMortos"].get<int>() * 45 + time;
}

}  // namespace vztest
