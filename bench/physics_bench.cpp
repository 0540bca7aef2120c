// Stepping a fight's worth of physics (three ragdolls, ten flying arrows, the ground) through the
// engine's physics layer and, for comparison, by Box2D's Step alone.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <memory>

#include "bench/support/ThreadClock.hpp"
#include "engine/Platform.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/internal/PhysicsWorld.hpp"
#include "tests/engine/physics/RagdollRig.hpp"

namespace {

constexpr int kStepsPerRun = 120;
constexpr float kDt = 1.0f / 60.0f;
constexpr float kRagdollX[] = {-250, 0, 250};
constexpr eng::Vec2 kArrowSize{40, 3};

eng::Vec2 arrowStart(int i) {
    return {-700.0f + 10.0f * i, 40.0f + 12.0f * i};
}
eng::Vec2 arrowVelocity(int i) {
    return eng::Vec2::fromAngle(5.0f + 3.0f * i) * 650.0f;
}

void buildEngineWorld() {
    using namespace eng;
    Physics2D::setGravity({0, -981});
    Physics2D::ignoreLayerCollision(physics_test::kRagdollLayer, physics_test::kRagdollLayer);
    GameObject& ground = GameObject::create("Ground");
    ground.transform().setPosition(Vec2{0, -10});
    ground.add<Rigidbody2D>().setBodyType(BodyType::Static);
    ground.add<BoxCollider2D>().setSize({3000, 20});
    for (int r = 0; r < 3; ++r) {
        GameObject& root = GameObject::create("Ragdoll");
        root.transform().setPosition(Vec2{kRagdollX[r], 100});
        physics_test::buildRagdoll(root, r == 2);
    }
    for (int i = 0; i < 10; ++i) {
        GameObject& arrow = GameObject::create("Arrow");
        arrow.transform().setPosition(arrowStart(i));
        arrow.transform().setLocalAngle(arrowVelocity(i).angle());
        auto& body = arrow.add<Rigidbody2D>();
        body.setBullet(true);
        body.setMass(0.05f);
        body.setVelocity(arrowVelocity(i));
        arrow.add<BoxCollider2D>().setSize(kArrowSize);
    }
}

/// One run of steps of the engine-built world: through the whole layer, or through Box2D's Step
/// alone (the same bodies, filter and listener, without pose sync, write-back and dispatch).
void stepRun(eng::PhysicsSystem& physics, bool wholeLayer) {
    for (int i = 0; i < kStepsPerRun; ++i) {
        if (wholeLayer) {
            physics.beforeFixedUpdate();
            physics.afterFixedUpdate(kDt);
        } else {
            physics.world().box2d().Step(kDt, 8, 3);
        }
    }
}

void stepEngineWorld(benchmark::State& state, bool wholeLayer) {
    eng::log::setQuiet(true);
    for (auto _ : state) {
        state.PauseTiming();
        auto platform = eng::Platform::start({});
        buildEngineWorld();
        auto* physics = platform->engine().system<eng::PhysicsSystem>();
        state.ResumeTiming();
        stepRun(*physics, wholeLayer);
        state.PauseTiming();
        platform.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kStepsPerRun);
}

void EngineLayer(benchmark::State& state) {
    stepEngineWorld(state, true);
}
void EngineWorldBox2DStepOnly(benchmark::State& state) {
    stepEngineWorld(state, false);
}

// The layer's cost over plain Box2D: the same world built afresh twice, stepped once by Box2D's
// Step alone and once through the whole layer, in turn on the thread's clock so that a change of
// load on the machine touches both alike. Both builds are the same, so Box2D moves both alike (a
// copy read back into a new Box2D world would not: its broad phase pairs bodies in another order,
// and the bullets' impacts come out otherwise within a second). Only the counter means anything.
void EngineLayerVsRaw(benchmark::State& state) {
    eng::log::setQuiet(true);
    double layer = 0, raw = 0;
    for (auto _ : state) {
        for (bool wholeLayer : {false, true}) {
            auto platform = eng::Platform::start({});
            buildEngineWorld();
            auto* physics = platform->engine().system<eng::PhysicsSystem>();
            double start = bench::threadSeconds();
            stepRun(*physics, wholeLayer);
            (wholeLayer ? layer : raw) += bench::threadSeconds() - start;
        }
    }
    state.counters["layer_vs_raw"] = raw > 0 ? layer / raw : 0;
}

}  // namespace

// Repeated, so the layer's share over plain Box2D reads from medians rather than from one noisy run.
BENCHMARK(EngineLayer)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineWorldBox2DStepOnly)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineLayerVsRaw)->Iterations(15)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
