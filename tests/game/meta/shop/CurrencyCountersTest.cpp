// The coin and diamond counters: their number formats, the diamond count-up in real time, and the
// not-enough shakes, which end exactly where the counter stood however they overlap or are cut.
#include <string>

#include "engine/core/Time.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/shop/CoinViewController.hpp"
#include "game/meta/shop/DiamondController.hpp"
#include "tests/game/meta/shop/ShopTest.hpp"

namespace shop_test {
namespace {

using game::CoinViewController;
using game::DiamondController;

TEST(CoinFormatTest, PlainDigitsUpTo9999GroupsFrom10000) {
    struct Case {
        std::int64_t value;
        const char* separator;
        const char* text;
    };
    // Grouping begins at 10000, so 9999 stays plain. Negative numbers are not grouped at all:
    // -20000 keeps its plain digits. The largest 64-bit value shows that nothing is cut down to a
    // smaller type on the way.
    for (Case c :
         {Case{0, ",", "0"}, Case{9999, ",", "9999"}, Case{10000, ",", "10,000"}, Case{12500, ",", "12,500"},
          Case{1234567, ",", "1,234,567"}, Case{-5, ",", "-5"}, Case{-20000, ",", "-20000"},
          Case{10000, ".", "10.000"}, Case{INT64_MAX, ",", "9,223,372,036,854,775,807"}}) {
        SCOPED_TRACE(c.value);
        eng::TextFormat::setGroupSeparator(c.separator);
        EXPECT_EQ(CoinViewController::CoinToString(c.value), c.text);
    }
    // The separator is a global setting; clearing it keeps the cases above from reaching other
    // tests.
    eng::TextFormat::setGroupSeparator(std::nullopt);
    // What a counter shows reads back, whatever the separator.
    EXPECT_EQ(CoinViewController::StringToCoin("12,500"), 12500);
    // Either separator is skipped when reading, and so is a leading currency sign, while the minus
    // is kept.
    EXPECT_EQ(CoinViewController::StringToCoin("-12.500"), -12500);
    EXPECT_EQ(CoinViewController::StringToCoin("$9999"), 9999);
}

class CurrencyCountersTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        startScreen();
        coins = eng::findFirst<CoinViewController>();
        diamonds = eng::findFirst<DiamondController>();
        // A fatal failure here keeps the test body from running, so the tests can use both
        // pointers unchecked.
        ASSERT_TRUE(coins && diamonds);
    }
    static eng::Vec3 at(const eng::Component& c) { return c.transform().localPosition(); }

    CoinViewController* coins = nullptr;
    DiamondController* diamonds = nullptr;
};

TEST_F(CurrencyCountersTest, CoinCounterShowsTheBalanceItWasRefreshedTo) {
    game::GamePref::addCoin(12500);
    CoinViewController::UpdateUIAll(0, 0.6f);
    EXPECT_EQ(coins->text->text(), "12,500");
}

TEST_F(CurrencyCountersTest, DiamondsCountUpInRealTimeWhileTimeStands) {
    eng::Time::setTimeScale(0);
    game::GamePref::addDiamond(120);
    DiamondController::UpdateUIAll(0, 0.6f);
    // 18 frames are 0.3 seconds, half of the 0.6 the count-up takes, so the number must lie
    // strictly between 0 and 120. The 24 frames after it make 0.7 seconds, past the end.
    step(18);
    const int halfway = std::stoi(diamonds->textNumber->text());
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 120);
    step(24);
    EXPECT_EQ(diamonds->textNumber->text(), "120");
}

TEST_F(CurrencyCountersTest, OverlappingCoinShakesAndACutOneEndWhereTheCounterStood) {
    const eng::Vec3 base = at(*coins);
    eng::Time::setTimeScale(0);
    coins->shake();
    step(6);
    EXPECT_NE(at(*coins), base) << "it shakes in real time";
    // Starts while the counter is displaced. A shake that took its resting place from here would
    // leave the counter shifted for good.
    coins->shake();
    step(4);
    coins->shake();
    step(40);
    EXPECT_EQ(at(*coins), base);
    coins->shake();
    step(5);
    coins->updateUI(0, 0.6f);
    // Compared without a step in between: the refresh itself puts the counter back. The frames
    // that follow show that the cut shake does not resume.
    EXPECT_EQ(at(*coins), base) << "a refresh cuts the shake";
    step(40);
    EXPECT_EQ(at(*coins), base);
}

TEST_F(CurrencyCountersTest, OverlappingDiamondShakesEndWhereTheCounterStood) {
    const eng::Vec3 base = at(*diamonds);
    eng::Time::setTimeScale(0);
    DiamondController::NotEnoughDiamondAll();
    bool moved = false;
    for (int i = 0; i < 8; ++i) {
        step();
        const eng::Vec3 now = at(*diamonds);
        // Remembers a movement in any of the frames, as a single one may happen to fall on the
        // resting place.
        moved = moved || now != base;
        EXPECT_LE(std::abs(now.x - base.x), DiamondController::shakeStrength);
        EXPECT_LE(std::abs(now.y - base.y), DiamondController::shakeStrength);
    }
    EXPECT_TRUE(moved);
    // Two shakes in one frame and a third three frames later, with no wait for the one already
    // started.
    diamonds->NotEnoughDiamond();
    diamonds->NotEnoughDiamond();
    step(3);
    diamonds->NotEnoughDiamond();
    step(40);
    EXPECT_EQ(at(*diamonds), base);
}

}  // namespace
}  // namespace shop_test
