#include "game/bosses/RegraDaEstalactite.h"

#include <algorithm>
#include <sstream>

#include "game/bosses/Estalac.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace game {

namespace {

/// A collider's bounds in the world.
struct Caixa {
    float x0, y0, x1, y1;
    // Box2D starts a contact within its skin of about a hundredth of a unit.
    bool toca(const Caixa& o) const {
        constexpr float kPele = 0.01f;
        return x0 <= o.x1 + kPele && o.x0 <= x1 + kPele && y0 <= o.y1 + kPele && o.y0 <= y1 + kPele;
    }
};

Caixa caixaDe(const vz::Collider& c) {
    const vz::Affine2 m = c.object().worldMatrix();
    const vz::Vec2 meia = c.shape() == vz::ShapeKind::Circle ? vz::Vec2{c.radius(), c.radius()} : c.size() * 0.5f;
    Caixa caixa{1e30f, 1e30f, -1e30f, -1e30f};
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            vz::Vec2 p = m.apply(c.offset() + vz::Vec2{sx * meia.x, sy * meia.y});
            caixa = {std::min(caixa.x0, p.x), std::min(caixa.y0, p.y), std::max(caixa.x1, p.x), std::max(caixa.y1, p.y)};
        }
    return caixa;
}

bool solido(const vz::Collider& c) { return c.enabled() && !c.trigger(); }

}  // namespace

void estalactitesSoltas(vz::Scene& scene, std::vector<std::string>& issues) {
    std::vector<const vz::Object*> estalactites;
    std::vector<std::pair<const vz::Object*, Caixa>> chao;
    scene.visit([&](vz::Object& o) {
        if (o.behaviour<Estalac>()) estalactites.push_back(&o);
        if (o.tag() != "plataformas") return;
        for (auto& c : o.colliders())
            if (solido(*c)) chao.emplace_back(&o, caixaDe(*c));
    });
    for (const vz::Object* e : estalactites) {
        for (auto& c : e->colliders()) {
            if (!solido(*c)) continue;
            Caixa caixa = caixaDe(*c);
            auto tocado = std::find_if(chao.begin(), chao.end(), [&](auto& p) { return p.second.toca(caixa); });
            if (tocado == chao.end()) continue;
            std::ostringstream texto;
            texto << "scenes/" << scene.name() << ".json: the stalactite '" << e->name() << "' at (" << e->position().x
                  << ", " << e->position().y << ") touches '" << tocado->first->name()
                  << "' (tagged plataformas): it would break on its first frame; hang it clear of it";
            issues.push_back(texto.str());
            break;
        }
    }
}

}  // namespace game
