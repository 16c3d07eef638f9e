// The camera on the stages: how far the view moves in a frame when the player turns, how
// little it moves when he jumps in place, that it never shows past a stage's ends, and that
// a boss's defeat happens in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "game/bosses/BossGalinha.h"
#include "game/bosses/BossOrca.h"
#include "game/bosses/BossPorco.h"
#include "tests/scenarios/camera/Percurso.h"

namespace vztest {
namespace {

// The old camera, fixed 2 units ahead of the player, moved 4 units (about 260 pixels) in the
// frame he turned. A step of a third of a unit is about 20 pixels.
constexpr float kPassoMaximo = 0.34f;

// The player runs right along the first stage's flat start and turns, running or standing;
// the view slides over to lead the other way, a small step each frame.
TEST(Enquadramento, TurningSwingsTheLeadOverWithSmallStepsEachFrame) {
    struct Caso {
        const char* what;
        const char* script;
        int64_t virada;  ///< the frame the player turns
    };
    const Caso casos[] = {
        {"turning at a full run", "56 down Right\n200 up Right\n200 down Left\n300 up Left\n", 201},
        {"turning where he stands", "56 down Right\n130 up Right\n200 down Left\n204 up Left\n", 201},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.what);
        Percurso p("Est1Fase1Pre", c.script);
        float maiorPasso = 0, antes = NAN;
        std::optional<Quadro> antesDaVirada, depois;
        p.play(c.virada + 60, [&](const Quadro& q) {
            if (q.scene != "Est1Fase1" || !q.jogador) return true;
            if (!std::isnan(antes) && q.frame >= c.virada - 30) maiorPasso = std::max(maiorPasso, std::abs(q.centro.x - antes));
            antes = q.centro.x;
            if (q.frame == c.virada - 1) antesDaVirada = q;
            if (q.frame == c.virada + 45) depois = q;
            return true;
        });
        ASSERT_TRUE(antesDaVirada && depois);
        EXPECT_GT(antesDaVirada->centro.x - antesDaVirada->jogador->x, 1.5f) << "the view leads to the right";
        EXPECT_LT(depois->centro.x - depois->jogador->x, -1.5f) << "three quarters of a second on, it leads to the left";
        EXPECT_LE(maiorPasso, kPassoMaximo) << "the most the view moved in one frame";
    }
}

// A jump in place on flat ground leaves the view where it was, so the ground under the player
// stays on screen.
TEST(Enquadramento, AJumpInPlaceBarelyMovesTheView) {
    // The player lands from where he appears by frame 64; the view has settled by 110.
    Percurso p("Est1Fase1Pre", "120 tap Jump\n200 tap Jump\n");
    float jogadorMin = 1e9, jogadorMax = -1e9, vistaMin = 1e9, vistaMax = -1e9;
    p.play(290, [&](const Quadro& q) {
        if (q.scene != "Est1Fase1" || !q.jogador || q.frame < 110) return true;
        jogadorMin = std::min(jogadorMin, q.jogador->y), jogadorMax = std::max(jogadorMax, q.jogador->y);
        vistaMin = std::min(vistaMin, q.centro.y), vistaMax = std::max(vistaMax, q.centro.y);
        return true;
    });
    EXPECT_GT(jogadorMax - jogadorMin, 2.0f) << "the player jumped";
    EXPECT_LT(vistaMax - vistaMin, 0.1f) << "how far the view went up and down";
}

// Wherever the first stage's replay comes to rest (the ground, the ledges above it) the view
// has come along to frame him there: the play area under the HUD's band centred 1.6 over him,
// so the view's centre 1.6 + 0.58 over him.
TEST(Enquadramento, ComingToRestHigherOrLowerTheViewFramesThePlayerThere) {
    constexpr float kEnquadramento = 1.6f + 76.0f / 720 * 11 / 2;
    Percurso p = Percurso::replay("est1fase1.txt");
    std::optional<vz::Bounds> g;
    int parado = 0, conferidos = 0;
    float menor = 1e9, maior = -1e9;
    p.play(0, [&](const Quadro& q) {
        if (q.scene != "Est1Fase1" || !q.jogador || !q.preso) return true;
        if (!g) g = grade(p.engine());
        parado = std::abs(q.velocidade->y) < 0.01f && std::abs(q.velocidade->x) < 0.01f ? parado + 1 : 0;
        bool naBorda = q.topo() >= g->top - 1.2f || q.baixo() <= g->bottom + 1e-3f;
        if (parado < 60 || naBorda) return true;
        ++conferidos;
        menor = std::min(menor, q.jogador->y), maior = std::max(maior, q.jogador->y);
        EXPECT_NEAR(q.centro.y - q.jogador->y, kEnquadramento, 0.02) << "frame " << q.frame << ", the player at "
                                                                     << q.jogador->x << ", " << q.jogador->y;
        return !HasFailure();
    });
    EXPECT_GT(conferidos, 60) << "the replay stands still for a while";
    EXPECT_GT(maior - menor, 1.5f) << "at two heights at least";
}


// Played through, no stage shows what lies past its tile grid: not at the start, where the
// player stands near the left wall, not at the goal, not below the ground.
TEST(Enquadramento, TheViewNeverShowsPastAStagesEnds) {
    for (const Fase& f : kFases) {
        SCOPED_TRACE(f.replay);
        Percurso p = Percurso::replay(f.replay);
        std::optional<vz::Bounds> g;
        int quadros = 0;
        float piorEsquerda = 1e9, piorDireita = 1e9, piorBaixo = 1e9;  // margins to the grid's edges
        p.play(0, [&](const Quadro& q) {
            if (q.scene != f.cena) return true;
            if (!g) g = grade(p.engine());
            ++quadros;
            piorEsquerda = std::min(piorEsquerda, q.esquerda() - g->left);
            piorDireita = std::min(piorDireita, g->right - q.direita());
            piorBaixo = std::min(piorBaixo, q.baixo() - g->bottom);
            return true;
        });
        ASSERT_TRUE(g) << "the stage has a tile grid";
        ASSERT_GT(quadros, 600) << "the stage was played";
        EXPECT_GE(piorEsquerda, -1e-3f) << "the view's left edge against the grid's";
        EXPECT_GE(piorDireita, -1e-3f) << "the grid's right edge against the view's";
        EXPECT_GE(piorBaixo, -1e-3f) << "the view's bottom against the grid's";
        EXPECT_LT(std::min(piorEsquerda, piorDireita), 0.5f) << "the view reaches one end";
    }
}

// Every explosion of a boss's defeat goes off in view: the view turns to the places and,
// pulled back, shows more than it did during the fight.
TEST(Enquadramento, EachBossDefeatHappensInView) {
    using Locais = std::function<std::array<vz::Object*, 4>(vz::Object&)>;
    struct Chefe {
        const char* replay;
        const char* cena;
        const char* nome;
        Locais locais;
    };
    auto galinha = [](vz::Object& o) -> std::array<vz::Object*, 4> {
        auto* b = o.behaviour<game::BossGalinha>();
        return {&o, b->spawnGalinha.get(), b->spawnMilho.get(), b->spawnFumaca.get()};
    };
    auto orca = [](vz::Object& o) -> std::array<vz::Object*, 4> {
        auto* b = o.behaviour<game::BossOrca>();
        return {&o, b->spawnPeixe.get(), b->local.get(), b->local2.get()};
    };
    auto porco = [](vz::Object& o) -> std::array<vz::Object*, 4> {
        auto* b = o.behaviour<game::BossPorco>();
        return {&o, b->local1.get(), b->local2.get(), b->local3.get()};
    };
    const Chefe chefes[] = {
        {"est1boss.txt", "Est1Boss", "Boss Galinha", galinha},
        {"est2boss.txt", "Est2Boss", "Boss Orca", orca},
        {"est3boss.txt", "Est3Boss", "Boss Porco", porco},
    };
    for (const Chefe& c : chefes) {
        SCOPED_TRACE(c.replay);
        Percurso p = Percurso::replay(c.replay);
        float alturaNaLuta = 0, alturaNoFim = 0;
        int quadrosVistos = 0, foraDeVista = 0, desde = -1;
        p.play(p.fimDoRoteiro() + 1200, [&](const Quadro& q) {
            if (q.scene != c.cena) return alturaNoFim == 0;  // stop once the next scene is on
            vz::Object* chefe = p.engine().find(c.nome);
            auto* padrao = chefe ? chefe->behaviour<game::PadraoChefe>() : nullptr;
            if (!padrao) return true;
            if (!padrao->morrendo) {
                alturaNaLuta = 2 * q.meio.y;
                return true;
            }
            alturaNoFim = 2 * q.meio.y;
            if (desde < 0) desde = static_cast<int>(q.frame);
            if (q.frame < desde + 60) return true;  // the view turns in the first second, before the first explosion
            ++quadrosVistos;
            for (vz::Object* lugar : c.locais(*chefe)) {
                if (!lugar) continue;
                vz::Vec2 at = lugar->position().xy();
                bool dentro = std::abs(at.x - q.centro.x) <= q.meio.x - 1 && std::abs(at.y - q.centro.y) <= q.meio.y - 1;
                if (!dentro) {
                    ++foraDeVista;
                    ADD_FAILURE() << "frame " << q.frame << ": " << lugar->name() << " at " << at.x << ", " << at.y
                                  << " is out of the view centred at " << q.centro.x << ", " << q.centro.y;
                    return false;
                }
            }
            return true;
        });
        // A neck or charge attack that runs on through the defeat speeds its timer up: the
        // shortest defeats last two and a half seconds.
        EXPECT_GE(quadrosVistos, 80) << "the defeat was played past its first explosion";
        EXPECT_EQ(foraDeVista, 0);
        EXPECT_GT(alturaNoFim, alturaNaLuta * 1.2f) << "pulled back, the view shows more";
    }
}

}  // namespace
}  // namespace vztest
