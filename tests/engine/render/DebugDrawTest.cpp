// Debug lines: drawn over the frame only while the setting is on, gone once their time is up.
#include <gtest/gtest.h>

#include "engine/render/Camera.hpp"
#include "engine/render/DebugDraw.hpp"
#include "support/UiTest.hpp"

namespace {

using eng::Color;
using eng::DebugDraw;
using testing_support::sameColor;

const Color kClear = Color::hex(0x102030);
const Color kRed{1, 0, 0, 1};

class DebugDrawTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        make("Camera").add<eng::Camera>().setClearColor(kClear);
        step();
    }
    /// Red pixels along the screen row through the world origin.
    int redOnTheMiddleRow() {
        auto r = render();
        int n = 0;
        for (int x = 0; x < r->width(); ++x) n += sameColor(pixelAt(*r, x, r->height() / 2), kRed, 0.1f);
        return n;
    }
};

TEST_F(DebugDrawTest, LinesShowOnlyWhileTheSettingIsOnAndGoWhenTheirTimeIsUp) {
    EXPECT_FALSE(DebugDraw::enabled()) << "off by default";
    DebugDraw::line({-200, 0}, {200, 0}, kRed, 1);
    ASSERT_EQ(DebugDraw::lines().size(), 1u);
    EXPECT_EQ(redOnTheMiddleRow(), 0) << "kept, but not drawn while off";

    DebugDraw::setEnabled(true);
    EXPECT_NEAR(redOnTheMiddleRow(), 400, 4) << "the line spans 400 world units, one pixel each";

    step(50);
    EXPECT_EQ(DebugDraw::lines().size(), 1u);
    step(20);
    EXPECT_TRUE(DebugDraw::lines().empty()) << "a second of game time has passed";
    EXPECT_EQ(redOnTheMiddleRow(), 0);
}

}  // namespace
