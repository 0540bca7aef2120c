// The first-play bonus on the start screen: its badge shows what the first endless game over of the
// day pays until it is paid, and the clock beside it counts the local wall clock down to midnight.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "content/Content.hpp"
#include "engine/core/LocalClock.hpp"
#include "engine/core/Objects.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/meta/offers/FirstPlayButtonController.hpp"
#include "game/meta/offers/TimeToDayEndController.hpp"
#include "support/UiTest.hpp"

namespace {

using eng::LocalClock;
using game::TimeToDayEndController;

constexpr std::int64_t kHour = 3'600'000, kDay = 24 * kHour;
// 2026-01-15 00:00:00 UTC: far from any change of the clocks.
constexpr std::int64_t kMidnightUtc = 1'768'435'200'000;

/// Runs with the local zone set to a POSIX zone text, and puts UTC and the real clock back after.
class ZoneTest : public testing_support::UiTest {
protected:
    static void zone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }
    void TearDown() override {
        LocalClock::setOverride(std::nullopt);
        zone("UTC");
        UiTest::TearDown();
    }
};

TEST_F(ZoneTest, TheClockReadsTheWallClockTimeLeftToLocalMidnight) {
    struct Case {
        const char* zone;
        std::int64_t at;  // Unix milliseconds
        const char* shows;
    };
    const Case cases[] = {
        {"UTC", kMidnightUtc + kDay - 1000, "0:00:01"},  // 23:59:59
        {"UTC", kMidnightUtc + kDay - 500, "0:00:00"},   // 23:59:59.5: the fraction is dropped
        {"UTC", kMidnightUtc, "0:00:00"},                // midnight itself
        {"UTC", kMidnightUtc + 500, "23:59:59"},         // just after it
        {"UTC", kMidnightUtc + 18 * kHour + 56 * 60'000 + 51'000, "5:03:09"},
        {"IST-5:30", kMidnightUtc, "18:30:00"},  // 05:30 there
        {"IST-5:30", kMidnightUtc + 18 * kHour + 29 * 60'000, "0:01:00"},
        // The night the clocks go back an hour (Berlin, 2026-10-25 03:00 summer time): at 01:00 summer
        // time 24 hours will pass before midnight, but the wall clock says 23.
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1'792'882'800'000, "23:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << " at " << c.at);
        zone(c.zone);
        EXPECT_EQ(TimeToDayEndController::timeToDayEnd(c.at), c.shows);
    }
}

class FirstPlayBadgeTest : public ZoneTest {
protected:
    void SetUp() override {
        ZoneTest::SetUp();
        eng::setStore(eng::PreferenceStore::inMemory());
        content::registerAll();
        zone("UTC");
    }
    void TearDown() override {
        ZoneTest::TearDown();
        eng::setStore(nullptr);
    }
    void loadStart() {
        ASSERT_TRUE(eng::Scenes::loadNow("StartScene"));
        step(2);
    }
    static eng::GameObject* badge() { return eng::findInScene("SinglePlayer/FirstPlay"); }
    static std::string clockText() {
        eng::GameObject* clock = eng::findInScene("SinglePlayer/NextBonus/Text");
        return clock ? clock->get<eng::Text>()->text() : "<no clock>";
    }
    /// The colour on screen inside the round right end of the bonus's place, where no text reaches.
    eng::Color onScreen() {
        const eng::Vec2 at = screenCentreOf(*eng::findInScene("SinglePlayer/NextBonus")) + eng::Vec2{62, 0};
        return pixelAt(*render(), static_cast<int>(at.x), static_cast<int>(at.y));
    }
};

TEST_F(FirstPlayBadgeTest, TheBadgeShowsUntilTodaysBonusIsPaidAndComesBackTheNextDay) {
    LocalClock::setOverride(kMidnightUtc + 15 * kHour);
    loadStart();
    ASSERT_TRUE(badge());
    EXPECT_EQ(badge()->find("Text")->get<eng::Text>()->text(), "+200");
    const eng::Color gold = onScreen();
    keepForLooking(*render(), "first-play-badge");

    ASSERT_TRUE(game::FirstPlayButtonController::Reward());
    loadStart();
    EXPECT_FALSE(badge());
    // The clock it covered shows when the next bonus comes.
    EXPECT_EQ(clockText(), "9:00:00");
    EXPECT_FALSE(testing_support::sameColor(onScreen(), gold, 0.1f));
    keepForLooking(*render(), "first-play-clock");

    LocalClock::setOverride(kMidnightUtc + kDay + 60'000);
    loadStart();
    ASSERT_TRUE(badge());
    EXPECT_TRUE(testing_support::sameColor(onScreen(), gold));
}

TEST_F(FirstPlayBadgeTest, TheClockTicksEverySecondAcrossMidnightWhileItIsShown) {
    ASSERT_TRUE(game::FirstPlayButtonController::Reward());
    LocalClock::setOverride(kMidnightUtc + kDay - 1800);  // 23:59:58.2
    loadStart();
    EXPECT_EQ(clockText(), "0:00:01");
    LocalClock::setOverride(kMidnightUtc + kDay + 200);
    step(30);
    EXPECT_EQ(clockText(), "0:00:01") << "it changes once a second";
    step(31);
    EXPECT_EQ(clockText(), "23:59:59");

    // Hidden, it leaves its text alone; shown again, it is right within a second.
    eng::GameObject* clock = eng::findInScene("SinglePlayer/NextBonus");
    clock->setActive(false);
    LocalClock::setOverride(kMidnightUtc + kDay + kHour);
    step(120);
    EXPECT_EQ(clock->find("Text")->get<eng::Text>()->text(), "23:59:59");
    clock->setActive(true);
    step(61);
    EXPECT_EQ(clockText(), "23:00:00");
}

}  // namespace
