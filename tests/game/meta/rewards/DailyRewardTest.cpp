// The daily reward on the real start screen, under an injected local clock: seven claims on days
// that do not follow each other, a second claim on one day, the video's next day once per popup,
// the end of the ladder, and the start screen's way in.
#include <string>

#include "engine/core/LocalClock.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/catalogue/ItemPref.hpp"
#include "game/meta/rewards/DailyRewardController.hpp"
#include "game/meta/rewards/DailyRewardPref.hpp"
#include "support/RefusingStore.hpp"
#include "tests/game/meta/shop/ShopTest.hpp"

namespace shop_test {
namespace {

using game::DailyRewardController;
using game::DailyRewardPref;
using game::GamePref;
using game::ItemPref;

constexpr std::int64_t kDayMs = 86'400'000;

/// What the player holds of everything the ladder pays.
struct Stocks {
    std::int64_t coin;
    int health, superdamage, shield, freeze;

    static Stocks read() {
        return {GamePref::getCoin(), ItemPref::getHealthItem(), ItemPref::getSuperDamageItem(),
                ItemPref::getShieldItem(), ItemPref::getFreezeItem()};
    }
    Stocks plus(const DailyRewardController::Reward& r) const {
        return {coin + r.coin, health + r.health, superdamage + r.superdamage, shield + r.shield,
                freeze + r.freeze};
    }
    bool operator==(const Stocks&) const = default;
};

void PrintTo(const Stocks& s, std::ostream* os) {
    *os << s.coin << " coins, " << s.health << " health, " << s.superdamage << " power, " << s.shield
        << " shield, " << s.freeze << " freeze";
}

class DailyRewardTest : public ShopTest {
protected:
    /// Stands the clock on noon of day `day` after the first.
    static void onDay(int day) { eng::LocalClock::setOverride(kNow + day * kDayMs); }
    /// Opens the popup and lets it start.
    DailyRewardController& open() {
        DailyRewardController* popup = DailyRewardController::ShowDailyReward();
        EXPECT_TRUE(popup);
        step(20);
        return *popup;
    }
    /// The marked day, -1 for none; each day shows its marker or its label, never both.
    static int marked(const DailyRewardController& popup) {
        int at = -1;
        for (std::size_t i = 0; i < popup.items.size(); ++i) {
            const bool tick = popup.items[i]->tick->activeSelf();
            EXPECT_NE(tick, popup.items[i]->dayText->activeSelf()) << i;
            if (tick) at = static_cast<int>(i);
        }
        return at;
    }
    static DailyRewardController* popup() { return eng::findFirst<DailyRewardController>(); }
    /// Closes the popup and waits for it to be gone.
    void close(DailyRewardController& p) {
        p.popup->hide();
        step(20);
        EXPECT_EQ(popup(), nullptr);
    }
};

TEST_F(DailyRewardTest, SevenClaimsOnDaysApartThenTheLadderIsDone) {
    startScreen();
    const int days[] = {0, 1, 3, 4, 10, 11, 40};
    for (int claim = 0; claim < 7; ++claim) {
        SCOPED_TRACE(claim);
        onDay(days[claim]);
        ASSERT_TRUE(DailyRewardController::isAvailable());
        DailyRewardController& p = open();
        EXPECT_EQ(marked(p), claim);
        EXPECT_TRUE(p.collectButton->activeSelf());
        EXPECT_FALSE(p.freeCollectButton->activeSelf());
        const Stocks before = Stocks::read();
        click(*p.collectButton);
        EXPECT_EQ(Stocks::read(),
                  before.plus(DailyRewardController::rewards[static_cast<std::size_t>(claim)]));
        EXPECT_EQ(marked(p), claim < 6 ? claim + 1 : -1) << "the marker moves on to the next reward";
        EXPECT_FALSE(p.collectButton->activeSelf());
        // The video's next day exists until the last one.
        EXPECT_EQ(p.freeCollectButton->activeSelf(), claim < 6);
        EXPECT_FALSE(DailyRewardController::isAvailable()) << "once a day";
        EXPECT_EQ(eng::store().getInt(eng::LocalClock::today()), 1);
        close(p);
    }
    onDay(41);
    EXPECT_FALSE(DailyRewardController::isAvailable()) << "after the seventh";
    EXPECT_EQ(DailyRewardPref::getDayID(), 7);
    DailyRewardController::checkDailyReward();
    step();
    EXPECT_EQ(popup(), nullptr);
    // The start screen no longer offers the way in.
    startScreen();
    EXPECT_EQ(eng::findInScene("SinglePlayer/DailyReward"), nullptr);
}

TEST_F(DailyRewardTest, ASecondPopupOnTheSameDayPaysNothingButMovesTheMarker) {
    startScreen();
    DailyRewardController& first = open();
    first.CollectButton();
    close(first);
    const Stocks after = Stocks::read();
    EXPECT_EQ(after.coin, 100);
    DailyRewardController& second = open();
    EXPECT_EQ(marked(second), 0) << "the day's claim";
    second.CollectButton();
    second.CollectButton();
    EXPECT_EQ(Stocks::read(), after);
    EXPECT_EQ(marked(second), 1);
    EXPECT_EQ(DailyRewardPref::getDayID(), 0);
    EXPECT_TRUE(second.freeCollectButton->activeSelf());
}

TEST_F(DailyRewardTest, TheVideoGivesTheNextDayOncePerPopupOnlyWhenWatched) {
    ads(eng::services::AdAnswer::Skipped, 2);
    startScreen();
    DailyRewardController& p = open();
    click(*p.collectButton);
    EXPECT_EQ(GamePref::getCoin(), 100);
    // A skipped video changes nothing; the popup waits with its button.
    const Stocks collected = Stocks::read();
    click(*p.freeCollectButton);
    step(5);
    EXPECT_EQ(Stocks::read(), collected);
    EXPECT_TRUE(p.freeCollectButton->activeSelf());
    ASSERT_EQ(popup(), &p);

    ads(eng::services::AdAnswer::Ready, 2);
    click(*p.freeCollectButton);
    step(5);
    EXPECT_EQ(Stocks::read(), collected.plus(DailyRewardController::rewards[1]))
        << "day 2's two super arrows";
    EXPECT_EQ(DailyRewardPref::getDayID(), 1);
    EXPECT_TRUE(p.isFreeBought);
    step(20);
    EXPECT_EQ(popup(), nullptr) << "the popup closed";

    // The next day starts from the third reward; a second video in one popup pays nothing more.
    onDay(1);
    DailyRewardController& next = open();
    EXPECT_EQ(marked(next), 2);
    click(*next.collectButton);
    EXPECT_EQ(Stocks::read(),
              collected.plus(DailyRewardController::rewards[1]).plus(DailyRewardController::rewards[2]));
    next.isFreeBought = true;
    const Stocks before = Stocks::read();
    click(*next.freeCollectButton);
    step(25);
    EXPECT_EQ(Stocks::read(), before);
    EXPECT_EQ(DailyRewardPref::getDayID(), 2);
    EXPECT_EQ(popup(), nullptr) << "it closes all the same";
}

TEST_F(DailyRewardTest, AVideoOnTheSixthDayGivesTheLastAndTheLadderEnds) {
    ads(eng::services::AdAnswer::Ready, 2);
    DailyRewardPref::setDayID(5);
    startScreen();
    DailyRewardController& p = open();
    click(*p.collectButton);
    EXPECT_TRUE(p.freeCollectButton->activeSelf());
    const Stocks before = Stocks::read();
    click(*p.freeCollectButton);
    step(5);
    EXPECT_EQ(Stocks::read(), before.plus(DailyRewardController::rewards[6]));
    EXPECT_EQ(eng::store().getInt(DailyRewardPref::todayRewardDayIDKey), 7) << "all seven taken";
    onDay(2);
    EXPECT_EQ(DailyRewardPref::getDayID(), 7);
    EXPECT_FALSE(DailyRewardController::isAvailable());
}

TEST_F(DailyRewardTest, TheStartScreensButtonOpensThePopup) {
    startScreen();
    eng::GameObject* button = eng::findInScene("SinglePlayer/DailyReward");
    ASSERT_TRUE(button);
    click(*button);
    step(10);
    ASSERT_TRUE(popup());
    EXPECT_EQ(marked(*popup()), 0);
}

TEST_F(DailyRewardTest, ARefusedStorePaysNothingAndLeavesTheDayToCollect) {
    testing_support::RefusingStore refusing;
    eng::setStore(refusing.take());
    startScreen();
    refusing.refuse(eng::LocalClock::today());
    DailyRewardController& p = open();
    p.CollectButton();
    EXPECT_EQ(GamePref::getCoin(), 0);
    EXPECT_EQ(DailyRewardPref::getDayID(), 0);
    EXPECT_TRUE(DailyRewardController::isAvailable());
    EXPECT_TRUE(p.collectButton->activeSelf()) << "it can be collected again";
    EXPECT_EQ(marked(p), 0);
}

}  // namespace
}  // namespace shop_test
