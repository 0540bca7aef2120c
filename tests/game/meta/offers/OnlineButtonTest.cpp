// The online button's stage: which figure runs when and from which side, how the stage copes with
// lists and durations that leave it nothing to do, and how the screens covering the button switch
// its camera off and on, on a stage of its own and on the start screen.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/Content.hpp"
#include "content/scenes/OnlineStage.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/scenes/StartSceneController.hpp"
#include "game/foundation/scenes/StartSceneSettingUIController.hpp"
#include "game/foundation/ui/Popup.hpp"
#include "game/meta/offers/OnlineButtonAnimationController.hpp"
#include "game/meta/offers/OnlineButtonAnimationSceneController.hpp"
#include "game/meta/offers/OnlineButtonCameraController.hpp"
#include "game/meta/offers/ShowHideOnlineButtonCamera.hpp"
#include "game/meta/progression/ArchievementController.hpp"
#include "game/meta/shop/ShopCoinController.hpp"
#include "game/modes/level/GameMap_LevelPanelController.hpp"
#include "support/UiTest.hpp"

namespace {

using game::OnlineButtonAnimationController;
using game::OnlineButtonAnimationSceneController;
using game::OnlineButtonCameraController;

/// One run as the stage sent it: the figure's name, its side, and the frame it started in.
struct FigureRun {
    std::string figure;
    bool left;
    std::int64_t frame;
    eng::Ref<OnlineButtonAnimationController> copy;
};

class OnlineStageTest : public testing_support::UiTest {
protected:
    /// A stage whose figures are inactive templates named after `start` and `random`, each run lasting
    /// `duration`; the stage starts at the next frame.
    OnlineButtonAnimationSceneController& stage(std::vector<std::string> start,
                                                std::vector<std::string> random, float duration) {
        OnlineButtonAnimationSceneController* made = nullptr;
        loadScene([&](eng::Scene&) {
            eng::GameObject& root = make("Stage");
            auto& show = root.add<OnlineButtonAnimationSceneController>();
            auto figure = [&](const std::string& name) {
                eng::GameObject& f = make(name, &root);
                f.transform().setLocalScale({2, 3});
                auto& c = f.add<OnlineButtonAnimationController>();
                c.duration = duration;
                f.setActive(false);
                return eng::Ref<OnlineButtonAnimationController>(c);
            };
            for (const auto& name : start) show.StartAnimation.push_back(figure(name));
            for (const auto& name : random) show.RandomAnimation.push_back(figure(name));
            made = &show;
        });
        return *made;
    }
    /// Steps `frames` frames, noting every figure that starts running.
    void watch(int frames) {
        for (int i = 0; i < frames; ++i) {
            step();
            for (OnlineButtonAnimationController* f : eng::findAll<OnlineButtonAnimationController>()) {
                if (!seen_.insert(f->id().slot * 1000003ull + f->id().generation).second) continue;
                runs.push_back({f->gameObject().name(), f->Left, eng::Time::frameCount(), f});
            }
        }
    }
    std::vector<FigureRun> runs;

private:
    std::set<std::uint64_t> seen_;
};

TEST_F(OnlineStageTest, EachStartFigureRunsFromTheLeftThenTheRightThenRandomOnesKeepAlternating) {
    auto& show = stage({"A", "B"}, {"R1", "R2"}, 0.5f);
    watch(30 * 20);
    ASSERT_GE(runs.size(), 19u);
    const std::vector<std::pair<std::string, bool>> first{
        {"A", true}, {"A", false}, {"B", true}, {"B", false}};
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(runs[i].figure, first[i].first) << "run " << i;
        EXPECT_EQ(runs[i].left, first[i].second) << "run " << i;
    }
    std::set<std::string> drawn;
    for (std::size_t i = first.size(); i < runs.size(); ++i) {
        EXPECT_TRUE(runs[i].figure == "R1" || runs[i].figure == "R2") << runs[i].figure;
        EXPECT_EQ(runs[i].left, i % 2 == 0) << "run " << i;
        drawn.insert(runs[i].figure);
    }
    EXPECT_EQ(drawn.size(), 2u);  // both random figures come up
    // One run every half second of game time (the frame after, when the clock's rounding falls short).
    for (std::size_t i = 1; i < runs.size(); ++i) {
        EXPECT_GE(runs[i].frame - runs[i - 1].frame, 30) << "run " << i;
        EXPECT_LE(runs[i].frame - runs[i - 1].frame, 31) << "run " << i;
    }
    EXPECT_EQ(show.count, static_cast<int>(runs.size()));
    // Each copy faces its way, keeping the template's size.
    for (const FigureRun& run : runs) {
        ASSERT_TRUE(run.copy);
        EXPECT_FLOAT_EQ(run.copy->transform().localScale().x, run.left ? 2 : -2);
        EXPECT_FLOAT_EQ(run.copy->transform().localScale().y, 3);
    }
}

TEST_F(OnlineStageTest, WithoutStartFiguresTheRandomOnesRunFromTheFirstRun) {
    stage({}, {"R"}, 0.25f);
    watch(40);
    ASSERT_GE(runs.size(), 3u);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].figure, "R");
        EXPECT_EQ(runs[i].left, i % 2 == 0);
    }
}

TEST_F(OnlineStageTest, WithNoRandomFiguresTheStageStopsOnceTheStartFiguresHaveRun) {
    eng::log::Capture log;
    auto& show = stage({"A"}, {}, 0.25f);
    watch(120);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].left);
    EXPECT_FALSE(runs[1].left);
    EXPECT_EQ(log.count(eng::log::Level::Error), 1);
    EXPECT_EQ(show.count, 2);
}

TEST_F(OnlineStageTest, RunsOfNoLengthComeOneAFrameAndStandStillWithGameTime) {
    stage({"A"}, {"R"}, 0);
    watch(10);
    // One run a frame from the stage's first frame on: never a burst within one frame.
    ASSERT_EQ(runs.size(), 10u);
    for (std::size_t i = 1; i < runs.size(); ++i) EXPECT_EQ(runs[i].frame, runs[i - 1].frame + 1);

    runs.clear();
    stage({"A"}, {"R"}, 0.5f);
    watch(2);
    eng::Time::setTimeScale(0);
    watch(120);
    EXPECT_EQ(runs.size(), 1u);  // the stage waits in game time
    eng::Time::setTimeScale(1);
}

TEST_F(OnlineStageTest, CoversHideTheCameraUntilTheLastOneIsGone) {
    eng::Ref<eng::GameObject> lens;
    std::vector<eng::Ref<eng::GameObject>> covers;
    loadScene([&](eng::Scene&) {
        eng::GameObject& rig = make("Rig");
        lens = make("Camera", &rig);
        lens->add<eng::Camera>();
        rig.add<OnlineButtonCameraController>();
        for (const char* name : {"Settings", "Shop", "Offer"}) {
            eng::GameObject& cover = make(name);
            cover.add<game::ShowHideOnlineButtonCamera>();
            cover.setActive(false);
            covers.emplace_back(cover);
        }
    });
    ASSERT_EQ(OnlineButtonCameraController::camera.get(), lens->get<eng::Camera>());
    auto showing = [&] { return lens->activeSelf(); };
    EXPECT_TRUE(showing());

    covers[0]->setActive(true);
    EXPECT_FALSE(showing());
    covers[1]->setActive(true);
    covers[0]->setActive(false);
    EXPECT_FALSE(showing()) << "one cover is still open";
    covers[1]->setActive(false);
    EXPECT_TRUE(showing());

    // A cover destroyed while open gives its place back.
    covers[2]->setActive(true);
    covers[1]->setActive(true);
    eng::destroy(*covers[2]);
    step();
    EXPECT_FALSE(showing());
    eng::destroy(covers[1]->get<game::ShowHideOnlineButtonCamera>());
    step();
    EXPECT_TRUE(showing());
    EXPECT_EQ(OnlineButtonCameraController::count, 0);

    // A cover opened before the rig exists keeps the new rig's camera off.
    covers[0]->setActive(true);
    loadScene([&](eng::Scene&) {
        eng::GameObject& cover = make("Popup");
        cover.add<game::ShowHideOnlineButtonCamera>();
        eng::GameObject& rig = make("Rig");
        lens = make("Camera", &rig);
        lens->add<eng::Camera>();
        rig.add<OnlineButtonCameraController>();
    });
    EXPECT_FALSE(showing());
    EXPECT_EQ(OnlineButtonCameraController::count, -1) << "the old scene's cover gave its place back";
}

class OnlineButtonOnStartScreenTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        eng::setStore(eng::PreferenceStore::inMemory());
        content::registerAll();
    }
    void TearDown() override {
        UiTest::TearDown();
        eng::setStore(nullptr);
    }
    void loadStart() {
        ASSERT_TRUE(eng::Scenes::loadNow("StartScene"));
        step(2);
        screen = eng::findInScene("SinglePlayer/Online/Face/Screen");
        ASSERT_TRUE(screen);
        ASSERT_TRUE(OnlineButtonCameraController::camera);
    }
    eng::Camera& camera() { return *OnlineButtonCameraController::camera; }
    bool showing() { return camera().gameObject().activeInHierarchy(); }
    /// The screen's rect as fractions of the window, from the bottom-left.
    eng::Rect screenOnWindow() const {
        const auto c = screen->rectTransform()->worldCorners();
        const eng::Vec2 lo = eng::Camera::mainView().worldToScreen({c[0], 0});
        const eng::Vec2 hi = eng::Camera::mainView().worldToScreen({c[2], 0});
        const float w = static_cast<float>(eng::Screen::width()),
                    h = static_cast<float>(eng::Screen::height());
        return {lo.x / w, lo.y / h, (hi.x - lo.x) / w, (hi.y - lo.y) / h};
    }
    static void expectNear(const eng::Rect& a, const eng::Rect& b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.width, b.width, 1e-4f);
        EXPECT_NEAR(a.height, b.height, 1e-4f);
    }
    eng::GameObject* screen = nullptr;
};

TEST_F(OnlineButtonOnStartScreenTest, TheStageIsDrawnOverTheButtonsScreenOnEveryWindowShape) {
    struct Size {
        int width, height;
    };
    for (Size s : {Size{1280, 720}, Size{800, 600}, Size{2560, 1080}}) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        eng::Screen::set(s.width, s.height, 96);
        loadStart();
        expectNear(camera().viewport(), screenOnWindow());
        // The stage stands behind the screen from the first frame, so no streak ever jumps to it.
        eng::GameObject* stage = eng::findInScene("OnlineStage");
        ASSERT_TRUE(stage);
        EXPECT_NEAR((stage->transform().position().xy() - screen->transform().position().xy()).length(), 0,
                    1e-3f);
        EXPECT_FLOAT_EQ(camera().halfHeight(), content::kOnlineScreenHeight / 2);
        // The main camera leaves the figures to the stage's camera.
        ASSERT_TRUE(eng::Camera::main());
        EXPECT_FALSE(eng::Camera::main()->seesLayer(content::kOnlineStageLayer));
        EXPECT_TRUE(camera().seesLayer(content::kOnlineStageLayer));
        EXPECT_EQ(camera().cullingMask(), 1u << content::kOnlineStageLayer);
    }
    // The window changes shape while the screen is shown.
    eng::Screen::set(1024, 768, 96);
    step(2);
    expectNear(camera().viewport(), screenOnWindow());
}

TEST_F(OnlineButtonOnStartScreenTest, FiguresRunAcrossTheScreenAndLeaveAtTheEndOfTheirRun) {
    loadStart();
    // The first run: from the left edge of the screen to the right, gone once it is over.
    eng::GameObject* runner = nullptr;
    for (auto* f : eng::findAll<OnlineButtonAnimationController>()) runner = &f->gameObject();
    ASSERT_TRUE(runner);
    EXPECT_EQ(runner->name(), "Runner");
    eng::Ref<eng::GameObject> first(runner);
    const float left = screen->rectTransform()->worldCorners()[0].x;
    const float right = screen->rectTransform()->worldCorners()[2].x;
    float lowest = 1e9f, highest = -1e9f;
    while (first && !first->get<OnlineButtonAnimationController>()->pendingDestroy() &&
           eng::Time::frameCount() < 200) {
        const float x = first->find("Runner")->transform().position().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        step();
    }
    EXPECT_LT(lowest, left);
    EXPECT_GT(highest, right);
    EXPECT_LT(eng::Time::frameCount(), 200) << "the run ended";
    step();
    EXPECT_FALSE(first);
    // The stage goes on with the next figure, from the right.
    step(10);
    auto figures = eng::findAll<OnlineButtonAnimationController>();
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_FALSE(figures[0]->Left);
}

TEST_F(OnlineButtonOnStartScreenTest, TheSettingsPanelTheMapAndTheShopEachHideTheStageWhileOpen) {
    loadStart();
    EXPECT_TRUE(showing());
    auto* settings = eng::findFirst<game::StartSceneSettingUIController>(true);
    ASSERT_TRUE(settings);
    settings->Show();
    EXPECT_FALSE(showing());
    auto* map = eng::findFirst<game::GameMap_LevelPanelController>(true);
    ASSERT_TRUE(map);
    map->gameObject().get<game::Popup>()->show();
    settings->Hide();
    EXPECT_FALSE(showing()) << "the map is still open";
    map->gameObject().get<game::Popup>()->hide();
    step(60);
    EXPECT_TRUE(showing());

    auto* start = eng::findFirst<game::StartSceneController>();
    ASSERT_TRUE(start);
    game::ShopCoinController* shop = game::ShopCoinController::openOrCreate(start->shopCoin);
    ASSERT_TRUE(shop);
    shop->show(game::ShopCoinController::weaponsTab);
    EXPECT_FALSE(showing());
    // Leaving the screen with the shop open leaves no cover counted for the next visit.
    loadStart();
    EXPECT_TRUE(showing());
    EXPECT_EQ(OnlineButtonCameraController::count, 0);
}

TEST_F(OnlineButtonOnStartScreenTest, EveryPopupCoversTheButton) {
    std::vector<std::string> popups;
    for (const std::string& name : eng::Resources::templateNames()) {
        const eng::GameObject* t = eng::Resources::loadTemplate(name);
        if (!t || !(t->get<game::Popup>() || t->get<game::ShopCoinController>() ||
                    t->get<game::ArchievementController>()))
            continue;
        popups.push_back(name);
        EXPECT_TRUE(t->get<game::ShowHideOnlineButtonCamera>()) << name << " opens over the online button";
    }
    EXPECT_GE(popups.size(), 3u);
}

}  // namespace
