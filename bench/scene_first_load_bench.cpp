// The first load of every scene in a process (every template, sprite and text it needs built from
// scratch): the scene's build and its first frame (where its components start), each sample in a
// fresh child process so that no cache of an earlier load flatters it. Later loads of the endless
// match are in scene_bench.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/support/HeadlessGame.hpp"
#include "engine/core/Scenes.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// Every scene of the game; the level arenas play their first level.
const char* const kScenes[] = {"HelloScreen", "StartScene",   "PlayingScene",  "WeaponTrial",
                               "TwoPlayer",   "LevelPlaying", "LevelPlaying2", "LevelPlaying3",
                               "DuelArena",   "CarouselDemo", "Spin Reward",   "OnlinePlay"};

// What a child measured: milliseconds of the build and of the first frame; a build of -1 when the
// scene did not load.
struct Load {
    double build = -1, frame = 0;
};

// In the child: starts the platform on a fresh data folder, loads the scene, runs its first frame.
[[noreturn]] void loadInChild(const char* scene, int out) {
    const std::filesystem::path dir = bench::freshDataDir("bowstring-load");
    Load load;
    if (!dir.empty()) {
        if (auto platform = bench::startHeadless(dir, 1)) {
            auto start = Clock::now();
            const bool loaded = eng::Scenes::loadNow(scene);
            auto built = Clock::now();
            platform->engine().frame();
            if (loaded) {
                load.build = std::chrono::duration<double, std::milli>(built - start).count();
                load.frame = std::chrono::duration<double, std::milli>(Clock::now() - built).count();
            }
        }
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    const bool sent = ::write(out, &load, sizeof load) == static_cast<ssize_t>(sizeof load);
    // No destructors of statics: the child's exit must not touch what the parent holds.
    ::_exit(sent ? 0 : 1);
}

Load loadInFreshProcess(const char* scene) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        loadInChild(scene, fds[1]);
    }
    ::close(fds[1]);
    Load load;
    if (child < 0 || ::read(fds[0], &load, sizeof load) != static_cast<ssize_t>(sizeof load)) load = {};
    ::close(fds[0]);
    int status = 0;
    if (child > 0) ::waitpid(child, &status, 0);
    return load;
}

void SceneFirstLoad(benchmark::State& state) {
    const char* scene = kScenes[state.range(0)];
    double build = 0, frame = 0;
    for (auto _ : state) {
        const Load load = loadInFreshProcess(scene);
        if (load.build < 0) return state.SkipWithError(std::string("could not load ").append(scene).c_str());
        build += load.build;
        frame += load.frame;
        state.SetIterationTime((load.build + load.frame) / 1e3);
    }
    state.SetLabel(scene);
    const double n = static_cast<double>(state.iterations());
    state.counters["build_ms"] = build / n;
    state.counters["frame_ms"] = frame / n;
}
BENCHMARK(SceneFirstLoad)
    ->DenseRange(0, static_cast<int>(std::size(kScenes)) - 1)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
