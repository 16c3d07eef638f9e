/*
 * Looks for stalactites placed against platforms and reports each as a text issue. One visit
 * gathers the stalactites and the boxes of solid platform colliders; only then are they compared,
 * because a platform may be visited after the stalactite it touches.
 */
#include "game/bosses/RegraDaEstalactite.h"

#include <algorithm>
#include <sstream>

#include "game/bosses/Estalac.h"
#include "game/common/Caixa.h"

namespace game {

namespace {

// Box2D starts a contact within its skin of about a hundredth of a unit.
bool tocam(const Caixa& a, const Caixa& b) {
    // A gap of 0.005 therefore counts as touching, one of 0.02 does not; both axes must meet.
    constexpr float kPele = 0.01f;
    return a.esquerda <= b.direita + kPele && b.esquerda <= a.direita + kPele && a.base <= b.topo + kPele &&
           b.base <= a.topo + kPele;
}

// Disabled colliders and triggers cause no solid contact, so they cannot break a stalactite.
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
            auto tocado = std::find_if(chao.begin(), chao.end(), [&](auto& p) { return tocam(p.second, caixa); });
            if (tocado == chao.end()) continue;
            std::ostringstream texto;
            texto << "scenes/" << scene.name() << ".json: the stalactite '" << e->name() << "' at (" << e->position().x
                  << ", " << e->position().y << ") touches '" << tocado->first->name()
                  << "' (tagged plataformas): it would break on its first frame; hang it clear of it";
            issues.push_back(texto.str());
            // One issue per stalactite, even when several of its colliders touch.
            break;
        }
    }
}

}  // namespace game
