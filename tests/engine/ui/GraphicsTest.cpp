// Images filled, sliced and aspect-kept, texts wrapped and aligned, drawn in software.
#include <gtest/gtest.h>

#include "engine/render/Painter.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "support/UiTest.hpp"

namespace {
using eng::Color;
using eng::Vec2;
using testing_support::sameColor;

const Color kBack = Color::hex(0x1b2230);  // the clear colour without a camera
const Color kFill = Color::hex(0xffcc00);

class GraphicsTest : public testing_support::UiTest {};

struct FillCase {
    // Becomes part of the test's name, where the test library takes only letters, digits and
    // underscores.
    const char* name;
    eng::FillMethod method;
    // Its meaning depends on the method: for Horizontal 0 is left and 1 right, for Vertical 1 is
    // top, for Radial360 0 is bottom and 2 top.
    int origin;
    float amount;
    bool clockwise;
    // The y offsets point up. Either list may be empty, and then its loop checks nothing.
    std::vector<Vec2> filled, empty;  // offsets from the 200 x 200 image's centre
};

class Fill : public GraphicsTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(Fill, ShowsThePartItShould) {
    const FillCase& c = GetParam();
    auto& img = image("Bar", canvas("C").gameObject(), {}, {200, 200}, kFill);
    img.setType(eng::ImageType::Filled);
    img.setFillMethod(c.method);
    img.setFillOrigin(c.origin);
    img.setFillAmount(c.amount);
    img.setFillClockwise(c.clockwise);
    step();
    auto r = render();
    for (Vec2 p : c.filled) EXPECT_TRUE(sameColor(pixelAt(*r, int(640 + p.x), int(360 + p.y)), kFill)) << p.x << "," << p.y;
    for (Vec2 p : c.empty) EXPECT_TRUE(sameColor(pixelAt(*r, int(640 + p.x), int(360 + p.y)), kBack)) << p.x << "," << p.y;
}

// A quarter of 200 px is 50, so from the left the fill ends at offset -50: -55 is filled and -45
// is not. Three quarters counter-clockwise from the bottom pass right, top and left, which leaves
// only the lower-left quadrant bare.
INSTANTIATE_TEST_SUITE_P(
    Methods, Fill,
    ::testing::Values(
        FillCase{"HorizontalFromLeft", eng::FillMethod::Horizontal, 0, 0.25f, true, {{-90, 0}, {-55, 90}}, {{-45, 0}, {50, 0}}},
        FillCase{"HorizontalFromRight", eng::FillMethod::Horizontal, 1, 0.25f, true, {{90, 0}}, {{40, 0}, {-90, 0}}},
        FillCase{"VerticalFromTop", eng::FillMethod::Vertical, 1, 0.5f, true, {{0, 50}, {90, 90}}, {{0, -50}}},
        // A quarter clockwise from the top covers the upper-right quadrant.
        FillCase{"RadialQuarterClockwiseFromTop", eng::FillMethod::Radial360, 2, 0.25f, true,
                 {{50, 50}, {90, 10}, {10, 90}}, {{-50, 50}, {50, -50}, {-50, -50}}},
        FillCase{"RadialThreeQuartersCounterClockwiseFromBottom", eng::FillMethod::Radial360, 0, 0.75f, false,
                 {{50, -50}, {50, 50}, {-50, 50}}, {{-50, -50}}},
        FillCase{"Empty", eng::FillMethod::Radial360, 0, 0, true, {}, {{50, 50}, {-50, -50}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphicsTest, SlicedKeepsBordersAndPreserveAspectLetterboxes) {
    // A 30 x 30 sprite with a dark 10 px frame around a light middle.
    eng::SpriteRegistry::addProcedural(
        "test.frame", 30, 30,
        [](eng::Painter& p, Vec2 s) {
            // The dark square covers the whole sprite and must come first, since the light middle
            // is painted over it.
            p.fillRoundedRect({0, 0, s.x, s.y}, 0, Color::hex(0x000000));
            p.fillRoundedRect({10, 10, 10, 10}, 0, Color::white());
        },
        {0.5f, 0.5f}, {10, 10, 10, 10});
    auto& c = canvas("C");
    auto& sliced = image("Sliced", c.gameObject(), {-300, 0}, {300, 100}, Color::white());
    sliced.setSprite(eng::SpriteRegistry::load("test.frame"));
    sliced.setType(eng::ImageType::Sliced);
    auto& kept = image("Kept", c.gameObject(), {200, 0}, {300, 100}, Color::white());
    kept.setSprite(eng::SpriteRegistry::load("test.frame"));
    kept.setPreserveAspect(true);
    step();
    auto r = render();
    // The image spans x 190 to 490, so 195 is 5 px in and 205 is 15 px in. Plain stretching would
    // widen the frame to 100 px and make both dark.
    EXPECT_TRUE(sameColor(pixelAt(*r, 340 - 145, 360), Color::black()));  // the frame stays 10 wide
    EXPECT_TRUE(sameColor(pixelAt(*r, 340 - 135, 360), Color::white()));
    EXPECT_TRUE(sameColor(pixelAt(*r, 340, 360 + 45), Color::black()));
    EXPECT_TRUE(sameColor(pixelAt(*r, 840, 360), Color::white()));          // a 100 x 100 square in the middle
    EXPECT_TRUE(sameColor(pixelAt(*r, 840 - 60, 360), kBack));
    // The kept sprite is scaled evenly to x 790 to 890, its frame growing to about 33 px: 795 is
    // frame, while 780 lies in the unpainted margin.
    EXPECT_TRUE(sameColor(pixelAt(*r, 840 - 45, 360), Color::black()));
}

TEST_F(GraphicsTest, TextWrapsAtWordsBreaksAtNewlinesAndAligns) {
    auto& label = rect("Label", canvas("C").gameObject(), {0.5f, 0.5f}, {}, {200, 300});
    auto& text = label.add<eng::Text>();
    text.setFontSize(24);
    text.setText("one two three four five\nsix");
    const auto& lines = text.layout().lines();
    // An assert, so the test stops here before back() is called on an empty list. Three lines mean
    // at least one wrap besides the newline.
    ASSERT_GE(lines.size(), 3u);
    for (const auto& line : lines) EXPECT_LE(line.width, 200);
    EXPECT_EQ(lines.back().runs.at(0).text, "six");
    // The next layout() call must already reflect this, as no frame runs between. Only the newline
    // still breaks the text, hence two lines.
    text.setWrap(false);
    EXPECT_EQ(text.layout().lines().size(), 2u);

    text.setText("Hi");
    text.setAlignment(eng::TextAnchor::LowerRight);
    step();
    auto r = render();
    int rightBottom = 0, leftTop = 0;
    // The label covers x 540 to 740 and y 210 to 510, so this is its lower-right 40 x 40 corner
    // and the second loop its upper-left one. The background's red is about 0.11, far below the
    // 0.8 that counts as text.
    for (int y = 210; y < 250; ++y)
        for (int x = 700; x < 740; ++x) rightBottom += pixelAt(*r, x, y).r > 0.8f;
    for (int y = 470; y < 510; ++y)
        for (int x = 540; x < 580; ++x) leftTop += pixelAt(*r, x, y).r > 0.8f;
    EXPECT_GT(rightBottom, 20);
    EXPECT_EQ(leftTop, 0);
}

TEST(Painter, ShapesCoverTheirAreaWithSoftEdges) {
    eng::Pixmap pixels(40, 40);
    eng::Painter p(pixels);
    p.fillCircle({20, 20}, 10, Color::white());
    EXPECT_EQ(pixels.at(20, 20).a, 1);
    EXPECT_EQ(pixels.at(20, 35).a, 0);
    // The circle's edge is at x = 30, between these two pixels. A sum near 0 or near 2 would mean
    // that the edge is about a pixel too far in or out.
    float edge = pixels.at(29, 20).a + pixels.at(30, 20).a;
    EXPECT_GT(edge, 0.2f);
    EXPECT_LT(edge, 1.8f);

    eng::Pixmap rounded(40, 40);
    eng::Painter(rounded).fillRoundedRect({0, 0, 40, 40}, 12, Color::white());
    // This pixel is about 16 from the corner arc's centre at (12, 12), beyond the radius of 12; x
    // = 20 is on the straight part of the edge.
    EXPECT_EQ(rounded.at(0, 0).a, 0);  // corners cut
    EXPECT_EQ(rounded.at(20, 0).a, 1);

    eng::Pixmap ring(40, 40);
    eng::Painter(ring).ring({20, 20}, 15, 4, Color::white());
    EXPECT_EQ(ring.at(20, 20).a, 0);
    EXPECT_GT(ring.at(20, 33).a, 0.9f);
}

TEST(SpriteRegistry, UnknownNameIsNoneWithAnError) {
    // Must exist before the failing load, or the error would not be captured.
    eng::log::Capture capture;
    EXPECT_EQ(eng::SpriteRegistry::load("no such sprite"), nullptr);
    EXPECT_TRUE(capture.hasError("no such sprite"));
    eng::SpriteRegistry::addProcedural("test.named", 4, 4, [](eng::Painter&, Vec2) {});
    EXPECT_EQ(eng::SpriteRegistry::load("test.named")->name(), "test.named");
}

}  // namespace
