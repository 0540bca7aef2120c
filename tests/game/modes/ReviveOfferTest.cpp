// The revive offer after the first death: each of the video stand-in's answers, the countdown
// running out, one answer per opening whatever is tapped, the price edge, and pausing over it.
#include "engine/core/Time.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/shop/ShopCoinController.hpp"
#include "support/StoreLockHolder.hpp"
#include "support/TempDir.hpp"
#include "tests/game/modes/EndlessMatchTest.hpp"

namespace endless_test {

namespace {

class ReviveOfferTest : public EndlessMatchTest {
protected:
    /// Starts a match, kills the player and waits for the offer; counts its answers.
    game::SaveMeMenuController& openOffer() {
        auto& m = startMatch();
        killEnemy(false);
        killPlayer();
        stepSeconds(game::PlayingSceneController::kDeathDelay + 0.1f);
        EXPECT_TRUE(m.saveMeMenu->gameObject().activeSelf());
        m.saveMeMenu->onBuyComplete.addListener([this] { ++revived; });
        m.saveMeMenu->onClose.addListener([this] { ++closed; });
        return *m.saveMeMenu;
    }
    float remaining() const { return match().saveMeMenu->counter()->currentTime(); }
    bool gameOverShown() const { return match().gameOverMenu->gameObject().activeSelf(); }

    int revived = 0;
    int closed = 0;
};

TEST_F(ReviveOfferTest, VideoAnswers) {
    using eng::services::AdAnswer;
    struct Case {
        AdAnswer answer;
        const char* name;
        bool revives;
    };
    for (Case c : {Case{AdAnswer::Ready, "watched", true}, Case{AdAnswer::Skipped, "skipped", false},
                   Case{AdAnswer::Failed, "failed", false}, Case{AdAnswer::NotReady, "not ready", false}}) {
        SCOPED_TRACE(c.name);
        ads(c.answer);
        revived = closed = 0;
        auto& offer = openOffer();
        stepSeconds(3);
        ASSERT_LT(remaining(), 7.5f);
        offer.buyByAds();
        step(5);
        EXPECT_EQ(revived, c.revives ? 1 : 0);
        EXPECT_EQ(closed, 0);
        if (c.revives) {
            EXPECT_TRUE(game::PlayingSceneController::playing);
            EXPECT_TRUE(stepUntil([] { return living(player()); }, 10));
            // Late taps after the answer do nothing.
            offer.closeMenu();
            offer.buyByAds();
            step(5);
            EXPECT_EQ(closed, 0);
            EXPECT_EQ(revived, 1);
        } else {
            // The full ten seconds again, still counting, the offer still open.
            EXPECT_GT(remaining(), 9.8f);
            stepSeconds(1);
            EXPECT_LT(remaining(), 9.2f);
            EXPECT_TRUE(offer.gameObject().activeSelf());
            EXPECT_FALSE(game::PlayingSceneController::playing);
        }
    }
}

TEST_F(ReviveOfferTest, CountdownRunningOutEndsTheMatchAtOnce) {
    auto& offer = openOffer();
    stepSeconds(9.6f);
    EXPECT_FALSE(gameOverShown());
    ASSERT_TRUE(stepUntil([&] { return closed > 0; }, 40));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(offer.gameObject().activeSelf());
    EXPECT_TRUE(gameOverShown()) << "the menu must come without the death delay";
    // Taps after the close neither revive nor charge.
    game::GamePref::addCoin(1000);
    offer.buyByCoin();
    EXPECT_EQ(game::GamePref::getCoin(), 1000 + 200 + 2 * match().score);
    EXPECT_EQ(revived, 0);
}

TEST_F(ReviveOfferTest, CloseThenLateVideoSuccessDoesNotRevive) {
    ads(eng::services::AdAnswer::Ready, 30);
    auto& offer = openOffer();
    offer.buyByAds();
    step(2);
    offer.closeMenu();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(gameOverShown());
    step(40);
    EXPECT_EQ(revived, 0);
    EXPECT_FALSE(game::PlayingSceneController::playing);
}

TEST_F(ReviveOfferTest, PriceEdge) {
    struct Case {
        int coins;
        bool revives;
        int left;
    };
    for (Case c : {Case{499, false, 499}, Case{500, true, 0}}) {
        SCOPED_TRACE(c.coins);
        eng::setStore(eng::PreferenceStore::inMemory());
        skipLessons();
        game::GamePref::addCoin(c.coins);
        revived = closed = 0;
        auto& offer = openOffer();
        offer.buyByCoin();
        step();
        EXPECT_EQ(game::GamePref::getCoin(), c.left);
        EXPECT_EQ(revived, c.revives ? 1 : 0);
        auto* shop = eng::findFirst<game::ShopCoinController>();
        EXPECT_EQ(shop != nullptr, !c.revives) << "too few coins open the shop";
        if (!c.revives) {
            EXPECT_TRUE(offer.gameObject().activeSelf());
            EXPECT_LT(remaining(), 10);
        }
    }
}

// A coin revive that the store refuses (another program holds it) buys nothing: no revive, no coins
// taken, the offer still open.
TEST_F(ReviveOfferTest, ACoinReviveTheStoreRefusesBuysNothing) {
    testing_support::TempDir dir;
    eng::setStore(eng::PreferenceStore::open(dir.path()));
    skipLessons();
    game::GamePref::addCoin(1000);
    auto& offer = openOffer();
    eng::store().setBusyTimeout(std::chrono::milliseconds(20));
    {
        testing_support::StoreLockHolder other(eng::store().file());
        ASSERT_TRUE(other.held());
        offer.buyByCoin();
        step();
        EXPECT_EQ(revived, 0);
        EXPECT_EQ(game::GamePref::getCoin(), 1000);
        EXPECT_TRUE(offer.gameObject().activeSelf());
    }
    offer.buyByCoin();
    step();
    EXPECT_EQ(revived, 1) << "the same tap revives once the store takes the payment";
    EXPECT_EQ(game::GamePref::getCoin(), 500);
    eng::setStore(eng::PreferenceStore::inMemory());
}

TEST_F(ReviveOfferTest, PauseHoldsTheCountdownAndMenusMoveInRealTime) {
    auto& offer = openOffer();
    stepSeconds(2);
    const float before = remaining();
    match().PauseMenu->Show();
    step(2);
    EXPECT_EQ(eng::Time::timeScale(), 0);
    step(120);
    EXPECT_FLOAT_EQ(remaining(), before);
    EXPECT_TRUE(offer.gameObject().activeSelf());
    // The pause menu's opening runs on real time while game time stands.
    auto* animator = match().PauseMenu->gameObject().get<eng::Animator>();
    EXPECT_EQ(animator->currentState(), "Open");
    EXPECT_GT(animator->currentNormalizedTime(), 0.99f);

    // Back closes the pause menu, not the offer.
    play(eng::InputScript{}.back(0));
    step(3);
    EXPECT_FALSE(match().PauseMenu->gameObject().activeSelf());
    EXPECT_EQ(eng::Time::timeScale(), 1);
    stepSeconds(1);
    EXPECT_LT(remaining(), before - 0.9f);
    EXPECT_EQ(closed, 0);
}

}  // namespace

}  // namespace endless_test
