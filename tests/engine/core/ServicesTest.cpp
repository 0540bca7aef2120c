// Random ranges, the local clock and resource names.
#include <gtest/gtest.h>

#include "engine/core/LocalClock.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Resources.hpp"

using namespace eng;

// Tests number ranges, the local clock and resource names through static calls, with no engine
// running. The generator and the clock hold process-wide state, so a test seeds or overrides them
// first, and the clock test puts its settings back.
TEST(RandomTest, RangesKeepTheirBounds) {
    Random::seed(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::range(2, 5);
        EXPECT_GE(v, 2);
        EXPECT_LT(v, 5);
        sawLow |= v == 2;
        sawHigh |= v == 4;
        float f = Random::range(1.5f, -1.5f);
        EXPECT_GE(f, -1.5f);
        EXPECT_LE(f, 1.5f);
        int r = Random::range(5, 2);  // reversed: [3, 5]
        EXPECT_GE(r, 3);
        EXPECT_LE(r, 5);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // Equal bounds leave an empty half-open range; the bound itself is returned.
    EXPECT_EQ(Random::range(4, 4), 4);
    EXPECT_EQ(Random::range(0.0f, 0.0f), 0.0f);
}

TEST(RandomTest, SameSeedSameSequence) {
    Random::seed(42);
    std::vector<int> a;
    for (int i = 0; i < 10; ++i) a.push_back(Random::range(0, 1000));
    Random::seed(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::range(0, 1000), a[static_cast<std::size_t>(i)]);
}

TEST(LocalClockTest, DatesAndMomentsFollowTheOverride) {
    // tzset makes the C library read TZ again. With UTC, local and Unix milliseconds differ just
    // by the year 1 offset.
    setenv("TZ", "UTC", 1);
    tzset();
    LocalClock::setDateSeparator('/');
    LocalClock::setOverride(1'700'000'000'000);  // 2023-11-14 22:13:20 UTC
    EXPECT_EQ(LocalClock::today(), "14/11/2023");
    EXPECT_EQ(LocalClock::localMsSinceYear1(), 1'700'000'000'000 + LocalClock::kEpochFromYear1Ms);
    // From 22:13:20 to midnight is 1 h 46 min 40 s, or 6,400,000 ms.
    EXPECT_EQ(LocalClock::nextLocalMidnightUnixMs(), 1'700'006'400'000);
    LocalClock::setDateSeparator('.');
    EXPECT_EQ(LocalClock::today(), "14.11.2023");
    LocalClock::setDateSeparator(0);
    LocalClock::setOverride(std::nullopt);
}

TEST(ResourcesTest, NamesThatCouldLeaveTheAssetFolderAreRefused) {
    struct Case {
        const char* name;
        bool safe;
    };
    // A subfolder is allowed, but an absolute path, a backslash, an empty name and ".." in any of
    // the tried places are refused.
    for (auto [name, safe] : {Case{"Language/10", true}, Case{"../etc/passwd", false}, Case{"/etc/passwd", false},
                              Case{"a\\b", false}, Case{"", false}, Case{"Language/..", false}})
        EXPECT_EQ(Resources::isSafeName(name), safe) << name;
}
