// Canvas placement per render mode, the top-canvas helpers, and masks clipping what they hold.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Raycaster.hpp"
#include "engine/ui/RectMask.hpp"
#include "support/UiTest.hpp"

namespace {
using eng::Color;
using eng::Vec2;
using testing_support::sameColor;

class CanvasTest : public testing_support::UiTest {};

TEST_F(CanvasTest, TopmostPicksTheHighestOrderFirstOrLastAmongEquals) {
    // A and B tie at 100, above Low at 3, so the argument decides between them: false gives the
    // one made first, true the one made last.
    auto& a = canvas("A", 100);
    canvas("Low", 3);
    auto& b = canvas("B", 100);
    auto& nested = rect("Nested", a.gameObject(), {0.5f, 0.5f}, {}, {10, 10}).add<eng::Canvas>();
    nested.setOverrideSorting(true);
    nested.setSortingOrder(500);  // not a root canvas: ignored by both rules
    EXPECT_EQ(eng::Canvas::topmost(false), &a);
    EXPECT_EQ(eng::Canvas::topmost(true), &b);
}

TEST_F(CanvasTest, ScreenSpaceCanvasesFollowTheirCameraAndWorldSpaceOnesTheirTransform) {
    auto& cam = make("SideCamera").add<eng::Camera>();
    cam.transform().setPosition(Vec2{1000, 0});
    // The view is now 1440 units high and, at 16:9, 2560 wide. Its upper-right corner therefore
    // lies 1280 right of and 720 above the camera, which the corner check below uses.
    cam.setHalfHeight(720);  // sees twice as much: the canvas is scaled by 2
    auto& overlay = canvas("Overlay");
    auto& camCanvas = canvas("OnCamera");
    camCanvas.setRenderMode(eng::RenderMode::ScreenSpaceCamera);
    camCanvas.setWorldCamera(&cam);
    auto& world = canvas("World");
    world.setRenderMode(eng::RenderMode::WorldSpace);
    world.gameObject().rectTransform()->setSizeDelta({200, 100});
    world.transform().setPosition(Vec2{-300, 50});
    step();
    EXPECT_EQ(overlay.transform().position().xy(), (Vec2{1000, 0}));  // the main camera is the side camera
    EXPECT_EQ(camCanvas.gameObject().rectTransform()->worldCorners()[2], (Vec2{1000 + 1280, 720}));
    // A world-space canvas keeps its own size and place: centre (-300, 50) less half of 200 x 100
    // is (-400, 0).
    EXPECT_EQ(world.gameObject().rectTransform()->worldCorners()[0], (Vec2{-400, 0}));
    EXPECT_EQ(world.gameObject().rectTransform()->size(), (Vec2{200, 100}));
}

// A canvas is fitted again after each change of what its fit reads: it ends up as one made after
// the change and fitted once.
TEST_F(CanvasTest, AFittedCanvasFollowsEveryChangeOfItsViewScalerAndRect) {
    auto& cam = make("Camera").add<eng::Camera>();
    auto& kept = canvas("Kept");
    auto* rt = kept.gameObject().rectTransform();
    // This pointer dies with "the scaler removed", so the changes that use it have to come earlier
    // in the list.
    auto* scaler = kept.gameObject().get<eng::CanvasScaler>();
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"the screen resized", [] { eng::Screen::set(1000, 1000, 96); }},
        {"the scaler matches the width", [&] { scaler->setMatch(0); }},
        {"the scaler's reference changed",
         [&] {
             scaler->setReferenceResolution({640, 480});
         }},
        {"the camera moved",
         [&] {
             cam.transform().setPosition(Vec2{300, -40});
         }},
        {"the camera zoomed", [&] { cam.setHalfHeight(200); }},
        {"the rect resized",
         [&] {
             rt->setSizeDelta({10, 10});
         }},
        {"the rect moved",
         [&] {
             rt->setAnchoredPosition({5, 5});
         }},
        {"the rect turned and scaled",
         [&] {
             // The position is passed back unchanged, so just the turn and the scale are new.
             rt->setLocalPose(rt->localPosition(), 30, {3, 3});
         }},
        {"the rect's anchors moved",
         [&] {
             rt->setAnchors({0, 0}, {1, 1});
         }},
        {"the scaler removed", [&] { eng::destroy(scaler); }},
        {"a scaler added", [&] { kept.gameObject().add<eng::CanvasScaler>().setMatch(0.5f); }},
    };
    // The canvas is fitted once before the first change, so every change meets a fit that has
    // already been worked out.
    step();
    // The changes add up: the camera stays moved and zoomed for the cases after it, and a scaler
    // can be added again because the case before removed it.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        step();
        // The reference canvas is made after the change, so it has no earlier fit to hold on to.
        auto& fresh = make("Fresh", nullptr, true).add<eng::Canvas>();
        // The scaler settings are copied because they shape the fit. After the removal there is
        // none, and the fresh canvas goes without one too.
        if (auto* own = kept.gameObject().get<eng::CanvasScaler>()) {
            auto& copy = fresh.gameObject().add<eng::CanvasScaler>();
            copy.setMatch(own->match());
            copy.setReferenceResolution(own->referenceResolution());
        }
        step();
        auto* want = fresh.gameObject().rectTransform();
        // The rect writes are not copied to the fresh canvas, so equality here means the fit has
        // overwritten a size, position, turn or anchor set by hand.
        EXPECT_EQ(rt->size(), want->size());
        EXPECT_EQ(rt->worldCorners(), want->worldCorners());
        // Removed and stepped away before the next change, so that fresh canvases don't pile up.
        eng::destroy(fresh.gameObject());
        step();
    }
}

TEST_F(CanvasTest, MaskClipsDrawingAndHitsToItsRect) {
    auto& c = canvas("C");
    auto& viewport = rect("Viewport", c.gameObject(), {0.5f, 0.5f}, {}, {100, 100});
    viewport.add<eng::RectMask>();
    // The image spans x 490..790 on screen, the viewport 590..690. Pixel 695 lies inside the image
    // but outside the mask, so the mask alone accounts for the missing colour and the missing hit
    // there; 685 is inside both.
    image("Wide", viewport, {}, {300, 50}, Color::white());
    step();
    auto r = render();
    EXPECT_TRUE(sameColor(pixelAt(*r, 640 + 45, 360), Color::white()));
    EXPECT_FALSE(sameColor(pixelAt(*r, 640 + 55, 360), Color::white()));
    EXPECT_NE(eng::Raycaster::raycast({640 + 45, 360}), nullptr);
    EXPECT_EQ(eng::Raycaster::raycast({640 + 55, 360}), nullptr);
}

}  // namespace
