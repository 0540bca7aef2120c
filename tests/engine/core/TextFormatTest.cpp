// Composite formats: arguments by number, digit groups with the locale's separator, and patterns
// that are malformed or name what is not there, which come back as written.
#include "engine/core/TextFormat.hpp"

#include <gtest/gtest.h>

namespace {

using eng::TextFormat;

// Checks composite() and grouped() by comparing whole output strings. The group separator is
// shared static state that both depend on, so each test sets it before formatting and passes
// nullopt at the end to drop its override for whatever runs next.
TEST(TextFormatTest, FillsArgumentsByNumber) {
    TextFormat::setGroupSeparator(",");
    struct Case {
        const char* pattern;
        const char* text;
    };
    // Argument 0 is text, 1 is 30 and 2 is 1250000. Doubled braces give a literal one, while a
    // number out of range, an unknown format or N0 on text leaves the placeholder as written.
    for (Case c : {Case{"Kill {1} enemies with the {0}", "Kill 30 enemies with the Bow"},
                   Case{"{2:N0} coins", "1,250,000 coins"}, Case{"{{0}} is {0}", "{0} is Bow"},
                   Case{"{3} stays", "{3} stays"}, Case{"{0:X4} stays", "{0:X4} stays"},
                   Case{"{0:N0} of a text stays", "{0:N0} of a text stays"}, Case{"{x}", "{x}"},
                   Case{"unclosed {0", "unclosed {0"}, Case{"stray } brace", "stray } brace"}}) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(
            TextFormat::composite(c.pattern, {std::string("Bow"), std::int64_t{30}, std::int64_t{1250000}}),
            c.text);
    }
    EXPECT_EQ(TextFormat::composite("Rate it and get {0} coins!", {std::int64_t{500}}),
              "Rate it and get 500 coins!");
    TextFormat::setGroupSeparator(std::nullopt);
}

TEST(TextFormatTest, GroupsDigitsInThreesWithTheSeparator) {
    TextFormat::setGroupSeparator(".");
    EXPECT_EQ(TextFormat::grouped(999), "999");
    EXPECT_EQ(TextFormat::grouped(1000), "1.000");
    EXPECT_EQ(TextFormat::grouped(-1234567), "-1.234.567");
    // The lowest value has no positive counterpart in 64 bits, so negating it before grouping
    // would overflow.
    EXPECT_EQ(TextFormat::grouped(INT64_MIN), "-9.223.372.036.854.775.808");
    // This separator is one character but several bytes in UTF-8, so it has to be inserted as a
    // string.
    TextFormat::setGroupSeparator("\u202f");
    EXPECT_EQ(TextFormat::grouped(12500), "12\u202f500");
    TextFormat::setGroupSeparator(std::nullopt);
    EXPECT_FALSE(TextFormat::groupSeparator().empty()) << "the locale's, or a comma";
}

}  // namespace
