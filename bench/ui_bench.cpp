// UI frames at 1280 x 720 as the game pays for them, whole engine frames (updates, the layout pass and
// the drawing in software): a busy synthetic frame, 50 images and 20 texts on two canvases with one
// counter changing every frame as the coin and score counters do; and the game's shop window open over
// the start screen on its weapons and on its characters (with their animated previews) while its list
// scrolls; the start screen under the achievement window, its list glided to a claimable row; and the
// start screen itself with its online button's stage running, and with its stage map open, turning pages.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <memory>

#include "content/Content.hpp"
#include "engine/Platform.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Scenes.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/scenes/StartSceneController.hpp"
#include "game/meta/progression/ArchievementController.hpp"
#include "game/meta/progression/ArchievementList.hpp"
#include "game/meta/shop/ShopCoinController.hpp"
#include "game/modes/level/GameMap_LevelPanelController.hpp"

namespace {

/// Loads the start screen without the visit's offer, which would cover what is measured.
bool loadStartScreen() {
    game::StartSceneController::lastNotificationTime = std::numeric_limits<float>::infinity();
    return eng::Scenes::loadNow("StartScene");
}

/// A platform drawing in software at 1280 x 720 with the start screen loaded (as loadStartScreen)
/// and its first frames run; null when either failed.
std::unique_ptr<eng::Platform> startScreenInSoftware() {
    eng::log::setQuiet(true);
    eng::Screen::set(1280, 720, 96);
    content::registerAll();
    eng::PlatformOptions options;
    options.renderer = eng::RendererKind::Software;
    options.engine.virtualClock = true;
    auto platform = eng::Platform::start(options);
    if (!platform || !loadStartScreen()) return nullptr;
    platform->engine().step(2);
    return platform;
}

// The pointer from rectTransform() is used without a null check, so the object must already carry
// one when create returns.
eng::GameObject& rectAt(eng::GameObject& parent, eng::Vec2 position, eng::Vec2 size) {
    eng::GameObject& o = eng::GameObject::create("Rect", &parent, true);
    o.rectTransform()->setAnchoredPosition(position);
    o.rectTransform()->setSizeDelta(size);
    return o;
}

eng::Canvas& makeCanvas(const char* name, int order) {
    eng::GameObject& o = eng::GameObject::create(name, nullptr, true);
    o.add<eng::CanvasScaler>();
    auto& c = o.add<eng::Canvas>();
    c.setSortingOrder(order);
    return c;
}

void BM_SoftwareUiFrame(benchmark::State& state) {
    eng::log::setQuiet(true);
    eng::Screen::set(1280, 720, 96);
    eng::PlatformOptions options;
    options.renderer = eng::RendererKind::Software;
    options.engine.virtualClock = true;
    auto platform = eng::Platform::start(options);
    eng::SpriteRegistry::addProcedural("bench.panel", 64, 64,
                                       [](eng::Painter& p, eng::Vec2 s) {
                                           p.fillRoundedRect({0, 0, s.x, s.y}, 16, eng::Color::white());
                                       },
                                       {0.5f, 0.5f}, {20, 20, 20, 20});
    eng::SpriteRegistry::addProcedural("bench.sky", 4, 256, [](eng::Painter& p, eng::Vec2 s) {
        p.gradient({0, 0, s.x, s.y}, eng::Color::hex(0xf6c177), eng::Color::hex(0x3a6ea5));
    });
    auto panel = eng::SpriteRegistry::load("bench.panel");

    eng::Canvas& back = makeCanvas("Arena", 0);
    auto& sky = rectAt(back.gameObject(), {}, {1280, 720}).add<eng::Image>();
    sky.setSprite(eng::SpriteRegistry::load("bench.sky"));
    eng::Canvas& hud = makeCanvas("Hud", 10);
    for (int i = 0; i < 49; ++i) {
        eng::GameObject& parent = i % 2 ? hud.gameObject() : back.gameObject();
        auto& img =
            rectAt(parent, {-560.0f + (i % 7) * 180, -300.0f + (i / 7) * 95}, {160, 80}).add<eng::Image>();
        img.setColor(eng::Color::hex(0x2d6cdf + i * 0x030201));
        if (i % 3 == 0) {
            img.setSprite(panel);
            img.setType(eng::ImageType::Sliced);
        }
    }
    for (int i = 0; i < 20; ++i) {
        auto& text = rectAt(hud.gameObject(), {-540.0f + (i % 5) * 270, -250.0f + (i / 5) * 150}, {240, 60})
                         .add<eng::Text>();
        text.setFontSize(28);
        text.setAlignment(eng::TextAnchor::MiddleCenter);
        text.setText(fmt::format("Level <color=#ffd166>{}</color>", i + 1));
    }
    // A counter as the game shows coins: an icon and a number in a row that fits its content.
    eng::GameObject& row = rectAt(hud.gameObject(), {0, 320}, {0, 48});
    row.add<eng::HorizontalLayoutGroup>().setSpacing(8);
    row.add<eng::ContentSizeFitter>().setHorizontalFit(eng::FitMode::PreferredSize);
    rectAt(row, {}, {40, 40}).add<eng::Image>().setSprite(panel);
    eng::GameObject& number = rectAt(row, {}, {0, 48});
    number.add<eng::ContentSizeFitter>().setHorizontalFit(eng::FitMode::PreferredSize);
    auto* counter = &number.add<eng::Text>();
    counter->setFontSize(32);
    eng::Engine& engine = platform->engine();
    engine.step();
    int frame = 0;
    for (auto _ : state) {
        counter->setText(fmt::format("Coins {}", frame++));
        engine.frame();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SoftwareUiFrame)->Unit(benchmark::kMillisecond);

// A whole engine frame with the shop open on tab `range(0)`, drawn in software: the list slides a
// little every frame, as under a dragging finger, so nothing drawn stays where it was.
void ShopFrameSoftware(benchmark::State& state) {
    auto platform = startScreenInSoftware();
    if (!platform) return state.SkipWithError("no start screen");
    auto* start = eng::findFirst<game::StartSceneController>();
    game::ShopCoinController* shop =
        start ? game::ShopCoinController::openOrCreate(start->shopCoin) : nullptr;
    if (!shop) return state.SkipWithError("no shop window");
    const int tab = static_cast<int>(state.range(0));
    shop->show(tab);
    platform->engine().step(30);
    auto* list = shop->Panels[static_cast<std::size_t>(tab)]->getInChildren<eng::ScrollRect>();
    if (!list) return state.SkipWithError("the tab has no list");
    int frame = 0;
    for (auto _ : state) {
        const float swing = std::sin(0.05f * static_cast<float>(frame++));
        list->setNormalizedPosition({0.5f + 0.4f * swing, 0});
        platform->engine().frame();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ShopFrameSoftware)
    ->Arg(game::ShopCoinController::weaponsTab)
    ->Arg(game::ShopCoinController::charactersTab)
    ->Unit(benchmark::kMillisecond);

void BM_SoftwareAchievementWindowFrame(benchmark::State& state) {
    eng::log::setQuiet(true);
    eng::Screen::set(1280, 720, 96);
    eng::PlatformOptions options;
    options.renderer = eng::RendererKind::Software;
    options.engine.virtualClock = true;
    auto platform = eng::Platform::start(options);
    eng::setStore(eng::PreferenceStore::inMemory());
    content::registerAll();
    game::ArchievementList::reset();
    // Rows at every stage: some on their way, two claimable halfway down the list.
    auto& entries = game::ArchievementList::instance().archievements;
    entries[0].script()->addCount(32);
    entries[3].script()->addCount(30);
    entries[8].script()->addCount(10);
    entries[12].script()->addCount(3);
    if (!loadStartScreen()) {
        state.SkipWithError("no start screen");
        return;
    }
    platform->engine().step(2);
    game::ArchievementController::showAchievementPopup();
    platform->engine().step(120);
    for (auto _ : state) platform->engine().frame();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    eng::setStore(nullptr);
}
BENCHMARK(BM_SoftwareAchievementWindowFrame)->Unit(benchmark::kMillisecond);

// The start screen, its stage's figures running across the online button and its clock ticking.
void StartScreenFrameSoftware(benchmark::State& state) {
    auto platform = startScreenInSoftware();
    if (!platform) return state.SkipWithError("no start screen");
    for (auto _ : state) platform->engine().frame();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(StartScreenFrameSoftware)->Unit(benchmark::kMillisecond);

// The start screen with its stage map open, as the levels button opens it, turning a page every
// second (the carousel's glide and the backgrounds' cross-fade), there and back across the map.
void StageMapFrameSoftware(benchmark::State& state) {
    auto platform = startScreenInSoftware();
    if (!platform) return state.SkipWithError("no start screen");
    eng::GameObject* levels = eng::findFirst<game::StartSceneController>()->gameObject().child("Levels");
    eng::Button* open = levels ? levels->get<eng::Button>() : nullptr;
    if (!open) return state.SkipWithError("no levels button");
    open->onClick.raise();
    platform->engine().step(60);
    auto* map = eng::findFirst<game::GameMap_LevelPanelController>();
    game::ScrollRectButtonController* pages = map ? map->ButtonController.get() : nullptr;
    if (!pages || !map->gameObject().activeInHierarchy())
        return state.SkipWithError("the stage map did not open");
    int frame = 0, turn = 1;
    for (auto _ : state) {
        if (++frame % 60 == 0) {
            if (frame % 600 == 0) turn = -turn;
            pages->nextContent(turn);
        }
        platform->engine().frame();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(StageMapFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
