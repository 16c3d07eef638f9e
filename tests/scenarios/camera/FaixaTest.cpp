// The HUD's top band never hides what the player must see: played through, every pickup the
// player takes was on screen below the band before he reached it, and every stalactite
// hangs in view below the band when it starts to drop (instead of falling out of it).
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Components.h"
#include "tests/scenarios/camera/Percurso.h"

namespace vztest {
namespace {

/// Where the play area below the HUD's band lies in the world this frame.
struct AreaDeJogo {
    float x0, x1, y0, y1;
    bool mostra(const Caixa& c) const { return c.x0 >= x0 && c.x1 <= x1 && c.y0 >= y0 && c.y1 <= y1; }
};

AreaDeJogo areaDeJogo(vz::Engine& engine, const Quadro& q) {
    vz::Object* camera = engine.mainCamera();
    float coberto = 0;
    if (camera && camera->camera()->follower) coberto = camera->camera()->follower->coveredTop / 720.0f * 2 * q.meio.y;
    return {q.esquerda(), q.direita(), q.baixo(), q.topo() - coberto};
}

struct Vigiado {
    vz::Ref<vz::Object> objeto;
    std::string nome;
    vz::Vec2 inicio;
    bool visto = false, caiu = false;
};

TEST(Faixa, WhatThePlayerMustSeeIsNeverUnderTheHudsBand) {
    for (const Fase& f : kFases) {
        const char* replay = f.replay;
        const char* cena = f.cena;
        SCOPED_TRACE(replay);
        Percurso p = Percurso::replay(replay);
        std::vector<Vigiado> pegaveis, estalactites;
        bool comecou = false;
        int pegos = 0, quedas = 0;
        p.play(0, [&](const Quadro& q) {
            if (q.scene != cena) return !comecou;
            if (!comecou) {
                comecou = true;
                p.engine().visitLoaded([&](vz::Object& o) {
                    Vigiado v{vz::Ref<vz::Object>(&o, o.life()), o.name(), o.position().xy()};
                    if (o.name() == "Trofeu" || o.name() == "TrofeuMaster" || o.name() == "Vida") pegaveis.push_back(v);
                    if (o.name() == "Estalac") estalactites.push_back(v);
                });
            }
            AreaDeJogo area = areaDeJogo(p.engine(), q);
            for (Vigiado& v : pegaveis) {
                vz::Object* o = v.objeto.get();
                if (!o) {
                    if (!v.caiu) {  // taken (or gone) this frame
                        v.caiu = true;
                        ++pegos;
                        EXPECT_TRUE(v.visto) << v.nome << " at " << v.inicio.x << ", " << v.inicio.y
                                             << " was taken by frame " << q.frame << " without being shown below the band";
                    }
                    continue;
                }
                if (auto c = caixaDoSprite(*o); c && area.mostra(*c)) v.visto = true;
            }
            for (Vigiado& v : estalactites) {
                vz::Object* o = v.objeto.get();
                if (!o || v.caiu || o->position().y > v.inicio.y - 0.01f) continue;
                v.caiu = true;
                ++quedas;
                auto c = caixaDoSprite(*o);
                EXPECT_TRUE(c && area.mostra(*c)) << "the stalactite at " << v.inicio.x << " started to drop on frame "
                                                  << q.frame << " out of the play area (top " << area.y1 << ")";
            }
            return true;
        });
        EXPECT_GT(pegos, 0) << "the replay takes pickups";
        if (!estalactites.empty()) {
            EXPECT_GT(quedas, 0) << "the replay sets stalactites off";
        }
    }
}

}  // namespace
}  // namespace vztest
