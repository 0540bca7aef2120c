// The real screens headless: the splash hands over to the start screen, which shows the stored best
// score and sound setting and quits on the back key; switches reset the time scale, a restart keeps it.
#include <gtest/gtest.h>

#include "content/Content.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Objects.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/save/StoreWrite.hpp"
#include "game/foundation/scenes/DontDestroyOnLoadView.hpp"
#include "game/foundation/scenes/ExecuteOnMainThreadController.hpp"
#include "game/foundation/scenes/GameSceneManager.hpp"
#include "support/UiTest.hpp"

namespace {

class ScreensFlowTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        content::registerAll();
    }
    /// Runs from the splash until the start screen has started.
    void reachStartScreen() {
        ASSERT_TRUE(eng::Scenes::loadNow(content::kFirstScene));
        ASSERT_TRUE(stepUntil([] { return eng::Scenes::activeSceneName() == "StartScene"; }, 300));
        step(2);
    }
    static std::string scoreText() {
        eng::GameObject* o = eng::findInScene("SinglePlayer/Score");
        return o && o->get<eng::Text>() ? o->get<eng::Text>()->text() : "<none>";
    }
};

TEST_F(ScreensFlowTest, SplashReachesStartScreenWithStoredScoreAndSound) {
    struct Case {
        int score;
        int sound;
        const char* text;
        bool masterOn;
    };
    // A stored "sound" of 2 is not exactly 1, so it counts as off.
    for (Case c : {Case{0, 1, "BEST SCORE: 0", true}, Case{1234, 0, "BEST SCORE: 1234", false},
                   Case{7, 2, "BEST SCORE: 7", false}}) {
        SCOPED_TRACE(c.text);
        game::StoreWrite::setInt("score", c.score);
        game::StoreWrite::setInt("sound", c.sound);
        reachStartScreen();
        EXPECT_EQ(scoreText(), c.text);
        EXPECT_EQ(eng::AudioSystem::current()->masterOn(), c.masterOn);
    }
    // The start screen made the runner once, however often it opened.
    EXPECT_EQ(eng::countLive<game::ExecuteOnMainThreadController>(), 1);
}

TEST_F(ScreensFlowTest, SplashLogoFadesInThenHandsOver) {
    // The white title over the dark sky: how light its line is, on average, and how many pixels are
    // fully white.
    struct Look {
        float light = 0;
        int white = 0;
    };
    auto titleLine = [this] {
        auto r = render();
        Look look;
        int n = 0;
        for (int y = 260; y < 340; y += 2)
            for (int x = 400; x < 880; x += 2, ++n) {
                eng::Color c = pixelAt(*r, x, y);
                look.light += (c.r + c.g + c.b) / 3;
                look.white += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
            }
        look.light /= static_cast<float>(n);
        return look;
    };
    ASSERT_TRUE(eng::Scenes::loadNow(content::kFirstScene));
    step(1);
    const Look first = titleLine();
    step(29);
    const Look halfWay = titleLine();
    step(40);
    const Look shown = titleLine();
    EXPECT_EQ(first.white, 0);
    EXPECT_GT(halfWay.light, first.light + 0.02f);
    EXPECT_GT(shown.light, halfWay.light + 0.02f);
    EXPECT_GT(shown.white, 300);
    // It hands over once the fade has had its second and a half.
    EXPECT_EQ(eng::Scenes::activeSceneName(), content::kFirstScene);
    step(25);
    EXPECT_EQ(eng::Scenes::activeSceneName(), "StartScene");
}

TEST_F(ScreensFlowTest, BackKeyOnStartScreenQuits) {
    reachStartScreen();
    play(eng::InputScript{}.back(0));
    step(1);
    EXPECT_TRUE(engine().quitRequested());
}

TEST_F(ScreensFlowTest, SwitchesResetTimeScaleRestartKeepsIt) {
    reachStartScreen();
    eng::Time::setTimeScale(0.25f);
    game::GameSceneManager::spin();
    step(1);
    EXPECT_EQ(eng::Scenes::activeSceneName(), "Spin Reward");
    EXPECT_EQ(eng::Time::timeScale(), 1);

    eng::GameObject* before = eng::findInScene("Placeholder");
    ASSERT_NE(before, nullptr);
    eng::Ref<eng::GameObject> old(before);
    eng::Time::setTimeScale(0);
    game::GameSceneManager::resetCurrentScene();
    step(1);
    EXPECT_EQ(eng::Scenes::activeSceneName(), "Spin Reward");
    EXPECT_FALSE(old.alive());
    EXPECT_NE(eng::findInScene("Placeholder"), nullptr);
    EXPECT_EQ(eng::Time::timeScale(), 0);
}

TEST_F(ScreensFlowTest, UnknownSceneOrNoLevelStays) {
    reachStartScreen();
    eng::Time::setTimeScale(0.5f);
    game::GameSceneManager::LevelPlaying();
    step(1);
    EXPECT_EQ(eng::Scenes::activeSceneName(), "StartScene");
    EXPECT_EQ(eng::Time::timeScale(), 0.5f);
}

TEST_F(ScreensFlowTest, PlaceholderBackKeyReturnsToStart) {
    reachStartScreen();
    game::GameSceneManager::onlinePlay();
    step(2);
    ASSERT_EQ(eng::Scenes::activeSceneName(), "OnlinePlay");
    play(eng::InputScript{}.back(0));
    step(3);
    EXPECT_EQ(eng::Scenes::activeSceneName(), "StartScene");
    EXPECT_FALSE(engine().quitRequested());
}

TEST_F(ScreensFlowTest, PersistentViewSurvivesLoadsOnce) {
    auto build = [](eng::Scene&) {
        eng::GameObject::create("Keeper").add<game::DontDestroyOnLoadView>();
        eng::GameObject::create("Other").add<game::DontDestroyOnLoadView>();
    };
    std::string name = loadScene(build);
    step(1);
    eng::Scenes::load(name);
    step(2);
    int keepers = 0, others = 0;
    for (auto* v : eng::findAll<game::DontDestroyOnLoadView>(true)) {
        if (v->pendingDestroy()) continue;
        keepers += v->gameObject().name() == "Keeper";
        others += v->gameObject().name() == "Other";
    }
    // Two different kept objects do not count as copies of each other.
    EXPECT_EQ(keepers, 1);
    EXPECT_EQ(others, 1);
}

}  // namespace
