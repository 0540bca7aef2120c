// The main camera's conversions between screen pixels and the world.
#include <gtest/gtest.h>

#include "engine/render/Camera.hpp"
#include "support/UiTest.hpp"

namespace {
using eng::Vec2;
using eng::Vec3;

class CameraTest : public testing_support::UiTest {};

// One point seen from both sides: `screen` in pixels with the origin at the bottom left, `world`
// in units. `halfHeight` is the distance in units from the view's centre to its top edge, so a
// pixel spans 2 x halfHeight / screenHeight units.
struct ConversionCase {
    const char* name;
    Vec2 cameraAt;
    float halfHeight;
    int screenWidth, screenHeight;
    Vec2 screen, world;
};

class Conversions : public CameraTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(Conversions, ScreenAndWorldMapBothWays) {
    const ConversionCase& c = GetParam();
    // The screen is set for each case because the units per pixel depend on its height as well as
    // on the camera.
    eng::Screen::set(c.screenWidth, c.screenHeight, 96);
    auto& cam = make("Camera").add<eng::Camera>();
    cam.transform().setPosition(c.cameraAt);
    cam.setHalfHeight(c.halfHeight);
    ASSERT_EQ(eng::Camera::main(), &cam);
    Vec3 w = cam.screenToWorld(c.screen, 7);
    EXPECT_FLOAT_EQ(w.x, c.world.x);
    EXPECT_FLOAT_EQ(w.y, c.world.y);
    EXPECT_EQ(w.z, 7);  // depth only sets z
    // The way back starts from another depth, 3 instead of 7, and must still give the same pixel.
    EXPECT_EQ(cam.worldToScreen({c.world, 3}), c.screen);
}

// ZoomedOut has 2 x 720 / 720 = 2 units per pixel, so the corner 640 right and 360 below the
// centre is (1280, -720). LargerScreenSameView has 2/3 unit per pixel, so 960 x 2/3 = 640 and 540
// x 2/3 = 360.
INSTANTIATE_TEST_SUITE_P(
    Cases, Conversions,
    ::testing::Values(ConversionCase{"CentreIsTheCameraPosition", {0, 0}, 360, 1280, 720, {640, 360}, {0, 0}},
                      ConversionCase{"BottomLeftPixelOrigin", {0, 0}, 360, 1280, 720, {0, 0}, {-640, -360}},
                      ConversionCase{"MovedCamera", {100, -50}, 360, 1280, 720, {1280, 720}, {740, 310}},
                      ConversionCase{"ZoomedOut", {0, 0}, 720, 1280, 720, {1280, 0}, {1280, -720}},
                      ConversionCase{"LargerScreenSameView", {0, 0}, 360, 1920, 1080, {1920, 1080}, {640, 360}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, WithoutCameraTheDefaultViewIsCentredOnTheOrigin) {
    EXPECT_EQ(eng::Camera::main(), nullptr);
    EXPECT_EQ(eng::Camera::mainView().screenToWorld({0, 720}).xy(), (Vec2{-640, 360}));
    auto& off = make("Off").add<eng::Camera>();
    // Created first but disabled, so creation order alone must not make it the main camera.
    off.setEnabled(false);
    auto& on = make("On").add<eng::Camera>();
    EXPECT_EQ(eng::Camera::main(), &on);  // the first active and enabled one
}

TEST_F(CameraTest, MainCameraFollowsCamerasComingAndGoing) {
    auto& first = make("First").add<eng::Camera>();
    first.transform().setPosition(Vec2{100, 0});
    EXPECT_EQ(eng::Camera::main(), &first);
    auto& second = make("Second").add<eng::Camera>();
    second.transform().setPosition(Vec2{-100, 0});
    step();
    EXPECT_EQ(eng::Camera::main(), &first);  // the first created keeps the part

    // No step follows: the main camera and the main view must change at once.
    first.setEnabled(false);
    EXPECT_EQ(eng::Camera::main(), &second);
    EXPECT_EQ(eng::Camera::mainView().center, (Vec2{-100, 0}));
    // The component is enabled again but its object is not active; both are needed to be the main
    // camera.
    first.setEnabled(true);
    first.gameObject().setActive(false);
    EXPECT_EQ(eng::Camera::main(), &second);
    step();
    // Back in play, the first camera takes the part from the second again: creation order decides,
    // not who became active last.
    first.gameObject().setActive(true);
    EXPECT_EQ(eng::Camera::main(), &first);

    eng::destroy(first.gameObject());
    EXPECT_EQ(eng::Camera::main(), &second);  // asked to go: no longer main, even before the sweep
    step();
    EXPECT_EQ(eng::Camera::main(), &second);
    // This time only the component is destroyed, not its object, and that alone must end its part.
    eng::destroy(second);
    step();
    EXPECT_EQ(eng::Camera::main(), nullptr);
    auto& third = make("Third").add<eng::Camera>();
    EXPECT_EQ(eng::Camera::main(), &third);
}

TEST_F(CameraTest, ScreenCanvasMovesToTheNewMainCameraAtTheNextLayout) {
    auto& first = make("First").add<eng::Camera>();
    first.transform().setPosition(Vec2{100, 50});
    eng::Canvas& ui = canvas("Canvas");
    step(3);
    EXPECT_EQ(ui.transform().position().xy(), (Vec2{100, 50}));
    auto& second = make("Second").add<eng::Camera>();
    second.transform().setPosition(Vec2{-300, 0});
    // Twice the 360 units that give a scale of 1, hence the scale of 2 below.
    second.setHalfHeight(720);
    step(3);
    EXPECT_EQ(ui.transform().position().xy(), (Vec2{100, 50}));
    // Only losing the old main camera moves the canvas; the three steps with both cameras enabled
    // left it in place.
    first.setEnabled(false);
    step();
    EXPECT_EQ(ui.transform().position().xy(), (Vec2{-300, 0}));
    EXPECT_EQ(ui.transform().lossyScale(), (Vec2{2, 2}));  // the larger view, the same reference size
}

}  // namespace
