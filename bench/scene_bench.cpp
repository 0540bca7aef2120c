// Loading the endless match from a started platform until it is ready to play: the load itself and
// the frames that build the player, the first time in a process (every template and sprite built
// from scratch) and again (from the caches, with the previous match torn down).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/support/MatchRun.hpp"

namespace {

// A match that is not ready after this many frames counts as a failed load.
constexpr int kMaxBuildFrames = 60;

using Clock = std::chrono::steady_clock;

// One load: frames until ready (-1: never), and the wall seconds of the build and of those frames.
struct Load {
    int frames = -1;
    double build = 0, frameTime = 0;
};

// Loads the match and runs frames until it is ready.
Load loadUntilReady(bench::MatchRun& run) {
    Load load;
    auto start = Clock::now();
    run.loadMatch();
    auto built = Clock::now();
    for (int frames = 1; frames <= kMaxBuildFrames; ++frames) {
        run.engine().frame();
        if (bench::MatchRun::matchReady()) {
            load.frames = frames;
            break;
        }
    }
    load.build = std::chrono::duration<double>(built - start).count();
    load.frameTime = std::chrono::duration<double>(Clock::now() - built).count();
    return load;
}

// Where a load's time goes: the scene build, and the frames until the match is ready.
void addLoadCounters(benchmark::State& state, double build, double frames, int frameCount) {
    using benchmark::Counter;
    state.counters["build_ms"] = Counter(build * 1e3, Counter::kAvgIterations);
    state.counters["frames_ms"] = Counter(frames * 1e3, Counter::kAvgIterations);
    state.counters["frames"] = frameCount;
}

// Only the first load of a process measures the cold caches: scripts/bench runs it in fresh
// processes, and it refuses to time anything after another load.
void PlayingSceneFirstLoad(benchmark::State& state) {
    static bool loadedBefore = false;
    auto run = bench::MatchRun::open();
    Load load;
    for (auto _ : state) {
        if (loadedBefore) {
            state.SkipWithError("not the first load of this process: run this benchmark on its own");
            break;
        }
        loadedBefore = true;
        load = loadUntilReady(*run);
        if (load.frames < 0) state.SkipWithError("the match was never ready");
    }
    addLoadCounters(state, load.build, load.frameTime, load.frames);
}
BENCHMARK(PlayingSceneFirstLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

void PlayingSceneLoad(benchmark::State& state) {
    auto run = bench::MatchRun::open();
    Load load = loadUntilReady(*run);
    double build = 0, frames = 0;
    for (auto _ : state) {
        load = loadUntilReady(*run);
        if (load.frames < 0) {
            state.SkipWithError("the match was never ready");
            break;
        }
        build += load.build;
        frames += load.frameTime;
    }
    addLoadCounters(state, build, frames, load.frames);
}
BENCHMARK(PlayingSceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
