// A small UI drawn by the software renderer: pixels at known places show colours, text and order.
#include <gtest/gtest.h>

#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/core/Objects.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "support/UiTest.hpp"

namespace {
using eng::Color;
using eng::Vec2;
using testing_support::sameColor;
using testing_support::UiTest;

const Color kOrange = Color::hex(0xf08a24);
const Color kBlue = Color::hex(0x2d6cdf);
const Color kRed = Color::hex(0xd7263d);
const Color kGreen = Color::hex(0x3bb273);
const Color kClear = Color::hex(0x102030);

class ScreenshotTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        make("Camera").add<eng::Camera>().setClearColor(kClear);
        // Created first but sorted above the back canvas: its red square must cover the blue one.
        eng::Canvas& front = canvas("Front", 10);
        image("Red", front.gameObject(), {100, 0}, {200, 200}, kRed);

        eng::Canvas& back = canvas("Back", 0);
        auto& panel = image("Panel", back.gameObject(), {20, 20}, {400, 200}, kOrange, {0, 0});
        panel.rectTransform()->setPivot({0, 0});
        image("Blue", back.gameObject(), {0, 0}, {200, 200}, kBlue);

        auto& title = rect("Title", back.gameObject(), {0.5f, 1}, {0, -20}, {600, 80});
        title.rectTransform()->setPivot({0.5f, 1});
        auto& text = title.add<eng::Text>();
        text.setText("Bowstring <color=#f08a24>Duel</color>");
        text.setFontSize(56);
        text.setAlignment(eng::TextAnchor::MiddleCenter);

        auto& bar = image("Bar", back.gameObject(), {-40, -40}, {200, 40}, kGreen, {1, 1});
        bar.rectTransform()->setPivot({1, 1});
        bar.setType(eng::ImageType::Filled);
        bar.setFillAmount(0.5f);

        eng::SpriteRegistry::addProcedural(
            "test.panel", 64, 64, [](eng::Painter& p, Vec2 s) { p.fillRoundedRect({0, 0, s.x, s.y}, 20, Color::white()); },
            {0.5f, 0.5f}, {24, 24, 24, 24});
        auto& button = image("PlayButton", back.gameObject(), {-350, 0}, {260, 90}, kGreen);
        button.setSprite(eng::SpriteRegistry::load("test.panel"));
        button.setType(eng::ImageType::Sliced);
        button.gameObject().add<eng::Button>();
        auto& label = make("Label", &button.gameObject(), true);
        label.rectTransform()->setAnchors({0, 0}, {1, 1});
        label.rectTransform()->setSizeDelta({0, 0});
        auto& labelText = label.add<eng::Text>();
        labelText.setText("<b>PLAY</b>");
        labelText.setFontSize(36);
        labelText.setAlignment(eng::TextAnchor::MiddleCenter);
        step();
    }

    // Pixels in a screen rectangle (origin bottom-left) brighter than 0.8 in every channel.
    static int whitish(const eng::Renderer& r, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; y += 1)
            for (int x = x0; x < x1; x += 1) {
                Color c = pixelAt(r, x, y);
                n += c.r > 0.8f && c.g > 0.8f && c.b > 0.8f;
            }
        return n;
    }
};

TEST_F(ScreenshotTest, ColoursAnchorsTextAndSortingOrder) {
    auto r = render();
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->savePng("/tmp/bowstring_ui_demo.png"));
    EXPECT_TRUE(sameColor(pixelAt(*r, 5, 5), kClear));
    EXPECT_TRUE(sameColor(pixelAt(*r, 21, 21), kOrange));    // lower-left anchored panel, inclusive edge
    EXPECT_TRUE(sameColor(pixelAt(*r, 419, 219), kOrange));
    EXPECT_TRUE(sameColor(pixelAt(*r, 421, 100), kClear));
    EXPECT_TRUE(sameColor(pixelAt(*r, 600, 360), kBlue));
    EXPECT_TRUE(sameColor(pixelAt(*r, 700, 360), kRed));     // the front canvas wins the overlap
    EXPECT_TRUE(sameColor(pixelAt(*r, 800, 300), kRed));
    // The bar is anchored 40 px in from the top-right corner and half filled from its left.
    EXPECT_TRUE(sameColor(pixelAt(*r, 1280 - 240 + 10, 720 - 60), kGreen));
    EXPECT_TRUE(sameColor(pixelAt(*r, 1280 - 40 - 10, 720 - 60), kClear));
    // White glyphs inside the title band, nothing white just below it.
    EXPECT_GT(whitish(*r, 340, 620, 940, 700), 800);
    EXPECT_EQ(whitish(*r, 340, 560, 940, 615), 0);
    // The sliced button keeps its corners round and its middle filled; its label is drawn on it.
    EXPECT_TRUE(sameColor(pixelAt(*r, 290 - 120, 360), kGreen));
    EXPECT_TRUE(sameColor(pixelAt(*r, 160, 315), kClear));
    EXPECT_GT(whitish(*r, 160, 315, 420, 405), 200);
}

TEST_F(ScreenshotTest, GroupAlphaAndInactiveObjectsChangeThePicture) {
    auto& blue = *eng::findInScene("Back/Blue");
    blue.add<eng::CanvasGroup>().setAlpha(0.5f);
    eng::findInScene("Front/Red")->setActive(false);
    step();
    auto r = render();
    Color c = pixelAt(*r, 700, 360);
    Color expected = Color::lerp(kClear, kBlue, 0.5f);
    EXPECT_TRUE(sameColor(c.withAlpha(1), expected.withAlpha(1), 3.0f / 255)) << c.r << " " << c.g << " " << c.b;
}

}  // namespace
