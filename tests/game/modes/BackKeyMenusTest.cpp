// The back key in the endless match answers the window on top: the shop over the pause menu, a
// question over the shop, the revive offer and the game-over menu, each press acting once.
#include "engine/core/Time.hpp"
#include "game/foundation/ui/YesNoPopup.hpp"
#include "game/meta/shop/ShopCoinController.hpp"
#include "tests/game/modes/EndlessMatchTest.hpp"

namespace endless_test {

namespace {

class BackKeyMenusTest : public EndlessMatchTest {
protected:
    /// One back press, then enough frames for what it opens or closes (menus move in real time).
    void back() {
        play(eng::InputScript{}.back(0));
        step(40);
    }
    /// A mouse click at the centre of the object's rect.
    void click(const eng::GameObject& o) {
        auto corners = o.rectTransform()->worldCorners();
        eng::Vec2 p = (corners[0] + corners[2]) * 0.5f + eng::Vec2{640, 360};
        play(eng::InputScript{}.mouseDown(0, p).mouseUp(1, p));
        step(40);
    }
    static bool paused() { return match().PauseMenu->gameObject().activeSelf(); }
    static game::ShopCoinController* shop() {
        auto all = eng::findAll<game::ShopCoinController>(true);
        return all.empty() ? nullptr : all.front();
    }
    static bool shopOpen() { return shop() && shop()->gameObject().activeSelf(); }
};

TEST_F(BackKeyMenusTest, ShopOverPauseClosesFirstThenPauseThenBackPausesAgain) {
    startMatch();
    back();
    ASSERT_TRUE(paused());
    EXPECT_EQ(eng::Time::timeScale(), 0);
    click(*eng::findInScene("PopupCanvas/SafePanel/PauseMenu/Window/ShopCoin"));
    ASSERT_TRUE(shopOpen());

    back();
    EXPECT_FALSE(shopOpen()) << "the shop on top answers";
    EXPECT_TRUE(paused()) << "the pause menu behind it stays";
    back();
    EXPECT_FALSE(paused());
    EXPECT_EQ(eng::Time::timeScale(), 1);
    back();
    EXPECT_TRUE(paused());

    // The same window opened again takes part again.
    match().PauseMenu->ShopItem();
    step(40);
    ASSERT_TRUE(shopOpen());
    back();
    EXPECT_FALSE(shopOpen());
    EXPECT_TRUE(paused());
}

TEST_F(BackKeyMenusTest, QuestionOverShopHoldsTheKeyUntilAnswered) {
    startMatch();
    back();
    match().PauseMenu->ShopWeapon();
    step(40);
    ASSERT_TRUE(shopOpen());
    int answer = -1;
    auto* question = game::YesNoPopup::ShowPopup("NOT ENOUGH COIN", "WATCH A VIDEO", {"NO", "TRY"},
                                                 [&](int i) { answer = i; });
    ASSERT_NE(question, nullptr);
    eng::Ref<eng::GameObject> window(question->gameObject());
    step(20);

    // Backing out of a question is no answer: the caller would wait for ever.
    back();
    back();
    EXPECT_TRUE(window.alive());
    EXPECT_EQ(answer, -1);
    EXPECT_TRUE(shopOpen());
    EXPECT_TRUE(paused());

    eng::GameObject* row = question->ButtonTemplate->gameObject().parent();
    click(*row->childAt(1));  // "NO", the first copy after the hidden template
    EXPECT_EQ(answer, 0);
    EXPECT_FALSE(window.alive());
    back();
    EXPECT_FALSE(shopOpen());
    EXPECT_TRUE(paused());
    back();
    EXPECT_FALSE(paused());
}

TEST_F(BackKeyMenusTest, BackDeclinesTheReviveOfferThenLeavesTheGameOverMenu) {
    startMatch();
    killEnemy(false);
    killPlayer();
    stepSeconds(game::PlayingSceneController::kDeathDelay + 0.1f);
    ASSERT_TRUE(match().saveMeMenu->gameObject().activeSelf());
    int closed = 0;
    match().saveMeMenu->onClose.addListener([&] { ++closed; });

    back();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(paused()) << "one press, one answer: the match behind does not pause";
    ASSERT_TRUE(match().gameOverMenu->gameObject().activeSelf());

    back();
    step(2);
    EXPECT_EQ(eng::Scenes::activeSceneName(), "StartScene");
}

}  // namespace

}  // namespace endless_test
