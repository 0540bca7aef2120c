// Ten minutes of headless autoplay as the game plays them, against a plain duel written with Box2D
// alone and a plain Box2D copy of the game's own world, both stepped beside every frame. A program
// of its own, so that the other benchmarks' runs add nothing to its process.
#include <benchmark/benchmark.h>
#include <box2d/b2_body.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/support/MatchRun.hpp"
#include "bench/support/PlainDuel.hpp"
#include "bench/support/ThreadClock.hpp"
#include "bench/support/WorldCopy.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/internal/PhysicsWorld.hpp"

namespace {

constexpr float kDt = 1.0f / 60.0f;
// Ten minutes of play: several matches with their menus and reloads.
constexpr unsigned kAutoplaySeed = 1;
constexpr int kAutoplayFrames = 36000;

/// Dynamic bodies Box2D simulates now (not asleep): what a world's step costs goes with them.
int awakeDynamicBodies(b2World& world) {
    int n = 0;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        n += b->GetType() == b2_dynamicBody && b->IsEnabled() && b->IsAwake();
    return n;
}

// The game's whole headless frame over ten minutes of autoplay from a fresh match (the matches,
// the menus between them and the reloads), each frame followed on the same clock by a step of
// the plain duel (what Box2D alone costs for a world like a match's, written the simplest way) and
// by a step of a plain Box2D copy of the game's own world, made again whenever its make-up changes
// (as in MatchFrame). Also how many seconds of play the autoplay runs per wall second.
void AutoplayVsPlainDuel(benchmark::State& state) {
    double frames = 0, duel = 0, own = 0, wall = 0, gameAwake = 0, duelAwake = 0;
    int matches = 0, copies = 0;
    for (auto _ : state) {
        auto run = bench::MatchRun::open(std::nullopt, kAutoplaySeed);
        run->loadMatch();
        eng::Engine& engine = run->engine();
        bench::PlainDuel plain;
        std::unique_ptr<bench::WorldCopy> copy;
        for (int i = 0; i < kAutoplayFrames; ++i) {
            auto wallStart = std::chrono::steady_clock::now();
            double start = bench::threadSeconds();
            engine.frame();
            double middle = bench::threadSeconds();
            wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
            frames += middle - start;
            plain.step();
            double end = bench::threadSeconds();
            duel += end - middle;
            if (!copy || !copy->follow()) {
                std::string error;
                if (!(copy = bench::WorldCopy::of(engine.system<eng::PhysicsSystem>()->world(), error)))
                    return state.SkipWithError(error.c_str());
                copy->world().Step(kDt, 8, 3);  // finds the contacts, warm-starts the next step
                ++copies;
                end = bench::threadSeconds();
            }
            copy->step(kDt);
            own += bench::threadSeconds() - end;
            gameAwake += awakeDynamicBodies(engine.system<eng::PhysicsSystem>()->world().box2d());
            duelAwake += awakeDynamicBodies(plain.world());
        }
        matches = run->autoplay().matches;
        state.SetIterationTime(frames);
        // Ten minutes hold several matches: none means the autoplay stood still, and its frames
        // would flatter the engine.
        if (matches == 0) return state.SkipWithError("the autoplay finished no match in ten minutes");
    }
    double n = double(state.iterations()) * kAutoplayFrames;
    state.counters["frame_us"] = frames / n * 1e6;
    state.counters["duel_us"] = duel / n * 1e6;
    state.counters["own_world_us"] = own / n * 1e6;
    state.counters["frame_vs_duel"] = duel > 0 ? frames / duel : 0;
    state.counters["own_world_vs_duel"] = duel > 0 ? own / duel : 0;
    state.counters["game_s_per_wall_s"] = wall > 0 ? n * kDt / wall : 0;
    state.counters["game_awake_bodies"] = gameAwake / n;
    state.counters["duel_awake_bodies"] = duelAwake / n;
    state.counters["copies"] = copies;
    state.counters["matches"] = matches;
}
BENCHMARK(AutoplayVsPlainDuel)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
