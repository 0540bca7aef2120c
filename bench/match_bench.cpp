// The endless match as the game plays it headless with autoplay: a busy frame (the player, two
// enemies, arrows in flight and a ragdoll falling) with no renderer and in software at 1280 x 720,
// and a plain Box2D step of the very same world for comparison. Ten minutes of autoplay are timed
// in autoplay_bench, loading the match in scene_bench.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/MatchRun.hpp"
#include "bench/support/ThreadClock.hpp"
#include "bench/support/WorldCopy.hpp"
#include "engine/core/Screen.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/internal/PhysicsWorld.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"

namespace {

// Frames (and plain steps) timed from the busy moment: two seconds of play, over which the
// arrows land, the ragdoll settles and the next shots leave, as in any stretch of a match.
constexpr int kWindow = 120;
constexpr float kDt = 1.0f / 60.0f;

std::unique_ptr<bench::WorldCopy> copyOfLiveWorld(benchmark::State& state, eng::Engine& engine) {
    std::string error;
    auto copy = bench::WorldCopy::of(engine.system<eng::PhysicsSystem>()->world(), error);
    if (!copy) state.SkipWithError(error.c_str());
    return copy;
}

void addFrameCounters(benchmark::State& state) {
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// Whole engine frames from a busy moment, each followed by a step of a plain Box2D copy of the
// same world: the copy takes the poses the game gave the bodies it moves itself (animated bones),
// and is made again when the world's make-up changes (a fighter dies, an arrow sticks or goes), so
// that frame after frame it is the world the engine stepped. Both are timed on the same clock;
// only the engine frame counts as the benchmark's time.
void MatchFrame(benchmark::State& state) {
    std::string error;
    auto moment = bench::MatchRun::kMoments[static_cast<std::size_t>(state.range(0))];
    auto match = bench::MatchRun::busy(error, std::nullopt, moment);
    if (!match) return state.SkipWithError(error.c_str());
    eng::Engine& engine = match->engine();
    auto copy = copyOfLiveWorld(state, engine);
    if (!copy) return;
    double frames = 0, raw = 0;
    int copies = 1;
    for (auto _ : state) {
        double start = bench::threadSeconds();
        engine.frame();
        double frame = bench::threadSeconds() - start;
        frames += frame;
        state.SetIterationTime(frame);
        if (!copy->follow()) {
            if (!(copy = copyOfLiveWorld(state, engine))) return;
            copy->world().Step(kDt, 8, 3);  // finds the contacts, warm-starts the next step
            ++copies;
        }
        start = bench::threadSeconds();
        copy->step(kDt);
        raw += bench::threadSeconds() - start;
    }
    addFrameCounters(state);
    state.counters["raw_step_ms"] = raw / static_cast<double>(state.iterations()) * 1e3;
    state.counters["frame_vs_raw"] = frames / raw;
    state.counters["busy_frame"] = match->busyFrame();
    state.counters["seed"] = match->seed();
    state.counters["copies"] = copies;
    state.counters["bodies"] = copy->world().GetBodyCount();
}
BENCHMARK(MatchFrame)
    ->DenseRange(0, static_cast<int>(bench::MatchRun::kMoments.size()) - 1)
    ->Iterations(kWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same frames drawn by the software renderer the screenshots use, at 1280 x 720.
void MatchFrameSoftware(benchmark::State& state) {
    eng::Screen::set(1280, 720, 96);
    std::string error;
    auto match = bench::MatchRun::busy(error, eng::RendererKind::Software);
    if (!match) return state.SkipWithError(error.c_str());
    for (auto _ : state) match->engine().frame();
    addFrameCounters(state);
}
BENCHMARK(MatchFrameSoftware)->Iterations(kWindow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
