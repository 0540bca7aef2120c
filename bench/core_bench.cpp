// The engine's own cost per frame: lifecycle dispatch, routines and instantiation.
#include <benchmark/benchmark.h>

#include "engine/Platform.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Resources.hpp"

namespace {

class Spinner : public eng::Cloneable<Spinner> {
public:
    void update() override { transform().setLocalAngle(transform().localAngle() + 1); }
};

eng::Routine ticking() {
    for (;;) co_await eng::wait::seconds(0.1f);
}

std::unique_ptr<eng::Platform> headless() {
    eng::log::setQuiet(true);
    eng::PlatformOptions o;
    o.headless = true;
    return eng::Platform::start(o);
}

// A frame of an arena-sized scene: a few hundred objects in small trees, each with a behaviour.
void BM_FrameOfBusyScene(benchmark::State& state) {
    auto platform = headless();
    for (int i = 0; i < state.range(0); ++i) {
        eng::GameObject& root = eng::GameObject::create("fighter");
        for (int b = 0; b < 14; ++b) root.addChild("bone").add<Spinner>().startRoutine(ticking());
    }
    platform->engine().step();
    for (auto _ : state) platform->engine().frame();
    state.SetItemsProcessed(state.iterations() * state.range(0) * 14);
}
BENCHMARK(BM_FrameOfBusyScene)->Arg(4)->Arg(16);

// Cloning a fighter-sized template and sweeping it again.
void BM_InstantiateAndDestroy(benchmark::State& state) {
    auto platform = headless();
    auto tmpl = eng::GameObject::createTemplate("template");
    eng::GameObject* at = tmpl.get();
    for (int b = 0; b < 40; ++b) at = &at->addChild("part");
    for (auto _ : state) {
        eng::GameObject& copy = eng::instantiate(*tmpl);
        eng::destroy(copy);
        platform->engine().frame();
    }
}
BENCHMARK(BM_InstantiateAndDestroy);

}  // namespace

BENCHMARK_MAIN();
