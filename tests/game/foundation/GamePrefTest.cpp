// The save facade and the typed wrappers over a fresh store.
#include "game/foundation/save/GamePref.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/LocalClock.hpp"
#include "engine/core/Log.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/EncryptString.hpp"
#include "game/foundation/save/GameBooleanPreference.hpp"
#include "game/foundation/save/GameFloatPreference.hpp"
#include "game/foundation/save/GameIntegerPreference.hpp"
#include "game/foundation/save/GameLongPreference.hpp"
#include "game/foundation/save/GameLongPreferenceEncrypt.hpp"
#include "game/foundation/save/GameStringPreference.hpp"
#include "game/foundation/save/OrderIntegerPreference.hpp"
#include "game/foundation/save/OrderPreference.hpp"
#include "support/TempDir.hpp"

namespace {

using game::GamePref;
// Checks the saved balances, counters, settings and once-per-date values by writing through one
// layer and reading through another. The game-side functions and wrappers all work on one
// process-wide store, so a test can look under them at the raw keys, or plant damaged values there
// and see how they read. The fixture swaps in an empty in-memory store for each test, while the
// last test uses a real folder to prove that writes reach the disk.
constexpr std::int64_t kMaxCoin = std::numeric_limits<std::int64_t>::max();
constexpr int kMaxInt = std::numeric_limits<int>::max();

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::log::setQuiet(true);
        // Installed anew before each test, so values from an earlier one cannot hide a wrong
        // default.
        eng::setStore(eng::PreferenceStore::inMemory());
    }
    void TearDown() override {
        // Both the store and the clock override are global; leaving them set would carry this
        // test's data or fixed date into the next.
        eng::setStore(nullptr);
        eng::LocalClock::setOverride(std::nullopt);
    }
    eng::PreferenceStore& store() { return eng::store(); }
};

TEST_F(SaveTest, AFreshInstallReadsDefaults) {
    EXPECT_EQ(GamePref::getCoin(), 0);
    EXPECT_EQ(GamePref::getDiamond(), 0);
    EXPECT_TRUE(GamePref::isLeftHand());
    EXPECT_EQ(GamePref::getScore(), 0);
    // Adding to these counters stops at zero, so a sum of 0 means that each of the four is 0.
    EXPECT_EQ(GamePref::getShield() + GamePref::getHealth() + GamePref::getFreeze() + GamePref::getSA(), 0);
}

TEST_F(SaveTest, BalancesAreStoredEncipheredAndReadBack) {
    GamePref::addCoin(200);
    EXPECT_EQ(GamePref::getCoin(), 200);
    EXPECT_EQ(game::EncryptString::SimpleDecrypt(store().getString("coin")), "200");
    // The exact text depends on the keys set at build time; with other keys the round trip above
    // is still checked.
    if (BOWSTRING_DEFAULT_CIPHER_KEYS) {
        EXPECT_EQ(store().getString("coin"), "8mkDzm6tJ1s=");
    }
    GamePref::addDiamond(5);
    GamePref::addDiamond(-2);
    EXPECT_EQ(GamePref::getDiamond(), 3);
    EXPECT_EQ(game::EncryptString::SimpleDecrypt(store().getString("diamond")), "3");
}

TEST_F(SaveTest, CoinsSaturateAtTheTopAndTheBottom) {
    struct Case {
        std::int64_t start, add, expected;
    };
    // 200 - 500 is stored as 0, not -300. Adding 10 to a balance 5 below the top would overflow
    // and stays at the top. The largest plus the smallest value is -1, which fits in 64 bits but
    // is still raised to 0.
    for (Case c : {Case{200, -500, 0}, {0, -1, 0}, {kMaxCoin - 5, 10, kMaxCoin}, {kMaxCoin, kMaxCoin, kMaxCoin},
                   {kMaxCoin, std::numeric_limits<std::int64_t>::min(), 0}, {100, -100, 0}, {7, 3, 10}}) {
        // Clears the last case, so that adding the start amount to an empty balance sets it
        // exactly; this works because no start is negative.
        store().deleteAll();
        GamePref::addCoin(c.start);
        GamePref::addCoin(c.add);
        EXPECT_EQ(GamePref::getCoin(), c.expected) << c.start << " + " << c.add;
    }
}

TEST_F(SaveTest, DiamondsAndCountersSaturateIn32Bits) {
    GamePref::addDiamond(kMaxInt - 1);
    // The true sum is beyond 32 bits, so it is held at the largest int instead of wrapping to a
    // negative number.
    GamePref::addDiamond(kMaxInt);
    EXPECT_EQ(GamePref::getDiamond(), kMaxInt);
    GamePref::addDiamond(std::numeric_limits<int>::min());
    EXPECT_EQ(GamePref::getDiamond(), 0);
    GamePref::addShield(3);
    GamePref::addShield(-10);
    EXPECT_EQ(GamePref::getShield(), 0);
    GamePref::addSA(kMaxInt);
    GamePref::addSA(1);
    EXPECT_EQ(GamePref::getSA(), kMaxInt);
    GamePref::addHealth(2);
    GamePref::addFreeze(4);
    // Unlike the balances, these counters are stored as plain integers under their own keys.
    EXPECT_EQ(store().getInt("health"), 2);
    EXPECT_EQ(store().getInt("freeze"), 4);
}

TEST_F(SaveTest, UnreadableBalancesReadZeroAndAreRepairedByTheNextAdd) {
    // The last entry is a bare number: a balance that was not enciphered is refused like any other
    // unreadable text, not taken at face value.
    for (const char* damaged : {"garbage", "", "8mkDzm6tJ1s", "AAAAAAAAAAA=", "200"}) {
        store().setString("coin", damaged);
        store().setString("diamond", damaged);
        // Made inside the loop so that each damaged text has to log its own error.
        eng::log::Capture log;
        EXPECT_EQ(GamePref::getCoin(), 0) << damaged;
        EXPECT_EQ(GamePref::getDiamond(), 0) << damaged;
        EXPECT_TRUE(log.hasError("cannot be read"));
    }
    // The stored coin text is still unreadable here, so the add starts from 0 and overwrites it
    // with an enciphered 50.
    GamePref::addCoin(50);
    EXPECT_EQ(GamePref::getCoin(), 50);
    // A balance stored under another type (an integer) reads as missing text: 0, no crash.
    store().setInt("diamond", 12);
    EXPECT_EQ(GamePref::getDiamond(), 0);
    // Enciphered texts that are not plain counts: negative or beyond 32 bits.
    store().setString("coin", game::EncryptString::SimpleEncrypt("-40"));
    // The text deciphers and parses well, yet a balance below zero is not accepted and reads as 0.
    EXPECT_EQ(GamePref::getCoin(), 0);
    store().setString("diamond", game::EncryptString::SimpleEncrypt("4294967296"));
    // Adding past the limit saturates, but a stored number too large for 32 bits reads as 0, not
    // as the largest int.
    EXPECT_EQ(GamePref::getDiamond(), 0);
}

TEST_F(SaveTest, ScoreOnlyRisesAndTheHandSwitches) {
    GamePref::updateScore(10);
    GamePref::updateScore(10);
    // A score equal to or below the stored one leaves it alone, so the order of the calls does not
    // matter.
    GamePref::updateScore(4);
    EXPECT_EQ(GamePref::getScore(), 10);
    GamePref::updateScore(11);
    EXPECT_EQ(GamePref::getScore(), 11);
    GamePref::setLeftHand(false);
    EXPECT_FALSE(GamePref::isLeftHand());
    // 1 stands for the right hand and 2 for the left. A missing key reads as left, but an odd
    // value such as 7 reads as not left.
    EXPECT_EQ(store().getInt("Hand"), 1);
    GamePref::setLeftHand(true);
    EXPECT_EQ(store().getInt("Hand"), 2);
    store().setInt("Hand", 7);
    EXPECT_FALSE(GamePref::isLeftHand());
}

TEST_F(SaveTest, TypedWrappersReadDefaultsAndStrictValues) {
    game::GameBooleanPreference flag("sound", true);
    EXPECT_TRUE(flag.getValue());
    // Written behind the wrapper's back: the next read sees it, so the wrapper looks in the store
    // instead of keeping its own copy.
    store().setInt("sound", 2);
    EXPECT_FALSE(flag.getValue());  // only exactly 1 is true
    flag.setValue(true);
    EXPECT_EQ(store().getInt("sound"), 1);
    flag.setValue(false);
    EXPECT_EQ(store().getInt("sound"), 0);

    game::GameIntegerPreference count("n", 5);
    EXPECT_EQ(count.getValue(), 5);
    count.setValue(-3);
    EXPECT_EQ(count.getValue(), -3);
    game::GameFloatPreference volume("v", 0.5f);
    EXPECT_FLOAT_EQ(volume.getValue(), 0.5f);
    volume.setValue(0.25f);
    EXPECT_FLOAT_EQ(volume.getValue(), 0.25f);
    game::GameStringPreference day("day", "none");
    EXPECT_EQ(day.getValue(), "none");
    day.setValue("01/02/2026");
    EXPECT_EQ(day.getValue(), "01/02/2026");

    game::GameLongPreference exp("EXP", 9);
    EXPECT_EQ(exp.getValue(), 9);
    // Five thousand million does not fit in 32 bits; the wrapper keeps the number as decimal text.
    exp.setValue(5'000'000'000);
    EXPECT_EQ(store().getString("EXP"), "5000000000");
    EXPECT_EQ(exp.getValue(), 5'000'000'000);
    store().setString("EXP", "12a");
    // The default of 9 is for a missing key; a text that is present but does not parse gives 0.
    EXPECT_EQ(exp.getValue(), 0);
}

TEST_F(SaveTest, EncipheredLongKeepsValuesOfAnyLength) {
    game::GameLongPreferenceEncrypt value("secret", 42);
    EXPECT_EQ(value.getValue(), 42);
    // With the strong cipher the length matters: seven digits are 14 bytes in UTF-16 and pad to
    // one 16-byte block, while eight digits fill 16 bytes and need a second block for the padding.
    // The values lie on both sides of that step, and the extremes are longer still.
    for (std::int64_t v : {std::int64_t{0}, std::int64_t{1234567}, std::int64_t{12345678}, kMaxCoin,
                           std::numeric_limits<std::int64_t>::min()}) {
        value.setValue(v);
        EXPECT_NE(store().getString("secret"), std::to_string(v));
        EXPECT_EQ(value.getValue(), v);
    }
    for (const char* damaged : {"", "plain", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        store().setString("secret", damaged);
        // A damaged text gives 0 and not the default of 42, which applies while the key is
        // missing.
        EXPECT_EQ(value.getValue(), 0) << damaged;
    }
}

TEST_F(SaveTest, OrderIntegerPreferenceDrawsOncePerDate) {
    int draws = 0;
    auto today = [] { return eng::LocalClock::today(); };
    // The first function draws a new value and the second names the current date. Each draw
    // returns 100 plus its running number, so 101 twice in a row proves that the second read came
    // from the store.
    game::OrderIntegerPreference daily([&] { return 100 + ++draws; }, today, "offer", -1);
    EXPECT_EQ(daily.valueKey, "offervalue");
    EXPECT_EQ(daily.orderKey, "offerorder");

    constexpr std::int64_t kDay = 86'400'000;
    // Noon keeps the one-hour step below clear of midnight in time zones near UTC.
    std::int64_t noon = 1'767'268'800'000;  // 2026-01-01 12:00 UTC
    eng::LocalClock::setOverride(noon);
    EXPECT_EQ(daily.getValue(), 101);
    EXPECT_EQ(daily.getValue(), 101);
    eng::LocalClock::setOverride(noon + 3'600'000);
    EXPECT_EQ(daily.getValue(), 101);
    EXPECT_EQ(store().getString("offerorder"), eng::LocalClock::today());
    // The stored date no longer matches today's, so the value is drawn again once and then kept.
    eng::LocalClock::setOverride(noon + kDay);
    EXPECT_EQ(daily.getValue(), 102);
    EXPECT_EQ(daily.getValue(), 102);
    EXPECT_EQ(draws, 2);
    store().deleteKey("offervalue");  // a lost value is drawn again even on the same date
    EXPECT_EQ(daily.getValue(), 103);

    game::OrderPreference seen(today, "seen");
    // With no date stored yet, today counts as new; Renew records the date, and a later date makes
    // it new again.
    EXPECT_TRUE(seen.hasNew());
    seen.Renew();
    EXPECT_FALSE(seen.hasNew());
    eng::LocalClock::setOverride(noon + 2 * kDay);
    EXPECT_TRUE(seen.hasNew());
}

TEST(SaveFile, EveryWriteIsOnDiskAtOnce) {
    eng::log::setQuiet(true);
    testing_support::TempDir dir;
    // Does not use the fixture, because this test needs a store backed by files in its own folder.
    eng::setStore(eng::PreferenceStore::open(dir.path()));
    GamePref::addCoin(321);
    game::GameBooleanPreference("Vibrate", true).setValue(false);
    // A second connection sees the writes without anyone closing the first.
    auto reader = eng::PreferenceStore::open(dir.path());
    EXPECT_EQ(game::EncryptString::SimpleDecrypt(reader->getString("coin")), "321");
    // The fallback of 1 differs from the value written, so a 0 can come only from the disk.
    EXPECT_EQ(reader->getInt("Vibrate", 1), 0);
    // Both connections are let go before the temporary folder goes out of scope and its files with
    // it.
    reader.reset();
    eng::setStore(nullptr);
}

}  // namespace
