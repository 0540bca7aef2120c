// The text markup: which tags are styles and which are shown as written.
#include <gtest/gtest.h>

#include "engine/ui/RichText.hpp"

namespace {
using eng::Color;
using eng::TextSpan;

// Compares the spans that the markup parser returns with lists written out by hand, in text,
// colour, size, weight and slant. This helper builds an expected span whose defaults, no colour
// and size 0, stand for text outside any such tag. The table feeds one markup string per case
// through parse, and a last test covers plain, which does no styling.
TextSpan span(std::string text, std::optional<Color> color = {}, float size = 0, bool bold = false, bool italic = false) {
    return {std::move(text), color, size, bold, italic};
}

struct MarkupCase {
    const char* name;
    const char* markup;
    std::vector<TextSpan> expected;
};

class RichTextParse : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(RichTextParse, SplitsIntoStyledSpans) { EXPECT_EQ(eng::RichText::parse(GetParam().markup), GetParam().expected); }

const Color kRed = Color::hex(0xff0000);
// The alpha is written as 0x80 / 255 to match the last two digits of #00ff0080.
const Color kGreenHalf = Color::hex(0x00ff00, 0x80 / 255.0f);

// Text that is not a valid tag stays within the surrounding span, and a dropped closing tag does
// not split it either: "Lv 3</color> up" gives one span.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextParse,
    ::testing::Values(
        MarkupCase{"Plain", "Score 12", {span("Score 12")}},
        MarkupCase{"HexColour", "a<color=#FF0000>b</color>c", {span("a"), span("b", kRed), span("c")}},
        MarkupCase{"HexColourWithAlpha", "<color=#00ff0080>go</color>", {span("go", kGreenHalf)}},
        MarkupCase{"QuotedColour", "<color=\"#ff0000\">x</color>", {span("x", kRed)}},
        MarkupCase{"NestedColoursRestoreTheOuter", "<color=#ff0000>a<color=#00ff0080>b</color>c</color>",
                   {span("a", kRed), span("b", kGreenHalf), span("c", kRed)}},
        MarkupCase{"Size", "x<size=40>Y</size>", {span("x"), span("Y", {}, 40)}},
        MarkupCase{"BoldAndItalic", "<b>B<i>BI</i></b>", {span("B", {}, 0, true), span("BI", {}, 0, true, true)}},
        MarkupCase{"UnmatchedCloseColourDropped", "Lv 3</color> up", {span("Lv 3 up")}},
        MarkupCase{"UnknownTagShownAsWritten", "<u>x</u> <color=blue>y", {span("<u>x</u> <color=blue>y")}},
        MarkupCase{"SizeThatIsNoFiniteNumberShownAsWritten", "<size=nan>a<size=inf>b<size=-2>c<size=0>",
                   {span("<size=nan>a<size=inf>b<size=-2>c<size=0>")}},
        MarkupCase{"BadColourShownAsWritten", "<color=#12345>z", {span("<color=#12345>z")}},
        MarkupCase{"LoneAngleBracket", "3 < 4 <b>ok</b>", {span("3 < 4 "), span("ok", {}, 0, true)}},
        MarkupCase{"OpenTagRunsToTheEnd", "<color=#ff0000>red\nstill", {span("red\nstill", kRed)}},
        MarkupCase{"CarriageReturnRemoved", "one\r\ntwo", {span("one\ntwo")}}),
    [](const auto& info) { return std::string(info.param.name); });

// Carriage returns are removed here too, though the tags stay.
TEST(RichText, PlainKeepsTagsAsText) {
    EXPECT_EQ(eng::RichText::plain("<b>x</b>\r"), std::vector<TextSpan>{span("<b>x</b>")});
}

}  // namespace
