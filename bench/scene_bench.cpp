// Loading the endless match from a started platform until it is ready to play: the load itself and
// the frames that build the player, the first time in a process (every template and sprite built
// from scratch) and again (from the caches, with the previous match torn down).
#include <benchmark/benchmark.h>

#include "bench/support/MatchRun.hpp"

namespace {

// A match that is not ready after this many frames counts as a failed load.
constexpr int kMaxBuildFrames = 60;

// Loads the match and runs frames until it is ready; the number of frames, or -1 when it never was.
int loadUntilReady(bench::MatchRun& run) {
    run.loadMatch();
    for (int frames = 1; frames <= kMaxBuildFrames; ++frames) {
        run.engine().frame();
        if (bench::MatchRun::matchReady()) return frames;
    }
    return -1;
}

// Only the first load of a process measures the cold caches: scripts/bench runs it in fresh
// processes, and it refuses to time anything after another load.
void PlayingSceneFirstLoad(benchmark::State& state) {
    static bool loadedBefore = false;
    auto run = bench::MatchRun::open();
    int frames = 0;
    for (auto _ : state) {
        if (loadedBefore) {
            state.SkipWithError("not the first load of this process: run this benchmark on its own");
            break;
        }
        loadedBefore = true;
        frames = loadUntilReady(*run);
    }
    if (frames < 0) state.SkipWithError("the match was never ready");
    state.counters["frames"] = frames;
}
BENCHMARK(PlayingSceneFirstLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

void PlayingSceneLoad(benchmark::State& state) {
    auto run = bench::MatchRun::open();
    int frames = loadUntilReady(*run);
    for (auto _ : state) {
        frames = loadUntilReady(*run);
        if (frames < 0) {
            state.SkipWithError("the match was never ready");
            break;
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(PlayingSceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
