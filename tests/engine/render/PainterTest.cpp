// Painted shapes are covered by how far each pixel centre lies inside their edge, over the whole
// shape: large shapes are filled in blocks, and no block may differ from the pixel-exact edge.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/render/Painter.hpp"

namespace {

using eng::Color;
using eng::Painter;
using eng::Pixmap;
using eng::Vec2;

TEST(Painter, RoundShapesCoverEachPixelByItsDistanceFromTheEdge) {
    struct Case {
        const char* what;
        std::function<void(Painter&)> paint;
        std::function<float(Vec2)> inside;  // how far a point lies inside the edge (negative: outside)
    };
    const Vec2 c{101.3f, 96.7f};
    const Case cases[] = {
        {"disc", [&](Painter& p) { p.fillCircle(c, 83.4f, Color::white()); },
         [&](Vec2 q) { return 83.4f - Vec2::distance(q, c); }},
        {"ring", [&](Painter& p) { p.ring(c, 90, 37, Color::white()); },
         [&](Vec2 q) { return 18.5f - std::abs(Vec2::distance(q, c) - 71.5f); }},
        {"capsule", [&](Painter& p) { p.capsule({30, 40}, {170, 150}, 21.5f, Color::white()); },
         [&](Vec2 q) {
             Vec2 a{30, 40}, ab = Vec2{170, 150} - a;
             float t = std::clamp(Vec2::dot(q - a, ab) / ab.lengthSquared(), 0.0f, 1.0f);
             return 21.5f - Vec2::distance(q, a + ab * t);
         }},
    };
    for (const Case& shape : cases) {
        Pixmap pixels(200, 190);
        Painter painter(pixels);
        shape.paint(painter);
        int wrong = 0;
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x) {
                float coverage = std::clamp(0.5f + shape.inside({x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
                // Allow one step of rounding where the painter's distance differs in the last bit.
                if (std::abs(pixels.at(x, y).a * 255 - coverage * 255) > 1.01f) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << shape.what;
    }
}

TEST(Painter, TranslucentFillOverAPaintedRowBlendsLikeEachPixelAlone) {
    // Half the row under one colour, half under another: a row blend must not carry one pixel's
    // result over to a different pixel.
    Pixmap rowWise(64, 16), pixelWise(64, 16);
    for (Pixmap* p : {&rowWise, &pixelWise}) {
        Painter painter(*p);
        painter.fillRoundedRect({0, 0, 32, 16}, 0, Color::hex(0x336699));
        painter.fillRoundedRect({32, 0, 32, 16}, 0, Color::hex(0xcc8844, 0.5f));
    }
    Painter(rowWise).fillRoundedRect({0, 0, 64, 16}, 0, Color::hex(0xffffff, 0.3f));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x) pixelWise.blend(x, y, Color::hex(0xffffff, 0.3f), 1);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x) ASSERT_EQ(rowWise.at(x, y), pixelWise.at(x, y)) << x << "," << y;
}

// A picture laid over another lands where its matrix puts it, scaled and turned, tinted, its
// inside solid and its outside untouched.
TEST(Painter, APictureLandsWhereItsMatrixPutsItTinted) {
    Pixmap source(8, 4);
    Painter(source).fillRoundedRect({0, 0, 8, 4}, 0, Color::white());
    Painter(source).fillRoundedRect({4, 0, 4, 4}, 0, Color::hex(0x000000));
    struct Case {
        const char* what;
        eng::Affine2 at;
        Vec2 inWhite, inBlack, outside;
    };
    const Case cases[] = {
        {"four times larger", eng::Affine2::trs({10, 20}, 0, {4, 4}), {18, 28}, {34, 28}, {50, 28}},
        {"turned a quarter", eng::Affine2::trs({40, 10}, 90, {2, 2}), {36, 13}, {36, 22}, {46, 18}},
    };
    for (const Case& c : cases) {
        Pixmap target(64, 64);
        Painter(target).picture(source, c.at, Color::hex(0x3366cc));
        auto at = [&](Vec2 p) { return target.at(int(p.x), int(p.y)); };
        EXPECT_NEAR(at(c.inWhite).r, 0x33 / 255.0f, 0.02f) << c.what;
        EXPECT_NEAR(at(c.inWhite).b, 0xcc / 255.0f, 0.02f) << c.what;
        EXPECT_NEAR(at(c.inWhite).a, 1, 0.02f) << c.what;
        EXPECT_NEAR(at(c.inBlack).b, 0, 0.02f) << c.what;
        EXPECT_EQ(at(c.outside).a, 0) << c.what;
    }
}

}  // namespace
