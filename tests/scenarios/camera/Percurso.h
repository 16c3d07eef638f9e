#pragma once
// Plays a stage of the shipped content in this process and hands each frame to the test:
// what the camera shows and where the player is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Components.h"
#include "platform/physics/Body.h"
#include "tests/bench/BenchGame.h"

namespace vztest {

struct Quadro {
    int64_t frame = 0;
    std::string scene;
    vz::Vec2 centro, meio;      ///< the view's centre and half size
    bool preso = false;         ///< the camera still rides on its parent
    std::optional<vz::Vec2> jogador, velocidade;
    float esquerda() const { return centro.x - meio.x; }
    float direita() const { return centro.x + meio.x; }
    float baixo() const { return centro.y - meio.y; }
    float topo() const { return centro.y + meio.y; }
};

/// A world box (a sprite's).
struct Caixa {
    float x0, x1, y0, y1;
};

inline std::optional<Caixa> caixaDoSprite(const vz::Object& o) {
    const vz::Sprite* s = o.sprite();
    if (!s) return std::nullopt;
    vz::Vec2 p = o.position().xy(), e = o.lossyScale();
    float w = s->size.x * std::abs(e.x) / 2, h = s->size.y * std::abs(e.y) / 2;
    return Caixa{p.x - w, p.x + w, p.y - h, p.y + h};
}

/// The world rectangle the tile grids of the current scene cover.
inline std::optional<vz::Bounds> grade(const vz::Engine& engine) {
    std::optional<vz::Bounds> b;
    engine.visitLoaded([&](vz::Object& o) {
        const vz::TileMap* t = o.tiles();
        if (!t) return;
        vz::Bounds g{t->origin.x, t->origin.y, t->origin.x + t->columns * t->cellSize, t->origin.y + t->rows * t->cellSize};
        if (b) g = {std::min(g.left, b->left), std::min(g.bottom, b->bottom), std::max(g.right, b->right), std::max(g.top, b->top)};
        b = g;
    });
    return b;
}

/// Every stage: its replay and its level scene.
struct Fase {
    const char* replay;
    const char* cena;
};
inline const Fase kFases[] = {
    {"est1fase1.txt", "Est1Fase1"}, {"est1fase2.txt", "Est1Fase2"}, {"est1fase3.txt", "Est1Fase3"},
    {"est1fase4.txt", "Est1Fase4"}, {"est1fase5.txt", "Est1Fase5"}, {"est1fase6.txt", "Est1Fase6"},
    {"est2fase1.txt", "Est2Fase1"}, {"est2fase2.txt", "Est2Fase2"}, {"est2fase3.txt", "Est2Fase3"},
    {"est2fase4.txt", "Est2Fase4"}, {"est2fase5.txt", "Est2Fase5"}, {"est2fase6.txt", "Est2Fase6"},
    {"est3fase1.txt", "Est3Fase1"}, {"est3fase2.txt", "Est3Fase2"}, {"est3fase3.txt", "Est3Fase3"},
    {"est3fase4.txt", "Est3Fase4"}, {"est3fase5.txt", "Est3Fase5"}, {"est3fase6.txt", "Est3Fase6"},
};

/// A stage played from its entry scene with `script` (a replay file's text, or the events
/// of a test), `frames` frames or to the end of the script and 120 more.
class Percurso {
public:
    Percurso(const std::string& entryScene, const std::string& script, uint64_t seed = 7,
             const std::vector<std::pair<std::string, int>>& sets = {})
        : game_(entryScene, nullptr, bench::kContent, seed, sets), script_(vz::InputScript::parse(script, "script")) {}

    /// A replay of tests/scenarios/replays, with the scene, seed and settings of its header.
    static Percurso replay(const std::string& file) {
        bench::ReplayHeader h = bench::readHeader(file);
        std::ifstream in(std::string(VZ_SOURCE_DIR) + "/tests/scenarios/replays/" + file);
        std::stringstream text;
        text << in.rdbuf();
        return Percurso(h.scene, text.str(), h.seed, h.sets);
    }

    vz::Engine& engine() { return *game_.engine; }
    /// The frame of the script's last event.
    int64_t fimDoRoteiro() const { return script_.lastFrame(); }

    /// Runs up to `frames` frames (0: the script's last frame and 120 more), calling `each`
    /// after every frame; stops early when `each` returns false.
    void play(int64_t frames, const std::function<bool(const Quadro&)>& each) {
        vz::Engine& e = engine();
        if (frames == 0) frames = script_.lastFrame() + 120;
        while (e.time().frame() < frames) {
            e.runFrame(1.0 / 60, [&](vz::Input& input) {
                std::vector<std::string> calls;
                script_.applyFrame(e.time().frame(), input, &calls);
                e.queueCalls(std::move(calls));
            });
            if (!each(quadro())) return;
        }
    }

    Quadro quadro() {
        vz::Engine& e = engine();
        Quadro q;
        q.frame = e.time().frame();
        q.scene = e.currentSceneName();
        if (auto view = e.cameraView()) {
            q.centro = view->center;
            q.meio = view->halfSize;
        }
        vz::Object* camera = e.mainCamera();
        q.preso = camera && camera->parent();
        if (vz::Object* j = e.find("jogador"); j && j->activeInHierarchy()) {
            q.jogador = j->position().xy();
            if (const vz::Body* b = j->body()) q.velocidade = b->velocity();
        }
        return q;
    }

private:
    bench::Game game_;
    vz::InputScript script_;
};

}  // namespace vztest
