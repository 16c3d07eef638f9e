// What the engine adds to physics: a whole headless frame of the heaviest stage (physics and
// every behaviour) against stepping a bare Box2D world holding the same bodies, fixtures
// and layer filter, the same number of steps. Both are timed in turns within one run, so
// the ratio holds on a loaded machine. Budget: a frame costs at most 1.25 bare steps.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "platform/core/Object.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "tests/bench/BenchGame.h"

namespace {

/// Lets two fixtures touch when the layers kept in their user data meet.
class LayerFilter : public b2ContactFilter {
public:
    explicit LayerFilter(const vz::LayerTable& layers) : layers_(layers) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return layers_.meets(static_cast<int>(a->GetUserData().pointer), static_cast<int>(b->GetUserData().pointer));
    }

private:
    const vz::LayerTable& layers_;
};

/// A bare Box2D world copied from the engine's as it stands: every backend body with its
/// fixtures, masses and the layer each collider meets others on.
struct BareWorld {
    b2World world;
    LayerFilter filter;

    BareWorld(vz::Engine& engine, vz::Scene& scene)
        : world(b2Vec2(engine.physics().gravity().x, engine.physics().gravity().y)), filter(engine.layers()) {
        world.SetContactFilter(&filter);
        world.SetAllowSleeping(false);
        std::set<b2Body*> copied;
        scene.visit([&](vz::Object& o) {
            for (auto& c : o.colliders()) {
                auto* host = static_cast<b2Body*>(c->hostBody);
                auto* fixture = static_cast<b2Fixture*>(c->handle);
                if (!host || !fixture) continue;
                b2Body* copy = copyOf(*host, copied);
                b2FixtureDef def;
                def.shape = fixture->GetShape();
                def.density = fixture->GetDensity();
                def.friction = fixture->GetFriction();
                def.restitution = fixture->GetRestitution();
                def.isSensor = fixture->IsSensor();
                def.userData.pointer = static_cast<uintptr_t>(c->effectiveLayer());
                copy->CreateFixture(&def);
                b2MassData mass;
                host->GetMassData(&mass);
                copy->SetMassData(&mass);
            }
        });
    }

    b2Body* copyOf(b2Body& original, std::set<b2Body*>& copied) {
        if (copied.count(&original)) return copies_.at(&original);
        b2BodyDef def;
        def.type = original.GetType();
        def.position = original.GetPosition();
        def.angle = original.GetAngle();
        def.linearVelocity = original.GetLinearVelocity();
        def.angularVelocity = original.GetAngularVelocity();
        def.linearDamping = original.GetLinearDamping();
        def.gravityScale = original.GetGravityScale();
        def.fixedRotation = original.IsFixedRotation();
        def.enabled = original.IsEnabled();
        b2Body* copy = world.CreateBody(&def);
        copied.insert(&original);
        copies_[&original] = copy;
        return copy;
    }

    std::map<b2Body*, b2Body*> copies_;
};

double secondsOf(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Turns of 60 frames of the second stage (played by its replay) and 60 bare steps.
void BM_EngineOverhead(benchmark::State& state) {
    constexpr int kTurn = 60, kLevelStarts = 60, kReplayLength = 1800;
    vz::InputScript script = bench::replay("est1fase2.txt");
    bench::Game g("Est1Fase2Pre");
    int64_t frame = 0;
    auto play = [&] {
        g.engine->runFrame(1.0 / 60, [&](vz::Input& input) { script.applyFrame(frame, input, nullptr); });
        ++frame;
    };
    while (frame < kLevelStarts) play();
    auto bare = std::make_unique<BareWorld>(*g.engine, *g.engine->currentScene());
    double engineSeconds = 0, bareSeconds = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        if (frame >= kReplayLength) {  // start over so every measured frame is one of play
            state.PauseTiming();
            g.engine->loadScene("Est1Fase2Pre");
            frame = 0;
            while (frame < kLevelStarts) play();
            bare = std::make_unique<BareWorld>(*g.engine, *g.engine->currentScene());
            state.ResumeTiming();
        }
        engineSeconds += secondsOf([&] {
            for (int i = 0; i < kTurn; ++i) play();
        });
        bareSeconds += secondsOf([&] {
            for (int i = 0; i < kTurn; ++i) bare->world.Step(1.0f / 60, 8, 3);
        });
        frames += kTurn;
    }
    state.counters["frame_us"] = engineSeconds / frames * 1e6;
    state.counters["bare_step_us"] = bareSeconds / frames * 1e6;
    state.counters["ratio"] = engineSeconds / bareSeconds;
}
BENCHMARK(BM_EngineOverhead)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
