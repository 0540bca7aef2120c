// The level mode's boss fight and the two-player match as the game plays them headless with
// autoplay: whole engine frames from a busy moment, each beside a step of a plain Box2D copy of the
// very same world, as MatchFrame does for the endless match.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/FramesBesideCopy.hpp"
#include "bench/support/ModeRun.hpp"

namespace {

// Frames timed from the busy moment: two seconds of play.
constexpr int kWindow = 120;

// Levels whose boss fights are measured: the first, and the first of the second arena with its boss.
constexpr int kBossLevels[] = {1, 11};

void framesFrom(benchmark::State& state, bench::ModeRun& run) {
    bench::FramesBesideCopy frames(run.engine());
    std::string error;
    for (auto _ : state) {
        const double frame = frames.frame(error);
        if (frame < 0) return state.SkipWithError(error.c_str());
        state.SetIterationTime(frame);
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["raw_step_ms"] = frames.raw() / static_cast<double>(state.iterations()) * 1e3;
    state.counters["frame_vs_raw"] = frames.raw() > 0 ? frames.frames() / frames.raw() : 0;
    state.counters["busy_frame"] = run.busyFrame();
    state.counters["seed"] = run.seed();
    state.counters["copies"] = frames.copies();
    state.counters["bodies"] = frames.bodies();
}

// The player against the level's boss with arrows in flight.
void LevelBossFrame(benchmark::State& state) {
    std::string error;
    const int level = kBossLevels[state.range(0)];
    auto run = bench::ModeRun::busy(error, bench::ModeRun::Mode::LevelBoss, 1, level);
    if (!run) return state.SkipWithError(error.c_str());
    state.counters["level"] = level;
    framesFrom(state, *run);
}
BENCHMARK(LevelBossFrame)
    ->DenseRange(0, static_cast<int>(std::size(kBossLevels)) - 1)
    ->Iterations(kWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Both players alive and shooting, two arrows in flight.
void TwoPlayerFrame(benchmark::State& state) {
    std::string error;
    auto run =
        bench::ModeRun::busy(error, bench::ModeRun::Mode::TwoPlayer, static_cast<unsigned>(state.range(0)));
    if (!run) return state.SkipWithError(error.c_str());
    framesFrom(state, *run);
}
BENCHMARK(TwoPlayerFrame)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Iterations(kWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
