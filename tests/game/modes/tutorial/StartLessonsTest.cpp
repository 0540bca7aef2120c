// The lessons' start-screen side: the first launch's pointer at the play button, stored at the
// first touch on it and never shown again, and the button that plays the match lessons again,
// whose write is all or nothing.
#include "engine/core/Scenes.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"
#include "game/modes/tutorial/PlayButtonGuideController.hpp"
#include "game/modes/tutorial/StartMenuGuideController.hpp"
#include "support/RefusingStore.hpp"
#include "tests/game/modes/tutorial/LessonsTest.hpp"

namespace lessons_test {

namespace {

using game::GuidePref;

class StartLessonsTest : public LessonsTest {
protected:
    void loadStart() {
        ASSERT_TRUE(eng::Scenes::loadNow("StartScene"));
        step(5);
    }
    static game::StartMenuGuideController* guide() {
        return eng::findFirst<game::StartMenuGuideController>(true);
    }
    static bool pointerShown() {
        game::StartMenuGuideController* g = guide();
        game::PlayButtonGuideController* step = g ? g->playButtonGuide.get() : nullptr;
        return step && step->playTouchGuideView && step->playTouchGuideView->activeInHierarchy();
    }
    /// Taps the centre of the start screen's object at that path.
    void tapOn(const char* path) {
        eng::GameObject* o = eng::findInScene(path);
        ASSERT_TRUE(o) << path;
        tap(screenCentreOf(*o));
    }
    /// Four flags set, the fourth weapon active and the right hand: what a replay must change.
    static void playedBefore() {
        GuidePref::isStartGuided.setValue(true);
        skipLessons();
        game::WeaponPref::weapons()[3].setActive();
        game::GamePref::setLeftHand(false);
    }
};

TEST_F(StartLessonsTest, TheFirstStartPointsAtPlayUntilItIsTouchedAndNeverAgain) {
    loadStart();
    ASSERT_TRUE(pointerShown());
    // A touch elsewhere on the screen leaves the pointer where it is.
    tap({640, 268});
    EXPECT_TRUE(pointerShown());
    EXPECT_FALSE(GuidePref::isStartGuided.getValue());

    tapOn("SinglePlayer/Play");
    EXPECT_TRUE(GuidePref::isStartGuided.getValue());
    EXPECT_EQ(eng::Scenes::activeSceneName(), "PlayingScene") << "the touch still plays";
    EXPECT_EQ(flags(), (std::array<bool, 3>{false, false, false})) << "the match lessons are their own";

    loadStart();
    EXPECT_FALSE(pointerShown());
    EXPECT_FALSE(guide()->gameObject().activeSelf());
}

TEST_F(StartLessonsTest, ReplayClearsTheMatchLessonsAndStartsThemWithTheFirstWeaponInTheLeftHand) {
    playedBefore();
    loadStart();
    EXPECT_FALSE(pointerShown());
    tapOn("SinglePlayer/Lessons");
    step(2);
    EXPECT_EQ(eng::Scenes::activeSceneName(), "PlayingScene");
    EXPECT_EQ(flags(), (std::array<bool, 3>{false, false, false}));
    EXPECT_TRUE(GuidePref::isStartGuided.getValue()) << "the start pointer stays done";
    EXPECT_EQ(game::WeaponPref::GetNextUseWeapon(), 0);
    EXPECT_TRUE(game::GamePref::isLeftHand());
    EXPECT_TRUE(stepUntil([] { return shown<game::AimingGuideController>() != nullptr; }, 60))
        << "the match starts with the aiming lesson, no reload needed";
}

TEST_F(StartLessonsTest, AReplayTheStoreRefusesChangesNothingAndStaysOnTheStartScreen) {
    testing_support::RefusingStore file;
    eng::setStore(file.take());
    playedBefore();
    // The last of the writes is refused: the ones before it must not land on their own.
    file.refuse(game::GamePref::handControlKey);
    loadStart();
    tapOn("SinglePlayer/Lessons");
    step(2);
    EXPECT_EQ(eng::Scenes::activeSceneName(), "StartScene");
    EXPECT_EQ(flags(), (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(game::WeaponPref::GetNextUseWeapon(), 3);
    EXPECT_FALSE(game::GamePref::isLeftHand());
    eng::setStore(eng::PreferenceStore::inMemory());
}

}  // namespace

}  // namespace lessons_test
