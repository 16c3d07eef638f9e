#include "game/level/ColocacaoLivre.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/common/Caixa.h"
#include "platform/app/StateDump.h"
#include "platform/core/Components.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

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

float distanciaAte(const Caixa& celula, float x, float y) {
    float dx = std::max({celula.esquerda - x, 0.0f, x - celula.direita});
    float dy = std::max({celula.base - y, 0.0f, y - celula.topo});
    return std::sqrt(dx * dx + dy * dy);
}

/// Whether the collider, where its object stands now, reaches more than kFolga into the cell.
bool invade(const vz::Object& o, const vz::Collider& c, const Caixa& celula) {
    vz::Affine2 m = o.worldMatrix();
    vz::Vec2 centro = m.apply(c.offset());
    if (c.shape() == vz::ShapeKind::Circle) {
        vz::Vec2 escala = m.scale();
        float raio = c.radius() * std::max(std::fabs(escala.x), std::fabs(escala.y));
        if (centro.x >= celula.esquerda && centro.x <= celula.direita && centro.y >= celula.base && centro.y <= celula.topo) return true;
        return distanciaAte(celula, centro.x, centro.y) < raio - kFolga;
    }
    // A box's outline in the world (turned or mirrored, its bounds).
    vz::Vec2 meio = c.size() * 0.5f, eixoX = m.applyVector({meio.x, 0}), eixoY = m.applyVector({0, meio.y});
    float ax = std::fabs(eixoX.x) + std::fabs(eixoY.x), ay = std::fabs(eixoX.y) + std::fabs(eixoY.y);
    float fundoX = std::min(centro.x + ax, celula.direita) - std::max(centro.x - ax, celula.esquerda);
    float fundoY = std::min(centro.y + ay, celula.topo) - std::max(centro.y - ay, celula.base);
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
            auto dentro = std::find_if(celulas.begin(), celulas.end(), [&](const Caixa& k) { return invade(o, *c, k); });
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
