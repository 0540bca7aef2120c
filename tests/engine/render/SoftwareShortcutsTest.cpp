// The software renderer's shortcuts draw exactly what the plain blends would: a solid-coloured part of
// a picture filled, a tinted picture from its pre-tinted copy, a translucent fill blended by hand; and
// a sliced image without its middle leaves the middle untouched.
#include <gtest/gtest.h>

#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "support/UiTest.hpp"

namespace {
using eng::Color;
using eng::Vec2;
using testing_support::sameColor;

const Color kClear = Color::hex(0x102030);

// Source over destination, straight alpha: what any blend must come to.
Color over(Color src, Color dst) {
    const float a = src.a;
    return {src.r * a + dst.r * (1 - a), src.g * a + dst.g * (1 - a), src.b * a + dst.b * (1 - a), 1};
}

class SoftwareShortcutsTest : public testing_support::UiTest {};

TEST_F(SoftwareShortcutsTest, ShortcutsDrawWhatThePlainBlendsWould) {
    // A panel: solid white inside, a translucent band round its edge.
    eng::SpriteRegistry::addProcedural(
        "test.banded", 64, 64,
        [](eng::Painter& p, Vec2 s) {
            p.fillRoundedRect({0, 0, s.x, s.y}, 0, Color::white().withAlpha(0.5f));
            p.fillRoundedRect({16, 16, s.x - 32, s.y - 32}, 0, Color::white());
        },
        {0.5f, 0.5f}, {16, 16, 16, 16});
    const Color tint = Color::hex(0x3f8efc), halfTint = tint.withAlpha(0.6f), dim{0.05f, 0.07f, 0.12f, 0.7f};
    loadScene([&](eng::Scene&) {
        make("Camera").add<eng::Camera>().setClearColor(kClear);
        eng::Canvas& ui = canvas("Ui");
        for (auto [x, colour] : {std::pair{-400.0f, tint}, std::pair{-100.0f, halfTint}}) {
            auto& img = image("Panel", ui.gameObject(), {x, 100}, {200, 200}, colour);
            img.setSprite(eng::SpriteRegistry::load("test.banded"));
            img.setType(eng::ImageType::Sliced);
        }
        auto& hollow = image("Hollow", ui.gameObject(), {200, 100}, {200, 200}, tint);
        hollow.setSprite(eng::SpriteRegistry::load("test.banded"));
        hollow.setType(eng::ImageType::Sliced);
        hollow.setFillCenter(false);
        image("Dim", ui.gameObject(), {0, -200}, {1280, 200}, dim);
    });
    step();
    auto r = render();
    ASSERT_TRUE(r);
    // Screen pixels of canvas points (the canvas is the screen, 1280 x 720, centred).
    auto at = [&](float x, float y) { return pixelAt(*r, int(640 + x), int(360 + y)); };
    EXPECT_TRUE(sameColor(at(-400, 100), tint)) << "the solid middle, filled";
    EXPECT_TRUE(sameColor(at(-492, 100), over(tint.withAlpha(0.5f), kClear))) << "the band, blended";
    EXPECT_TRUE(sameColor(at(-100, 100), over(halfTint, kClear)))
        << "a translucent tint over the solid middle";
    EXPECT_TRUE(sameColor(at(-192, 100), over(tint.withAlpha(0.3f), kClear))) << "and over the band";
    EXPECT_TRUE(sameColor(at(200, 100), kClear)) << "no middle";
    EXPECT_TRUE(sameColor(at(108, 100), over(tint.withAlpha(0.5f), kClear))) << "but its band";
    EXPECT_TRUE(sameColor(at(0, -200), over(dim, kClear))) << "the translucent fill";
}

}  // namespace
