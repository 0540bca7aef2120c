// The main camera's conversions between screen pixels and the world, and several cameras drawing
// into their viewports by depth.
#include <gtest/gtest.h>

#include "engine/core/Objects.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "support/UiTest.hpp"

namespace {
using eng::Color;
using eng::Rect;
using eng::Vec2;
using eng::Vec3;
using testing_support::sameColor;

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

TEST_F(CameraTest, ViewportCameraMapsItsOwnPartOfTheScreen) {
    auto& cam = make("Inset").add<eng::Camera>();
    cam.transform().setPosition(Vec2{1000, 0});
    cam.setHalfHeight(90);
    cam.setViewport({0.5f, 0.25f, 0.25f, 0.5f});  // pixels x 640..960, y 180..540
    EXPECT_EQ(cam.view().pixelRect(), (Rect{640, 180, 320, 360}));
    EXPECT_FLOAT_EQ(cam.view().unitsPerPixel(), 0.5f);
    EXPECT_EQ(cam.screenToWorld({800, 360}).xy(), (Vec2{1000, 0}));  // the viewport's centre
    EXPECT_EQ(cam.screenToWorld({640, 180}).xy(), (Vec2{920, -90}));
    EXPECT_EQ(cam.worldToScreen({1080, 90}), (Vec2{960, 540}));
    EXPECT_EQ(cam.view().worldRect(), (Rect{920, -90, 160, 180}));
    // Out-of-range viewports are clipped to the screen.
    cam.setViewport({-0.5f, 0.5f, 1, 2});
    EXPECT_EQ(cam.viewport(), (Rect{0, 0.5f, 0.5f, 0.5f}));
}

class CameraDrawingTest : public CameraTest {
protected:
    void SetUp() override {
        CameraTest::SetUp();
        eng::SpriteRegistry::addProcedural("test.cameraSquare", 100, 100, [](eng::Painter& p, Vec2 s) {
            p.fillRoundedRect({0, 0, s.x, s.y}, 0, Color::white());
        });
    }
    /// A square of `side` world units at a world point on a layer.
    eng::SpriteRenderer& square(const std::string& name, Vec2 at, float side, Color color, int layer = 0) {
        eng::GameObject& o = make(name);
        o.setLayer(layer);
        auto& r = o.add<eng::SpriteRenderer>();
        r.setSprite(eng::SpriteRegistry::load("test.cameraSquare"));
        r.setColor(color);
        r.transform().setPosition(at);
        r.transform().setLocalScale({side, side});
        return r;
    }
    eng::Camera& camera(const std::string& name, Vec2 at, Color clear) {
        auto& c = make(name).add<eng::Camera>();
        c.transform().setPosition(at);
        c.setClearColor(clear);
        return c;
    }
};

TEST_F(CameraDrawingTest, CamerasDrawByDepthIntoTheirViewportsWithTheirMasks) {
    const Color kMainClear = Color::hex(0x101010), kInsetClear = Color::hex(0x303030);
    const Color kRed = Color::hex(0xff0000), kGreen = Color::hex(0x00ff00), kBlue = Color::hex(0x0000ff);
    camera("Main", {0, 0}, kMainClear);
    // A second camera drawn later, over the right quarter-strip, looking at a far part of the world.
    auto& inset = camera("Inset", {2000, 0}, kInsetClear);
    inset.setViewport({0.75f, 0, 0.25f, 1});
    inset.setDepth(1);
    square("Near", {0, 0}, 200, kRed);
    square("Far", {2000, 0}, 100, kGreen);
    square("FarHidden", {2000, 200}, 100, kBlue, 9);
    step();
    auto r = render();
    EXPECT_TRUE(sameColor(pixelAt(*r, 640, 360), kRed));  // the main view
    EXPECT_TRUE(sameColor(pixelAt(*r, 100, 360), kMainClear));
    EXPECT_TRUE(sameColor(pixelAt(*r, 1120, 360), kGreen));       // the inset's centre shows its own world
    EXPECT_TRUE(sameColor(pixelAt(*r, 1000, 100), kInsetClear));  // cleared, nothing drawn past its edge
    EXPECT_TRUE(sameColor(pixelAt(*r, 1120, 560), kBlue));        // every layer by default

    inset.setCullingMask(eng::Camera::kEverything & ~(1u << 9));
    EXPECT_FALSE(inset.seesLayer(9));
    r = render();
    EXPECT_TRUE(sameColor(pixelAt(*r, 1120, 560), kInsetClear));

    // A lower depth puts the inset under the main camera's full-screen clear.
    inset.setDepth(-1);
    r = render();
    EXPECT_TRUE(sameColor(pixelAt(*r, 1120, 360), kMainClear));
    // Unless the main camera leaves what lies below.
    eng::Camera::main()->setClearFlags(eng::CameraClear::Nothing);
    r = render();
    EXPECT_TRUE(sameColor(pixelAt(*r, 1120, 360), kGreen));
    EXPECT_TRUE(sameColor(pixelAt(*r, 640, 360), kRed));
}

TEST_F(CameraDrawingTest, ScreenCanvasesDrawOnceThroughTheirOwnCamera) {
    const Color kClear = Color::hex(0x000000), kPanel = Color::hex(0xffffff),
                kInsetPanel = Color::hex(0xff8000);
    camera("Main", {0, 0}, kClear);
    auto& inset = camera("Inset", {5000, 0}, kClear);
    inset.setViewport({0, 0, 0.5f, 0.5f});
    inset.setDepth(1);
    // The overlay canvas is drawn by the main camera only, not again by the inset over its corner.
    auto& overlay = canvas("Overlay");
    image("Panel", overlay.gameObject(), {-480, -180}, {100, 100}, kPanel);
    // A canvas of the inset camera fills the inset's viewport at the canvas's own reference size.
    auto& own = canvas("InsetCanvas");
    own.setRenderMode(eng::RenderMode::ScreenSpaceCamera);
    own.setWorldCamera(eng::Ref<eng::Camera>(inset));
    image("InsetPanel", own.gameObject(), {}, {1280, 720}, kInsetPanel);
    step();
    auto r = render();
    EXPECT_TRUE(sameColor(pixelAt(*r, 160, 180), kInsetPanel));  // the inset's canvas, scaled to its quarter
    EXPECT_TRUE(sameColor(pixelAt(*r, 960, 540), kClear));       // nowhere else
    EXPECT_EQ(own.transform().position().xy(), (Vec2{5000, 0}));
    inset.setEnabled(false);
    r = render();
    EXPECT_TRUE(sameColor(pixelAt(*r, 160, 180), kPanel));  // the overlay's panel, under where the inset was
}

}  // namespace
