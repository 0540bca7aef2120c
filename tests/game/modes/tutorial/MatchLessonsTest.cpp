// The endless match's lessons played headless through the real scene: the first match through
// aiming, the bomb and the super arrow to the congratulation, the normal match and its game over;
// a player lost during a lesson and re-created; a try-out and a match whose lessons are taken
// running none; the aiming lesson's switch to the first weapon and the left hand.
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"
#include "game/modes/tutorial/SuperDamageGuideViewController.hpp"
#include "tests/game/modes/tutorial/LessonsTest.hpp"

namespace lessons_test {

namespace {

using game::GamePlayGuideController;
using game::GuidePref;

class MatchLessonsTest : public LessonsTest {
protected:
    /// The item lesson's card, while it is open.
    static game::Popup* itemCard() {
        auto* card = eng::findFirst<game::SuperDamageGuideViewController>();
        return card ? card->gameObject().get<game::Popup>() : nullptr;
    }
    /// Presses the card's close button with a finger, as a player would.
    void closeItemCard() {
        ASSERT_TRUE(itemCard());
        eng::GameObject* close = itemCard()->gameObject().find("Window/Close");
        ASSERT_TRUE(close);
        tap(screenCentreOf(*close));
        ASSERT_TRUE(stepUntil([] { return !itemCard(); }, 60)) << "the card closes";
    }
    /// Shoots until a shot sticks in the enemy (the enemy stands still, so the first usually does).
    void hitEnemyUntil(const std::function<bool()>& done) {
        for (int shot = 0; shot < 6 && !done(); ++shot) {
            shootByDrag();
            stepUntil(done, 90);
        }
        ASSERT_TRUE(done());
    }
    static bool lessonsOver() {
        GamePlayGuideController* s = sequencer();
        return s && !s->gameObject().activeSelf();
    }
};

TEST_F(MatchLessonsTest, AFirstMatchRunsTheThreeLessonsThenPlaysOnToItsGameOver) {
    loadMatch();
    // Aiming: the preview on, the enemy standing still without its bot, no pick-ups.
    ASSERT_TRUE(stepUntil([] { return shown<game::AimingGuideController>() != nullptr; }, 30));
    EXPECT_TRUE(GamePlayGuideController::inGuide);
    EXPECT_TRUE(enemyHeld());
    EXPECT_TRUE(dropZonesOff());
    auto* drag = match().playingStickman->getInChildren<game::DragConsoleController>();
    ASSERT_TRUE(drag);
    EXPECT_TRUE(drag->showGuide);
    EXPECT_TRUE(shown<game::AimingGuideController>()->aimingGuideView->gameObject().activeSelf());
    hitEnemyUntil([] { return GuidePref::isAimingGuided.getValue(); });
    EXPECT_EQ(flags(), (std::array<bool, 3>{true, false, false}));
    EXPECT_FALSE(drag->showGuide) << "the preview goes with the lesson";

    // The bomb falls on the player, who comes back 2.5 s later without a revive offer.
    ASSERT_TRUE(stepUntil([] { return shown<game::BoomGuideController>() != nullptr; }, 120));
    EXPECT_TRUE(enemyHeld());
    EXPECT_TRUE(dropZonesOff());
    game::StickmanArcherCharacter* first = player();
    ASSERT_TRUE(stepUntil([] { return GuidePref::isBoomGuided.getValue(); }, 6 * 60)) << "the bomb goes off";
    step(2);
    EXPECT_FALSE(living(first)) << "the blast takes the player standing under it";
    ASSERT_TRUE(stepUntil([first] { return living(player()) && player() != first; }, 3 * 60));
    EXPECT_FALSE(match().saveMeMenu->gameObject().activeSelf());
    EXPECT_EQ(match().saveMeCount(), 0);

    // The super arrow: the panel out, a shot while the card is open does not count.
    ASSERT_TRUE(stepUntil([] { return shown<game::SuperDamageGuideController>() != nullptr; }, 4 * 60));
    ASSERT_TRUE(itemCard());
    step(20);
    EXPECT_TRUE(match().ItemPanel->gameObject().activeInHierarchy());
    shootByDrag();
    EXPECT_FALSE(GuidePref::isItemGuided.getValue()) << "the card is still open";
    closeItemCard();
    shootByDrag();
    EXPECT_EQ(flags(), (std::array<bool, 3>{true, true, true}));

    // The congratulation, then the ordinary match: enemies with bots, pick-ups, revive offers.
    ASSERT_TRUE(stepUntil([] { return match().gameObject().scene() && lessonsOver(); }, 120));
    EXPECT_FALSE(GamePlayGuideController::inGuide);
    EXPECT_TRUE(sequencer()->congratulationView->activeSelf());
    EXPECT_FALSE(shown<game::SuperDamageGuideController>()) << "the last lesson goes with the sequence";
    EXPECT_FALSE(match().mainAutomatic->forGuide);
    EXPECT_FALSE(dropZonesOff());
    killEnemy(false);
    EXPECT_FALSE(enemyHeld()) << "the next enemy has its bot";
    killPlayer();
    ASSERT_TRUE(stepUntil([] { return match().saveMeMenu->gameObject().activeSelf(); }, 120));
    match().saveMeMenu->closeMenu();
    ASSERT_TRUE(stepUntil([] { return match().gameOverMenu->gameObject().activeSelf(); }, 120));
}

// What the aiming lesson's hand shows is a shot that hits: a finger that pulls as it does, give or
// take a little, snaps onto the recommended pull and strikes the enemy, on narrow and wide screens.
TEST_F(MatchLessonsTest, ThePullTheHandShowsHitsTheHeldEnemy) {
    struct Case {
        int width;
        eng::Vec2 slack;
        int finger;  // -1: the mouse
    };
    for (Case c : {Case{960, {0, 0}, 0}, Case{1280, {12, -8}, -1}, Case{1560, {-10, 6}, 0}}) {
        SCOPED_TRACE(c.width);
        game::GuidePref::resetGuide();
        eng::Screen::set(c.width, 720, 96);
        loadMatch();
        ASSERT_TRUE(stepUntil([] { return shown<game::AimingGuideController>() != nullptr; }, 30));
        auto* hint =
            shown<game::AimingGuideController>()->aimingGuideView->gameObject().find("DragHint/Start");
        ASSERT_TRUE(hint);
        auto* drag = match().playingStickman->getInChildren<game::DragConsoleController>();
        ASSERT_TRUE(drag);
        bool snapped = false;
        drag->onPerfectGuideShot.addListener([&snapped](bool onGuide) { snapped = onGuide; });
        const eng::Vec2 from = screenCentreOf(*hint) + eng::Vec2{c.width / 2.0f - 640, 0};
        play(eng::InputScript{}.drag(1, c.finger, from, from + eng::Vec2{-241, -65} + c.slack, 12));
        EXPECT_TRUE(stepUntil([] { return GuidePref::isAimingGuided.getValue(); }, 150));
        EXPECT_TRUE(snapped) << "the shot took the recommended pull";
    }
}

// However long a lesson takes, no second pair of enemies with bots joins it; the pair comes after.
TEST_F(MatchLessonsTest, NoTwoEnemyPhaseStartsDuringALesson) {
    loadMatch();
    ASSERT_TRUE(stepUntil([] { return shown<game::AimingGuideController>() != nullptr; }, 30));
    // Past the longest wait before a two-enemy phase.
    stepSeconds(match().mainAutomatic->TwoStickmanPeriodRange.y + 1);
    killEnemy(false);
    EXPECT_FALSE(match().AutomaticStickmanCenter->Spawning);
    EXPECT_FALSE(match().AutomaticStickmanSide->Spawning);
    EXPECT_TRUE(enemyHeld()) << "the main spawner's next enemy stands still too";
    skipLessons();
    hitEnemyUntil([] { return !GamePlayGuideController::inGuide; });
    ASSERT_TRUE(stepUntil([] { return living(enemy()); }, 200));
    enemy()->die();
    step(2);
    EXPECT_TRUE(match().AutomaticStickmanCenter->Spawning || match().AutomaticStickmanSide->Spawning)
        << "the phase starts at the first death after the lessons";
}

TEST_F(MatchLessonsTest, APlayerLostDuringALessonComesBackAndTheLessonBindsToTheNewOne) {
    struct Case {
        const char* name;
        bool aimingTaken;
    };
    for (Case c : {Case{"aiming", false}, Case{"super arrow", true}}) {
        SCOPED_TRACE(c.name);
        game::GuidePref::resetGuide();
        if (c.aimingTaken) {
            GuidePref::isAimingGuided.setValue(true);
            GuidePref::isBoomGuided.setValue(true);
        }
        loadMatch();
        ASSERT_TRUE(stepUntil(
            [&] {
                return c.aimingTaken ? shown<game::SuperDamageGuideController>() != nullptr
                                     : shown<game::AimingGuideController>() != nullptr;
            },
            60));
        dieAndComeBack();
        EXPECT_FALSE(match().saveMeMenu->gameObject().activeSelf()) << "no revive is used up";
        EXPECT_TRUE(GamePlayGuideController::inGuide);
        if (c.aimingTaken) {
            closeItemCard();
            shootByDrag();
            EXPECT_TRUE(GuidePref::isItemGuided.getValue()) << "the new player's shot counts";
        } else {
            auto* drag = match().playingStickman->getInChildren<game::DragConsoleController>();
            ASSERT_TRUE(drag);
            EXPECT_TRUE(drag->showGuide) << "the new player gets the preview";
            hitEnemyUntil([] { return GuidePref::isAimingGuided.getValue(); });
        }
    }
}

TEST_F(MatchLessonsTest, NoLessonRunsInATryOutOrOnceAllAreTaken) {
    struct Case {
        const char* name;
        int trialWeapon;
        bool taken;
    };
    for (Case c : {Case{"weapon try-out", 4, false}, Case{"all taken", -1, true}}) {
        SCOPED_TRACE(c.name);
        game::GuidePref::resetGuide();
        if (c.taken) skipLessons();
        game::WeaponPref::weapons()[2].setActive();
        game::GamePref::setLeftHand(false);
        game::WeaponPref::TrialWeapon = c.trialWeapon;
        loadMatch();
        step(10);
        EXPECT_FALSE(GamePlayGuideController::inGuide);
        ASSERT_TRUE(sequencer());
        EXPECT_FALSE(sequencer()->gameObject().activeSelf());
        EXPECT_FALSE(sequencer()->congratulationView->activeSelf());
        EXPECT_EQ(eng::Scenes::activeSceneName(), "PlayingScene");
        EXPECT_EQ(match().TrialWeapon, c.trialWeapon) << "the try-out is kept";
        EXPECT_EQ(game::WeaponPref::GetNextUseWeapon(), 2) << "nothing switches the weapon";
        EXPECT_FALSE(game::GamePref::isLeftHand());
        EXPECT_EQ(flags(), (std::array<bool, 3>{c.taken, c.taken, c.taken}));
        EXPECT_FALSE(enemyHeld());
        // A death ends in the revive offer as in any match.
        killPlayer();
        EXPECT_TRUE(stepUntil([] { return match().saveMeMenu->gameObject().activeSelf(); }, 120));
    }
}

TEST_F(MatchLessonsTest, TheAimingLessonRestartsTheMatchWithTheFirstWeaponInTheLeftHand) {
    game::WeaponPref::weapons()[2].setActive();
    game::GamePref::setLeftHand(false);
    ASSERT_TRUE(eng::Scenes::loadNow("PlayingScene"));
    eng::Ref<game::PlayingSceneController> first = game::PlayingSceneController::i;
    ASSERT_TRUE(stepUntil([first] { return game::PlayingSceneController::i != first; }, 60))
        << "the scene reloads";
    EXPECT_EQ(game::WeaponPref::GetNextUseWeapon(), 0);
    EXPECT_TRUE(game::GamePref::isLeftHand());
    EXPECT_EQ(flags(), (std::array<bool, 3>{false, false, false}));
    ASSERT_TRUE(stepUntil([] { return shown<game::AimingGuideController>() != nullptr; }, 60));
    EXPECT_EQ(match().playingStickman->getInChildren<game::StickmanUpdater>()->stickmanName, "Bowman");
}

}  // namespace

}  // namespace lessons_test
