// The game-over menu's coins: twice the score credited on fill, the same again for a video watched
// to the end (once), and the first-play bonus once per local day.
#include "engine/ui/Button.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/ui/YesNoPopup.hpp"
#include "game/meta/offers/FirstPlayButtonController.hpp"
#include "game/meta/offers/FirstPlayPref.hpp"
#include "game/meta/shop/ShopCoinController.hpp"
#include "support/StoreLockHolder.hpp"
#include "support/TempDir.hpp"
#include "tests/game/modes/EndlessMatchTest.hpp"

namespace endless_test {

namespace {

// Fixture for the menu filled directly through setValue and for the one reached through a real
// game over. The menu and its coin label are looked up anew at each call, because the tests start
// several matches in one body and must not keep a reference to an earlier one.
class GameOverMenuTest : public EndlessMatchTest {
protected:
    game::GameOverMenuController& menu() { return *match().gameOverMenu; }
    std::string coinText() { return text("PopupCanvas/SafePanel/GameOverMenu/Window/Blocks/Param/Coin"); }
};

// Each row runs on its own store and match. Score 12 credits 24 on fill; a Ready answer adds 24
// more for 48, while the other answers leave 24 and keep the doubling block on screen. Score 0
// shows that a watched video hides the block even when there is nothing to double.
TEST_F(GameOverMenuTest, DoublingPaysOnlyForAVideoWatchedToTheEnd) {
    using eng::services::AdAnswer;
    struct Case {
        AdAnswer answer;
        int score;
        int coins;   ///< balance after the video, the bonus left out
        const char* shown;
        bool blockHidden;
    };
    const Case cases[] = {{AdAnswer::Ready, 12, 48, "48", true},    {AdAnswer::Skipped, 12, 24, "24", false},
                          {AdAnswer::Failed, 12, 24, "24", false},  {AdAnswer::NotReady, 12, 24, "24", false},
                          {AdAnswer::Ready, 0, 0, "0", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        eng::setStore(eng::PreferenceStore::inMemory());
        // Must follow the store swap, since the mark lives in the store. Without it the first fill
        // would add the 200-coin bonus and break the exact balances below.
        game::FirstPlayPref::setTodayRewarded();
        ads(c.answer);
        startMatch();
        menu().setValue(c.score, 100);
        EXPECT_EQ(game::GamePref::getCoin(), 2 * c.score);
        menu().DuplicateCoin();
        step(5);
        // A second tap after a paid doubling pays nothing more.
        menu().DuplicateCoin();
        step(5);
        EXPECT_EQ(game::GamePref::getCoin(), c.coins);
        EXPECT_EQ(coinText(), c.shown);
        EXPECT_EQ(!menu().X2Tranform->gameObject().activeSelf(), c.blockHidden);
    }
}

// Coins that the store refuses (another program holds it) were not paid: the card shows none and
// offers no doubling, and neither the bonus nor its day is stored.
TEST_F(GameOverMenuTest, CoinsTheStoreRefusesAreNeitherShownNorDoubled) {
    testing_support::TempDir dir;
    eng::setStore(eng::PreferenceStore::open(dir.path()));
    ads(eng::services::AdAnswer::Ready);
    startMatch();
    eng::store().setBusyTimeout(std::chrono::milliseconds(20));
    {
        testing_support::StoreLockHolder other(eng::store().file());
        ASSERT_TRUE(other.held());
        menu().setValue(12, 100);
        EXPECT_EQ(coinText(), "0");
        EXPECT_FALSE(menu().X2Tranform->gameObject().activeSelf());
    }
    EXPECT_EQ(game::GamePref::getCoin(), 0);
    EXPECT_FALSE(game::FirstPlayPref::isTodayRewarded());
    eng::setStore(eng::PreferenceStore::inMemory());
}

TEST_F(GameOverMenuTest, FirstPlayBonusOncePerLocalDay) {
    startMatch();
    struct Step {
        std::int64_t at;
        std::int64_t coins;  ///< balance after the fill
    };
    // Score 1 credits 2 each time; the bonus comes on the first fill of each day.
    const Step steps[] = {{kNow, 202}, {kNow + 3'600'000, 204}, {kNow + kDayMs, 406}, {kNow + kDayMs + 60'000, 408}};
    // The rows share one store, so balances add up and their order matters: 200 + 2 = 202, an hour
    // later 204, the next day 204 + 202 = 406, a minute later 408.
    for (const Step& s : steps) {
        eng::LocalClock::setOverride(s.at);
        menu().setValue(1, 0);
        EXPECT_EQ(game::GamePref::getCoin(), s.coins);
        EXPECT_TRUE(game::FirstPlayPref::isTodayRewarded());
    }
    // The bonus itself: 200 coins and today marked.
    eng::setStore(eng::PreferenceStore::inMemory());
    EXPECT_FALSE(game::FirstPlayPref::isTodayRewarded());
    game::FirstPlayButtonController::Reward();
    // The new store starts at zero, so the balance equals the bonus alone.
    EXPECT_EQ(game::GamePref::getCoin(), game::FirstPlayButtonController::rewardCoin);
    EXPECT_TRUE(game::FirstPlayPref::isTodayRewarded());
}

// The day's first game over with no score, through the match's own end (the revive declined) and a
// tap on the double-coins button: the bonus is credited as the menu fills, the card shows only the
// match's coins, and the video pays nothing on top, neither the bonus again nor coins for no score.
TEST_F(GameOverMenuTest, TheDaysFirstGameOverPaysItsBonusOnFillAndAVideoAddsNothing) {
    ads(eng::services::AdAnswer::Ready, 20);
    startMatch();
    killPlayer();
    stepSeconds(game::PlayingSceneController::kDeathDelay + 0.6f);
    match().saveMeMenu->closeMenu();
    step();
    ASSERT_TRUE(menu().gameObject().activeSelf());
    EXPECT_EQ(game::GamePref::getCoin(), game::FirstPlayButtonController::rewardCoin);
    EXPECT_EQ(coinText(), "0");
    stepSeconds(1);
    const eng::Vec2 at = screenCentreOf(menu().X2Tranform->gameObject());
    play(eng::InputScript{}.mouseDown(0, at).mouseUp(1, at));
    ASSERT_TRUE(stepUntil([this] { return !menu().X2Tranform->gameObject().activeSelf(); }, 60))
        << "the video was watched to its end";
    EXPECT_EQ(game::GamePref::getCoin(), game::FirstPlayButtonController::rewardCoin);
    EXPECT_EQ(coinText(), "0");
}

TEST_F(GameOverMenuTest, WeaponTryOutAsksBeforeTheMenu) {
    struct Case {
        int answer;
        bool shopOpens;
    };
    for (Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.answer);
        // Set before the match starts, because starting it takes the value over and puts -1 back.
        game::WeaponPref::TrialWeapon = 3;
        auto& m = startMatch();
        EXPECT_EQ(m.TrialWeapon, 3);
        EXPECT_EQ(game::WeaponPref::TrialWeapon, -1) << "the try-out is used by this match only";
        EXPECT_EQ(m.playingStickman->getInChildren<game::StickmanUpdater>()->stickmanName,
                  game::WeaponPref::weapons()[3].resourceName);
        killEnemy(false);
        m.gameOver(0);
        EXPECT_EQ(game::GamePref::getScore(), 1) << "the best score is stored either way";
        // The menu stays hidden until the question is answered.
        EXPECT_FALSE(menu().gameObject().activeSelf());
        auto* question = eng::findFirst<game::YesNoPopup>();
        ASSERT_TRUE(question);
        step(30);
        std::vector<eng::Button*> buttons = question->gameObject().descendants<eng::Button>();
        ASSERT_EQ(buttons.size(), 2u);
        // The answer doubles as an index into the popup's buttons: 0 leads to the shop, 1 goes on
        // without it. Both end with the menu shown.
        buttons[c.answer]->onClick.raise();
        step(2);
        EXPECT_TRUE(menu().gameObject().activeSelf());
        auto* shop = eng::findFirst<game::ShopCoinController>();
        EXPECT_EQ(shop && shop->gameObject().activeInHierarchy(), c.shopOpens);
        // Clears the stored best score, so the next pass has to store its own 1.
        eng::setStore(eng::PreferenceStore::inMemory());
    }
}

}  // namespace

}  // namespace endless_test
