// A busy endless match, headless, with the built-in archer on the player's side: what one game frame
// costs, and what Box2D's own step of the same world costs, for the frame-to-step ratio.
#include <benchmark/benchmark.h>

#include <box2d/b2_world.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/Content.hpp"
#include "engine/Platform.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Scenes.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/internal/PhysicsWorld.hpp"
#include "game/modes/endless/AutoplayArcher.hpp"

namespace {

// Twenty game seconds in: fighters on both sides, arrows in flight and stuck, a score. Each run
// then times ten game seconds, short of the match's end.
constexpr int kWarmUpFrames = 1200;

std::unique_ptr<eng::Platform> busyMatch() {
    eng::log::setQuiet(true);
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "bowstring-match-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    eng::App::setDataDir(dir.string());
    content::registerAll();
    eng::PlatformOptions o;
    o.headless = true;
    o.dataDir = dir;
    o.engine.seed = 1;
    auto platform = eng::Platform::start(o);
    eng::GameObject& player = eng::GameObject::create("Autoplay");
    player.add<game::AutoplayArcher>();
    eng::keepAcrossLoads(player);
    eng::Scenes::loadNow("PlayingScene");
    platform->engine().step(kWarmUpFrames);
    return platform;
}

void BM_BusyMatchFrame(benchmark::State& state) {
    auto platform = busyMatch();
    for (auto _ : state) platform->engine().frame();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BusyMatchFrame)->Unit(benchmark::kMicrosecond)->Iterations(600)->Repetitions(3);

void BM_BusyMatchBox2DStepOnly(benchmark::State& state) {
    auto platform = busyMatch();
    b2World& world = platform->engine().system<eng::PhysicsSystem>()->world().box2d();
    for (auto _ : state) world.Step(1.0f / 60, 8, 3);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BusyMatchBox2DStepOnly)->Unit(benchmark::kMicrosecond)->Iterations(600)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
