// One preference write with its save, on a file-backed store: what every progress change costs.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/store/PreferenceStore.hpp"

namespace {

// Runs `body(store, n)` each iteration on a fresh file-backed store in a temporary folder.
template <class Body>
void onFileStore(benchmark::State& state, Body body) {
    eng::log::setQuiet(true);
    std::string dir = (std::filesystem::temp_directory_path() / "bowstring-bench-XXXXXX").string();
    if (!::mkdtemp(dir.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        auto store = eng::PreferenceStore::open(dir);
        int n = 0;
        for (auto _ : state) body(*store, ++n);
    }
    std::filesystem::remove_all(dir);
}

// What the game pays per change: every write is followed by its save.
void writeAndSave(benchmark::State& state) {
    onFileStore(state, [](eng::PreferenceStore& store, int n) {
        store.setInt("score", n);
        store.save();
    });
}
BENCHMARK(writeAndSave)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// The commit alone (one synced log append), to tell its share from the checkpoint's.
void writeOnly(benchmark::State& state) {
    onFileStore(state, [](eng::PreferenceStore& store, int n) { store.setInt("score", n); });
}
BENCHMARK(writeOnly)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
