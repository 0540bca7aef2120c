// A 9-sliced image drawn by the software renderer at scales that put its piece edges between pixels
// (a popup scaling in, a window that is not 1280 x 720) leaves no pixel of the background between
// its pieces.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "support/UiTest.hpp"

namespace {
using eng::Color;
using eng::Vec2;
using testing_support::sameColor;

const Color kFace = Color::hex(0xff7a3d);
const Color kClear = Color::hex(0x102030);

class SlicedImageTest : public testing_support::UiTest {};

TEST_F(SlicedImageTest, NoSeamsBetweenPiecesAtFractionalScales) {
    // A square sprite, so every pixel inside the image is the face colour wherever the pieces meet.
    eng::SpriteRegistry::addProcedural("test.square", 64, 64,
                                       [](eng::Painter& p, Vec2 s) {
                                           p.fillRoundedRect({0, 0, s.x, s.y}, 0, Color::white());
                                       },
                                       {0.5f, 0.5f}, {21, 19, 23, 17});
    struct Case {
        int screenWidth, screenHeight;
        float scale;
    };
    const Case cases[] = {{1280, 720, 0.87f}, {1280, 720, 0.934f},  {800, 600, 1},
                          {800, 600, 0.9f},   {1920, 1080, 1.013f}, {1366, 768, 0.77f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenWidth << "x" << c.screenHeight << " at " << c.scale);
        eng::Screen::set(c.screenWidth, c.screenHeight, 96);
        loadScene([&](eng::Scene&) {
            make("Camera").add<eng::Camera>().setClearColor(kClear);
            eng::Canvas& ui = canvas("Ui");
            auto& img = image("Sliced", ui.gameObject(), {13.3f, -7.6f}, {301.7f, 157.3f}, kFace);
            img.setSprite(eng::SpriteRegistry::load("test.square"));
            img.setType(eng::ImageType::Sliced);
            img.transform().setLocalScale({c.scale, c.scale});
        });
        step();
        auto r = render();
        ASSERT_TRUE(r);
        // The image's pixel bounds: the canvas is 720 units tall, centred on the screen.
        float k = c.screenHeight / 720.0f;
        Vec2 centre{c.screenWidth / 2 + 13.3f * k, c.screenHeight / 2 - 7.6f * k};
        Vec2 half = Vec2{301.7f, 157.3f} * (c.scale * k / 2);
        int x0 = int(std::ceil(centre.x - half.x)) + 1, x1 = int(std::floor(centre.x + half.x)) - 1;
        int y0 = int(std::ceil(centre.y - half.y)) + 1, y1 = int(std::floor(centre.y + half.y)) - 1;
        int seams = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) seams += !sameColor(pixelAt(*r, x, y), kFace, 3.0f / 255);
        EXPECT_EQ(seams, 0);
        // And nothing spills past the image.
        EXPECT_TRUE(sameColor(pixelAt(*r, x0 - 3, int(centre.y)), kClear));
        EXPECT_TRUE(sameColor(pixelAt(*r, x1 + 3, int(centre.y)), kClear));
    }
}

}  // namespace
