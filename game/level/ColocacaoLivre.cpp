#include "game/level/ColocacaoLivre.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/Caixa.h"
#include "platform/app/StateDump.h"
#include "platform/core/Components.h"
#include "platform/core/Object.h"

namespace game {

namespace {

// How deep a shape must reach into a tile to count: resting contact and float rounding stay clear.
constexpr float kFolga = 0.02f;

/// What the player has to reach or meet: every collider of a pickup or the ball, the solid
/// colliders of an enemy with a body (a hurting trigger around it may overlap) and of the player.
bool conta(const vz::Object& o, const vz::Collider& c) {
    const std::string& tag = o.tag();
    if (tag == "Trofeu" || tag == "TrofeuMaster" || tag == "Vida" || tag == "Bola") return true;
    if (c.trigger()) return false;
    return o.name() == "jogador" || (tag == "Inimigo" && o.body());
}

/// Whether the collider, where its object stands now, reaches more than kFolga into the cell.
bool invade(const vz::Collider& c, const Caixa& celula) {
    Caixa forma = caixaDe(c);
    if (c.shape() == vz::ShapeKind::Circle) {
        float x = (forma.esquerda + forma.direita) * 0.5f, y = (forma.base + forma.topo) * 0.5f;
        float raio = std::max(forma.direita - forma.esquerda, forma.topo - forma.base) * 0.5f;
        float dx = std::max({celula.esquerda - x, 0.0f, x - celula.direita});
        float dy = std::max({celula.base - y, 0.0f, y - celula.topo});
        return std::sqrt(dx * dx + dy * dy) < raio - kFolga;
    }
    float fundoX = std::min(forma.direita, celula.direita) - std::max(forma.esquerda, celula.esquerda);
    float fundoY = std::min(forma.topo, celula.topo) - std::max(forma.base, celula.base);
    return fundoX > kFolga && fundoY > kFolga;
}

std::vector<Caixa> celulasSolidas(vz::Scene& scene) {
    std::vector<Caixa> celulas;
    scene.visit([&](vz::Object& o) {
        const vz::TileMap* mapa = o.tiles();
        if (!mapa) return;
        for (int r = 0; r < mapa->rows; ++r)
            for (int col = 0; col < mapa->columns; ++col) {
                int tipo = mapa->at(col, r);
                if (tipo < 0 || !mapa->kinds[static_cast<size_t>(tipo)].solid) continue;
                vz::Vec2 c = mapa->cellCenter(col, r);
                float h = mapa->cellSize * 0.5f;
                celulas.push_back({c.x - h, c.x + h, c.y - h, c.y + h});
            }
    });
    return celulas;
}

std::string numero(float v) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%g", std::round(v * 100) / 100);
    return texto;
}

}  // namespace

void conferirColocacao(vz::Scene& scene, std::vector<std::string>& issues) {
    const std::vector<Caixa> celulas = celulasSolidas(scene);
    if (celulas.empty()) return;
    const std::string arquivo = "scenes/" + scene.name() + ".json: ";
    scene.visit([&](vz::Object& o) {
        for (auto& c : o.colliders()) {
            if (!conta(o, *c)) continue;
            auto dentro = std::find_if(celulas.begin(), celulas.end(), [&](const Caixa& k) { return invade(*c, k); });
            if (dentro == celulas.end()) continue;
            vz::Vec3 p = o.position();
            issues.push_back(arquivo + vz::pathOf(o) + " at (" + numero(p.x) + ", " + numero(p.y) +
                             ") overlaps the solid tile from (" + numero(dentro->esquerda) + ", " + numero(dentro->base) +
                             ") to (" + numero(dentro->direita) + ", " + numero(dentro->topo) + ")");
            return;  // one line per object
        }
    });
}

}  // namespace game
