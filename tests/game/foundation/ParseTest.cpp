// Number, colour and duration texts: strict, culture-neutral parsing and the duration format.
#include <gtest/gtest.h>

#include <limits>

#include "game/foundation/language/FuncStr.hpp"
#include "game/foundation/language/Parse.hpp"
#include "game/foundation/save/EncryptString.hpp"
#include "game/foundation/util/UniversalFunc.hpp"

namespace {

using game::Parse;

// Checks the conversions between text and numbers, colours and durations, mostly through tables of
// inputs with their expected results. The try functions report a failure as no value, and the
// plain ones turn the same failure into a default, 0 for numbers and white for colours. Several
// entry points in other classes are compared as well, so that the same text reads alike whichever
// one is called.
TEST(Parse, IntegersTakeTheWholeTextWithBlanksAndOneSign) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;
    };
    for (Case c : {Case{"12", 12}, {" 42 ", 42}, {"\t-7\n", -7}, {"+3", 3}, {"007", 7}, {"12a", {}}, {"a12", {}},
                   {"", {}}, {"  ", {}}, {"+", {}}, {"-", {}}, {"+-1", {}}, {"--1", {}}, {"1 2", {}}, {"1.0", {}},
                   {"1,000", {}}, {"0x10", {}}, {"9223372036854775807", INT64_MAX},
                   {"-9223372036854775808", INT64_MIN}, {"9223372036854775808", {}}}) {
        EXPECT_EQ(Parse::tryParseLong(c.text), c.value) << '"' << c.text << '"';
        EXPECT_EQ(Parse::parseLong(c.text), c.value.value_or(0)) << c.text;
    }
    EXPECT_EQ(Parse::parseInt("2147483647"), INT32_MAX);
    EXPECT_EQ(Parse::parseInt("2147483648"), 0);  // overflow reads 0, not a wrapped value
    EXPECT_EQ(Parse::parseInt("-2147483648"), INT32_MIN);
    // The same strict rules hold through the other classes: overflow and trailing letters both
    // read as 0.
    EXPECT_EQ(game::EncryptString::parseInteger("2147483648"), 0);
    EXPECT_EQ(game::FuncStr::parseLong("12a"), 0);
}

TEST(Parse, FloatsAreInvariantAndFinite) {
    EXPECT_DOUBLE_EQ(Parse::parseDouble("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(Parse::parseDouble(" -2.5e3 "), -2500);
    EXPECT_DOUBLE_EQ(Parse::parseDouble("+.5"), 0.5);
    EXPECT_FLOAT_EQ(Parse::parseFloat("0.1"), 0.1f);
    // A comma is not a decimal point, the words for infinity and not-a-number are refused, and
    // 1e999 is beyond the range of a double.
    for (const char* bad : {"1,5", "inf", "nan", "Infinity", "1e999", "1.5f", "", "."})
        EXPECT_FALSE(Parse::tryParseDouble(bad)) << bad;
    // 1e39 is a valid double, but the largest float is about 3.4e38, so the float version checks
    // its own range.
    EXPECT_FALSE(Parse::tryParseFloat("1e39"));  // beyond float
}

TEST(Parse, ColoursFromHexWithOptionalPrefixes) {
    using game::UniversalFunc;
    EXPECT_EQ(UniversalFunc::parseColor("#FF000080"), (eng::Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(UniversalFunc::parseColor("0x00FF00"), (eng::Color{0, 1, 0, 1}));
    EXPECT_EQ(UniversalFunc::parseColor("#0x0051c1"), (eng::Color{0, 0x51 / 255.0f, 0xc1 / 255.0f, 1}));
    // The digits are read in pairs: "F " gives 0x0f, then 00 and FF.
    EXPECT_EQ(UniversalFunc::parseColor("F 00FF"), (eng::Color{0x0f / 255.0f, 0, 1, 1}));  // a blank in a pair
    // After the prefixes just 6 or 8 hex digits are accepted. A repeated 0x, a sign or a wrong
    // length gives white.
    for (const char* white : {"abc", "", "#", "GG0000", "12345", "#12345678FF", "-10000", "0x0x000000"})
        EXPECT_EQ(UniversalFunc::parseColor(white), eng::Color::white()) << white;
    EXPECT_EQ(Parse::parseColor("#C10000"), UniversalFunc::parseColor("C10000"));
}

TEST(Parse, ColourTextRoundsEachChannelAndAddsAlphaOnlyBelowOne) {
    EXPECT_EQ(Parse::ColorToString({1, 0, 0, 1}), "FF0000");
    // 0.318 * 255 is 81.09, which rounds to 81 or 51 in hex; 0.757 * 255 is 193.04, which gives
    // C1.
    EXPECT_EQ(Parse::ColorToString({0, 0.318f, 0.757f, 1}), "0051C1");
    EXPECT_EQ(Parse::ColorToString({1, 1, 1, 0.5f}), "FFFFFF80");
    // Channels are clamped before they are scaled, so 2 gives FF and -1 gives 00.
    EXPECT_EQ(Parse::ColorToString({2, -1, 0.5f, 0}), "FF008000");
    EXPECT_EQ(Parse::ColorToString(Parse::parseColor("12345678")), "12345678");
}

TEST(FuncStr, SecondToStringShowsHoursOnlyWhenThereAreAny) {
    struct Case {
        double seconds;
        const char* text;
    };
    // 59.9 is cut to 59 seconds, but 59.9996 is close enough to 60 to show 01:00. Hours run on
    // past a day, so 90000 s shows 25:00:00, and negative or not-a-number input shows zero.
    for (Case c : {Case{59.9, "00:59"}, {3600, "01:00:00"}, {90000, "25:00:00"}, {86700, "24:05:00"},
                   {0, "00:00"}, {59.9996, "01:00"}, {3599.4, "59:59"}, {360000, "100:00:00"}, {-3, "00:00"},
                   {std::numeric_limits<double>::quiet_NaN(), "00:00"}, {61, "01:01"}})
        EXPECT_EQ(game::FuncStr::secondToString(c.seconds), c.text) << c.seconds;
}

}  // namespace
