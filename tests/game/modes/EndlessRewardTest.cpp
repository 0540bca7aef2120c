// The endless match's reward pick-ups: one between kills 11 and 29 and one more before kill 60, but
// only while at least two item stocks are below 5; none while the match is not running.
#include "game/combat/items/ItemSpawnController.hpp"
#include "game/meta/catalogue/ItemPref.hpp"
#include "tests/game/modes/EndlessMatchTest.hpp"

using game::ItemPref;

namespace {

class EndlessReward : public endless_test::EndlessMatchTest {
protected:
    /// Scores kills up to `kills`, noting after each how many rewards the zone has dropped.
    static std::vector<int> killUpTo(int kills) {
        std::vector<int> dropsAfter{0};
        game::PlayingSceneController& m = match();
        while (m.atomscore < kills) {
            m.addScore({});
            dropsAfter.push_back(m.videoRewardSpawner->gameObject().childCount());
        }
        return dropsAfter;
    }
};

}  // namespace

TEST_F(EndlessReward, RewardsComeAtTheirKillCountsWhileTheStocksRunLow) {
    ItemPref::addHealthItem(-3);
    ItemPref::addFreezeItem(-5);
    startMatch();
    std::vector<int> drops = killUpTo(60);
    int first = 0, second = 0;
    for (int k = 1; k <= 60; ++k) {
        if (drops[k] > drops[k - 1] && !first)
            first = k;
        else if (drops[k] > drops[k - 1] && !second)
            second = k;
        EXPECT_LE(drops[k] - drops[k - 1], 1);
    }
    EXPECT_GE(first, 11);
    EXPECT_LE(first, 29);
    EXPECT_GE(second, first + 15);
    EXPECT_LE(second, 59);
    EXPECT_EQ(drops[60], 2);
}

TEST_F(EndlessReward, NoRewardWhileOnlyOneStockIsLow) {
    ItemPref::addShieldItem(-1);
    startMatch();
    std::vector<int> drops = killUpTo(60);
    EXPECT_EQ(drops.back(), 0);
}

TEST_F(EndlessReward, TheRewardZoneDropsNothingWhileTheMatchIsNotRunning) {
    startMatch();
    game::ItemSpawnController& zone = *match().videoRewardSpawner;
    game::PlayingSceneController::playing = false;
    zone.genNewItem();
    EXPECT_EQ(zone.gameObject().childCount(), 0);
    game::PlayingSceneController::playing = true;
    zone.genNewItem();
    EXPECT_EQ(zone.gameObject().childCount(), 1);
}
