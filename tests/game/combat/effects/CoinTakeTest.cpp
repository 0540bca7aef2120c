// The coin pick-up in an endless match: it credits its coins once, to the balance and to the match's
// purse, pops up showing them, flies into the HUD counter's coin and is gone when it gets there.
#include <gtest/gtest.h>

#include "engine/core/Objects.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/effects/CoinTakeController.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/shop/CoinViewController.hpp"
#include "tests/game/modes/EndlessMatchTest.hpp"

using namespace eng;

namespace {

using CoinTake = endless_test::EndlessMatchTest;

TEST_F(CoinTake, ItCreditsOnceShowsItsCoinsAndFliesIntoTheCounter) {
    game::GamePref::addCoin(5);
    game::PlayingSceneController& m = startMatch();
    const int collected = m.collectedCoin;
    GameObject* pickUp = player()->coinTakeTemplate.get();
    ASSERT_NE(pickUp, nullptr) << "every fighter keeps the pick-up";
    auto* counter = findFirst<game::CoinViewController>();
    ASSERT_NE(counter, nullptr);
    const Vec2 icon = counter->gameObject().child("Icon")->transform().position().xy();

    auto* canvas = player()->gameObject().inAncestors<Canvas>();
    GameObject& coin = instantiate(*pickUp, &canvas->gameObject());
    const Vec2 start = player()->transform().position().xy() + Vec2{0, 120};
    coin.transform().setPosition(start);
    Ref<GameObject> shown(coin);
    step();
    EXPECT_EQ(game::GamePref::getCoin(), 15);
    EXPECT_EQ(m.collectedCoin, collected + 10);
    EXPECT_EQ(coin.child("number")->get<Text>()->text(), "10");
    EXPECT_EQ(counter->text->text(), "15");
    EXPECT_LT(coin.transform().localScale().x, 0.5f) << "it pops up from nothing";

    step(6);  // 0.1 s after it started
    EXPECT_FLOAT_EQ(coin.transform().localScale().x, 1);
    step(35);  // 0.7 s: about to set off
    EXPECT_LT(Vec2::distance(coin.transform().position().xy(), start), 1);
    step(40);  // nearly 1.4 s
    ASSERT_TRUE(shown);
    EXPECT_LT(Vec2::distance(coin.transform().position().xy(), icon), 0.06f * Vec2::distance(start, icon));
    step(4);
    EXPECT_FALSE(shown);
    EXPECT_EQ(game::GamePref::getCoin(), 15) << "credited once";
    EXPECT_EQ(m.collectedCoin, collected + 10);
}

}  // namespace
