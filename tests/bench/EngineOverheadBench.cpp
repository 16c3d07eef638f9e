// What the engine adds to physics: a whole headless frame of a stage (physics and every
// behaviour) against stepping a bare Box2D world holding the same bodies, fixtures and layer
// filter, the same number of steps, its bodies driven at the velocities the game's had. Both are
// timed in turns within one run, so the ratio holds on a loaded machine. The bare world keeps the
// game's contact rule and finds its contacts before it is timed. Budget: on every stage a frame
// costs at most 1.25 bare steps.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <sched.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/box2d/Backend.h"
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

/// The game's contact rule: a body held on every axis is not solved against what does not move
/// (its contacts still begin and end). The copies of such bodies are listed in `held`.
class HeldBodiesRule : public b2ContactListener {
public:
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        b2Body* a = contact->GetFixtureA()->GetBody();
        b2Body* b = contact->GetFixtureB()->GetBody();
        if ((held.count(a) && b->GetType() != b2_dynamicBody) || (held.count(b) && a->GetType() != b2_dynamicBody))
            contact->SetEnabled(false);
    }
    std::set<const b2Body*> held;
};

/// The velocity a body of the game's world was given for one step; `known` is false once the body is gone.
struct Motion {
    b2Vec2 linear{0, 0};
    float angular = 0;
    bool known = false;
};

/// A bare Box2D world copied from the engine's as it stands: every backend body with its
/// fixtures, masses and the layer each collider meets others on, under the game's contact rule,
/// its contacts found before any step is timed (the game's world has its own already).
struct BareWorld {
    /// A body of the game's world and its copy, while the game's object keeps it.
    struct Driven {
        vz::Life life;
        vz::Body* body;
        b2Body* original;
        b2Body* copy;
    };
    b2World world;
    LayerFilter filter;
    HeldBodiesRule rule;

    BareWorld(vz::Engine& engine, vz::Scene& scene)
        : world(b2Vec2(engine.physics().gravity().x, engine.physics().gravity().y)), filter(engine.layers()) {
        world.SetContactFilter(&filter);
        world.SetContactListener(&rule);
        world.SetAllowSleeping(false);
        std::set<b2Body*> copied;
        scene.visit([&](vz::Object& o) {
            for (auto& c : o.colliders()) {
                auto* host = vz::box2d::Access::hostBody(*c);
                auto* fixture = vz::box2d::Access::fixture(*c);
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
        scene.visit([&](vz::Object& o) {
            vz::Body* body = o.body();
            auto* original = body ? vz::box2d::Access::body(*body) : nullptr;
            if (original && copies_.count(original)) driven.push_back({o.life(), body, original, copies_.at(original)});
        });
        // A step of no time finds and updates the contacts and moves nothing.
        world.Step(0, 8, 3);
    }

    /// How every driven body of the game's world is set to move now.
    std::vector<Motion> motions() const {
        std::vector<Motion> now(driven.size());
        for (size_t i = 0; i < driven.size(); ++i) {
            const Driven& d = driven[i];
            if (!d.life || !d.life->object || vz::box2d::Access::body(*d.body) != d.original) continue;
            now[i] = {d.original->GetLinearVelocity(), d.original->GetAngularVelocity(), true};
        }
        return now;
    }

    /// One step with every copy set moving as its original was for the same step of the game.
    void stepDriven(const std::vector<Motion>& motion) {
        for (size_t i = 0; i < driven.size(); ++i) {
            if (!motion[i].known || driven[i].copy->GetType() == b2_staticBody) continue;
            driven[i].copy->SetLinearVelocity(motion[i].linear);
            driven[i].copy->SetAngularVelocity(motion[i].angular);
        }
        world.Step(1.0f / 60, 8, 3);
    }

    std::vector<Driven> driven;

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
        auto* body = reinterpret_cast<const vz::Body*>(original.GetUserData().pointer);
        if (def.type == b2_dynamicBody && body && body->freezeX() && body->freezeY() && body->freezeRotation())
            rule.held.insert(copy);
        copied.insert(&original);
        copies_[&original] = copy;
        return copy;
    }

    std::map<b2Body*, b2Body*> copies_;
};

/// Keeps the calling thread on the core it is on while this lives, so that a move to another
/// core, with its caches cold, cannot fall on one side of a turn and not the other.
class OnThisCore {
public:
    OnThisCore() {
        if (sched_getaffinity(0, sizeof before_, &before_) != 0) return;
        const int core = sched_getcpu();
        if (core < 0) return;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(core, &one);
        pinned_ = sched_setaffinity(0, sizeof one, &one) == 0;
    }
    ~OnThisCore() {
        if (pinned_) sched_setaffinity(0, sizeof before_, &before_);
    }
    OnThisCore(const OnThisCore&) = delete;
    OnThisCore& operator=(const OnThisCore&) = delete;
    bool pinned() const { return pinned_; }

private:
    cpu_set_t before_{};
    bool pinned_ = false;
};

double secondsOf(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A stage played by its replay from its entry scene, frame by frame, started again from the
/// entry scene once the replay ends or the stage is left.
class StagePlay {
public:
    explicit StagePlay(const std::string& stage)
        : stage_(stage),
          header_(bench::readHeader(lowercase(stage) + ".txt")),
          script_(bench::replay(header_.file)),
          game_(header_.scene, nullptr, bench::kContent, header_.seed, header_.sets) {}

    /// Plays on to the stage a little after it starts (the entry scene and the level's first
    /// frames are not play), from the entry scene again when it has to; true if it did.
    bool ensurePlaying() {
        if (frame_ > 0 && frame_ < script_.lastFrame() && game_.engine->currentSceneName() == stage_) return false;
        if (frame_ > 0) game_.engine->loadScene(header_.scene);
        frame_ = 0;
        constexpr int kSettleFrames = 30, kLongestEntry = 1200;
        while (game_.engine->currentSceneName() != stage_ && frame_ < kLongestEntry) step();
        if (game_.engine->currentSceneName() != stage_) throw std::runtime_error(header_.file + " never reaches " + stage_);
        for (int i = 0; i < kSettleFrames; ++i) step();
        return true;
    }
    void step() {
        game_.engine->runFrame(1.0 / 60, [&](vz::Input& input) { script_.applyFrame(frame_, input, nullptr); });
        ++frame_;
    }
    vz::Engine& engine() { return *game_.engine; }

private:
    static std::string lowercase(std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }
    std::string stage_;
    bench::ReplayHeader header_;
    vz::InputScript script_;
    bench::Game game_;
    int64_t frame_ = 0;
};

/// Turns of 60 frames of a stage (played by its replay) and as many bare steps of its world,
/// copied at the start of each turn, so that both sides step the same bodies in the same places
/// (a copy left to itself for longer drifts away from the game: rivals fall into pits, bodies
/// pile up). Two copies are stepped: one whose bodies are set before each step to the velocities
/// the game's were given for the same step (walkers pushing into walls, runners jumping), so
/// that it simulates the same motion, which makes the ratio to it what the engine adds to
/// physics; and one left still, whose bodies only fall and settle.
void BM_EngineOverhead(benchmark::State& state, const std::string& stage) {
    constexpr int kTurn = 60;
    std::unique_ptr<StagePlay> play;
    try {
        play = std::make_unique<StagePlay>(stage);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const OnThisCore core;
    double engineSeconds = 0, watchSeconds = 0, drivenSeconds = 0, stillSeconds = 0;
    int64_t frames = 0, steps = 0;
    std::unique_ptr<BareWorld> driven, still;
    std::vector<std::vector<Motion>> motions;
    play->engine().physics().watchSteps([&] {
        if (driven) watchSeconds += secondsOf([&] { motions.push_back(driven->motions()); });
    });
    for (auto _ : state) {
        state.PauseTiming();
        play->ensurePlaying();
        driven = std::make_unique<BareWorld>(play->engine(), *play->engine().currentScene());
        still = std::make_unique<BareWorld>(play->engine(), *play->engine().currentScene());
        motions.clear();
        engineSeconds += secondsOf([&] {
            for (int i = 0; i < kTurn; ++i) play->step();
        });
        drivenSeconds += secondsOf([&] {
            for (const auto& motion : motions) driven->stepDriven(motion);
        });
        stillSeconds += secondsOf([&] {
            for (size_t i = 0; i < motions.size(); ++i) still->world.Step(1.0f / 60, 8, 3);
        });
        frames += kTurn;
        steps += static_cast<int64_t>(motions.size());
        driven.reset();
        state.ResumeTiming();
    }
    play->engine().physics().watchSteps({});
    // The watch's own reading is not the engine's work.
    engineSeconds -= watchSeconds;
    state.counters["frame_us"] = engineSeconds / frames * 1e6;
    state.counters["steps_per_frame"] = static_cast<double>(steps) / frames;
    state.counters["bare_step_us"] = drivenSeconds / steps * 1e6;
    state.counters["ratio"] = engineSeconds / drivenSeconds;
    state.counters["still_step_us"] = stillSeconds / steps * 1e6;
    state.counters["ratio_to_still"] = engineSeconds / stillSeconds;
    state.counters["pinned"] = core.pinned() ? 1 : 0;
}

/// Every stage of the three stadiums.
const bool everyStageRegistered = [] {
    for (int stadium = 1; stadium <= 3; ++stadium)
        for (int stage = 1; stage <= 6; ++stage) {
            std::string name = "Est" + std::to_string(stadium) + "Fase" + std::to_string(stage);
            benchmark::RegisterBenchmark(("BM_EngineOverhead/" + name).c_str(), BM_EngineOverhead, name)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(60);
        }
    return true;
}();

}  // namespace
