// The layout helpers on UI rects: size and position followers, change relays, the horizontal
// mirror, the polled press and click, the camera fitted to a rect, world-space canvases kept on a
// rect, the collapsing parent, the pointer-dragged object and the density-scaled drag threshold.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/foundation/ui/CameraFitRectTransform.hpp"
#include "game/foundation/ui/CanvasWorldSpaceScaler.hpp"
#include "game/foundation/ui/ContentDimensionChangeCallBack.hpp"
#include "game/foundation/ui/ContentPositionChangeCallBack.hpp"
#include "game/foundation/ui/Draggable.hpp"
#include "game/foundation/ui/ParentSizeUpdate.hpp"
#include "game/foundation/ui/RectTransformCloneSize.hpp"
#include "game/foundation/ui/RectTransformPositionFlip.hpp"
#include "game/foundation/ui/RectTransformTouch.hpp"
#include "game/foundation/ui/RectransformFollowRectTransform.hpp"
#include "game/foundation/ui/UpdateDragThreshold.hpp"
#include "support/UiTest.hpp"

namespace {
using eng::Rect;
using eng::Vec2;
using eng::Vec3;

class LayoutHelpersTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root = &canvas("Canvas").gameObject();
    }
    /// A rect at the canvas centre offset by `at`.
    eng::RectTransform& box(const std::string& name, Vec2 at, Vec2 size, eng::GameObject* parent = nullptr) {
        return *rect(name, parent ? *parent : *root, {0.5f, 0.5f}, at, size).rectTransform();
    }
    eng::GameObject* root = nullptr;
};

TEST_F(LayoutHelpersTest, DragThresholdFollowsTheDensityRoundingHalvesToEven) {
    struct Case {
        float dpi, pixelsPerUnit, reference, pixels;
    };
    // dpi / reference pixels per unit x reference drag, to the nearest whole pixel.
    for (Case c :
         {Case{96, 100, 8, 8}, Case{100, 100, 8, 8}, Case{31.25f, 100, 8, 2}, Case{43.75f, 100, 8, 4},
          Case{6.25f, 100, 8, 0}, Case{18.75f, 100, 8, 2}, Case{440, 100, 8, 35}, Case{480, 160, 5, 15},
          Case{0, 100, 8, -1}, Case{-5, 100, 8, -1}, Case{96, 0, 8, -1}}) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi, " << c.pixelsPerUnit << " px per unit");
        EXPECT_EQ(game::UpdateDragThreshold::threshold(c.dpi, c.pixelsPerUnit, c.reference), c.pixels);
    }
}

TEST_F(LayoutHelpersTest, DragThresholdIsSetAtStartAndOnEachResizeAndKeptWithoutADensity) {
    eng::EventSystem& events = *eng::EventSystem::current();
    root->add<game::UpdateDragThreshold>();
    step();
    EXPECT_EQ(events.dragThreshold(), 8);  // 96 dpi: 7.68
    eng::Screen::set(1600, 1200, 440);     // 4:3, so the canvas changes its width
    step(2);
    EXPECT_EQ(events.dragThreshold(), 35);  // the canvas changed size with the screen
    eng::Screen::set(1280, 720, 0);
    step(2);
    EXPECT_EQ(events.dragThreshold(), 35);  // a display that cannot tell its density keeps it
    // Without a scaler on its object it does nothing.
    make("Plain", nullptr, true).add<game::UpdateDragThreshold>();
    events.setDragThreshold(3);
    step();
    EXPECT_EQ(events.dragThreshold(), 3);
}

TEST_F(LayoutHelpersTest, TouchPollsPressAndClickInsideItsRect) {
    // A 200 x 100 rect whose lower-left corner is at screen (540, 310).
    auto& touch = box("Touch", {0, 0}, {200, 100}).gameObject().add<game::RectTransformTouch>();
    int downs = 0, clicks = 0;
    touch.onTouchDown.addListener([&] { ++downs; });
    touch.onClicked.addListener([&] { ++clicks; });
    step();
    struct Case {
        const char* name;
        Vec2 press, release;
        int downs, clicks;
    };
    for (Case c : {Case{"inside both times", {640, 360}, {650, 370}, 1, 1},
                   Case{"pressed outside, released inside", {100, 100}, {640, 360}, 0, 1},
                   Case{"pressed inside, released outside", {640, 360}, {100, 100}, 1, 0},
                   Case{"lower-left edges count", {540, 310}, {540, 310}, 1, 1},
                   Case{"upper-right edges do not", {740, 410}, {739, 409}, 0, 1}}) {
        SCOPED_TRACE(c.name);
        downs = clicks = 0;
        play(eng::InputScript{}.mouseDown(0, c.press).mouseUp(2, c.release));
        step(4);
        EXPECT_EQ(downs, c.downs);
        EXPECT_EQ(clicks, c.clicks);
    }
    // Without a rect the component takes itself away.
    auto& loose = make("Loose").add<game::RectTransformTouch>();
    eng::Ref<game::RectTransformTouch> ref(loose);
    step(2);
    EXPECT_FALSE(ref);
}

TEST_F(LayoutHelpersTest, CloneSizeGrowsWithItsFollowedRectAndMovesOntoIt) {
    eng::RectTransform& followed = box("Followed", {300, 100}, {120, 80});
    eng::RectTransform& own = box("Own", {-200, -50}, {100, 100});
    auto& clone = own.gameObject().add<game::RectTransformCloneSize>();
    clone.follow = &followed;
    clone.awake();  // add() woke it before it had a rect to follow
    step();
    followed.setSizeDelta({160, 90});
    step();
    // Wider: the width follows and the rect moves onto its x; the height stays the larger own one.
    EXPECT_EQ(own.rect().size(), (Vec2{160, 100}));
    EXPECT_FLOAT_EQ(own.position().x, followed.position().x);
    EXPECT_FLOAT_EQ(own.anchoredPosition().y, -50);
    // Smaller: nothing changes, size or place.
    Vec3 before = own.position();
    followed.setSizeDelta({40, 40});
    step();
    EXPECT_EQ(own.rect().size(), (Vec2{160, 100}));
    EXPECT_EQ(own.position(), before);

    // Allowed smaller, both dimensions follow, and every frame it sits on the followed rect.
    clone.smaller = true;
    clone.alwaysFocusPosition = true;
    followed.setSizeDelta({50, 60});
    step();
    EXPECT_EQ(own.rect().size(), (Vec2{50, 60}));
    followed.setAnchoredPosition({10, 20});
    step();
    EXPECT_EQ(own.position().xy(), followed.position().xy());

    // Without a rect to follow it does nothing at all.
    auto& idle = box("Idle", {}, {10, 10}).gameObject().add<game::RectTransformCloneSize>();
    idle.awake();
    step();
}

TEST_F(LayoutHelpersTest, FlipMirrorsAnchorsPivotAndPositionKeepingTheSize) {
    eng::RectTransform& r = box("Flipped", {}, {});
    r.setAnchors({0.2f, 0.1f}, {0.4f, 0.3f});
    r.setPivot({0.25f, 0.5f});
    r.setSizeDelta({10, 20});
    r.setAnchoredPosition({30, 40});
    step();
    Vec2 size = r.rect().size();
    auto& flip = root->add<game::RectTransformPositionFlip>();
    flip.rectTransforms = {&r};
    ASSERT_TRUE(eng::Handlers::call(flip, "flipAllRectTransforms"));
    EXPECT_FLOAT_EQ(r.anchorMin().x, 0.8f);  // the minimum mirrored, not swapped with the maximum
    EXPECT_FLOAT_EQ(r.anchorMax().x, 0.6f);
    EXPECT_FLOAT_EQ(r.anchorMin().y, 0.1f);
    EXPECT_FLOAT_EQ(r.pivot().x, 0.75f);
    EXPECT_EQ(r.anchoredPosition(), (Vec2{-30, 40}));
    EXPECT_NEAR(r.rect().width, size.x, 1e-3f);
    EXPECT_NEAR(r.rect().height, size.y, 1e-3f);
    // Flipping twice gives the rect back.
    flip.flipAllRectTransforms();
    EXPECT_FLOAT_EQ(r.anchorMin().x, 0.2f);
    EXPECT_EQ(r.anchoredPosition(), (Vec2{30, 40}));
    // A rect without a rect parent mirrors its local position.
    eng::RectTransform& top = *make("Top", nullptr, true).rectTransform();
    top.setLocalPosition({12, 5, 3});
    game::RectTransformPositionFlip::flipPosition(top);
    EXPECT_EQ(top.localPosition(), (Vec3{-12, 5, 3}));
}

TEST_F(LayoutHelpersTest, FollowerSitsOnItsDestinationAtItsSize) {
    eng::RectTransform& target = box("Target", {100, 50}, {80, 30});
    eng::RectTransform& own = box("Own", {-300, 0}, {10, 10});
    own.gameObject().add<game::RectransformFollowRectTransform>().destination = &target;
    step();
    EXPECT_EQ(own.position().xy(), target.position().xy());
    EXPECT_EQ(own.rect().size(), (Vec2{80, 30}));
    target.setAnchoredPosition({-20, -20});
    target.setSizeDelta({40, 40});
    step();
    EXPECT_EQ(own.position().xy(), target.position().xy());
    EXPECT_EQ(own.rect().size(), (Vec2{40, 40}));
}

TEST_F(LayoutHelpersTest, CameraFitsTheRectAndRefitsOnlyPastOneUnitOfTravel) {
    make("Main").add<eng::Camera>();
    auto& inset = make("Inset").add<eng::Camera>();
    inset.transform().setPosition(Vec3{0, 0, -10});
    // A 320 x 180 window whose lower-left corner is at world (-640 + 160, -360 + 90).
    eng::RectTransform& window = box("Window", {-320, -180}, {320, 180});
    auto& fit = window.gameObject().add<game::CameraFitRectTransform>();
    fit.RectTransform = &window;
    fit.Camera = &inset;
    step();
    EXPECT_EQ(inset.viewport(), (Rect{0.125f, 0.125f, 0.25f, 0.25f}));
    EXPECT_FLOAT_EQ(inset.halfHeight(), 90);
    EXPECT_EQ(inset.transform().position(), (Vec3{-320, -180, -10}));  // the rect's centre, its own depth
    // Its first frame already counts as a move away from the origin.
    EXPECT_EQ(fit.LastPosition, window.position());

    window.setAnchoredPosition({-319, -180});  // exactly one unit: no refit
    step();
    EXPECT_FLOAT_EQ(inset.transform().position().x, -320);
    window.setAnchoredPosition({-318.5f, -180});  // 1.5 units from the last fit
    step();
    EXPECT_FLOAT_EQ(inset.transform().position().x, -318.5f);
    EXPECT_FLOAT_EQ(inset.viewport().x, (-318.5f - 160 + 640) / 1280);
}

TEST_F(LayoutHelpersTest, WorldCanvasesTakeTheRectsScaleSizeAndPlaceWhenItChanges) {
    eng::RectTransform& own = box("Holder", {50, 60}, {300, 200});
    auto& worldCanvas = make("World", nullptr, true).add<eng::Canvas>();
    worldCanvas.setRenderMode(eng::RenderMode::WorldSpace);
    eng::RectTransform& canvasRect = *worldCanvas.gameObject().rectTransform();
    canvasRect.setLocalPosition({0, 0, 7});
    worldCanvas.gameObject().setActive(false);
    auto& scaler = own.gameObject().add<game::CanvasWorldSpaceScaler>();
    scaler.canvas = {&worldCanvas};
    own.setLocalScale({2, 2});
    step(2);
    EXPECT_EQ(canvasRect.localScale(), (Vec2{2, 2}));
    EXPECT_EQ(canvasRect.rect().size(), (Vec2{300, 200}));
    EXPECT_EQ(canvasRect.position(), (Vec3{own.position().x, own.position().y, 7}));
    EXPECT_TRUE(worldCanvas.gameObject().activeSelf());
    // Until the rect changes again, the canvas is left as others put it.
    canvasRect.setSizeDelta({10, 10});
    step();
    EXPECT_EQ(canvasRect.rect().size(), (Vec2{10, 10}));
    own.setAnchoredPosition({0, 0});
    step();
    EXPECT_EQ(canvasRect.rect().size(), (Vec2{300, 200}));
    EXPECT_EQ(canvasRect.position().xy(), own.position().xy());
    EXPECT_TRUE(game::CanvasWorldSpaceScaler::isEqual({1, 2, 3}, {1, 2, 9}));
    EXPECT_FALSE(game::CanvasWorldSpaceScaler::isEqual({1, 2, 3}, {1, 2.5f, 3}));
}

TEST_F(LayoutHelpersTest, SizeRelaysTellChangesAndTheCollapsingParentGoesToZero) {
    eng::RectTransform& parent = box("Parent", {}, {400, 300});
    eng::RectTransform& child = box("Child", {}, {100, 100}, &parent.gameObject());
    child.gameObject().add<game::ParentSizeUpdate>().vertical = false;
    int changes = 0;
    child.gameObject().add<game::ContentDimensionChangeCallBack>().onChange.addListener([&] { ++changes; });
    step(2);
    EXPECT_EQ(changes, 0);  // a rect's first layout is no change
    EXPECT_EQ(parent.rect().size(), (Vec2{400, 300}));
    child.setSizeDelta({120, 100});
    step();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(parent.rect().size(), (Vec2{0, 300}));  // 0, not the child's size, and only across
    child.setAnchoredPosition({5, 5});                // a move is not a size change
    step();
    EXPECT_EQ(changes, 1);
}

TEST_F(LayoutHelpersTest, PositionRelayReportsItsFirstFrameAndEveryMove) {
    eng::RectTransform& page = box("Page", {}, {10, 10});
    auto& relay = page.gameObject().add<game::ContentPositionChangeCallBack>();
    EXPECT_TRUE(std::isnan(relay.lastPosition.x));
    std::vector<game::ContentPositionChangeCallBack*> reports;
    relay.onChange.addListener([&](game::ContentPositionChangeCallBack* c) { reports.push_back(c); });
    step(3);
    ASSERT_EQ(reports.size(), 1u);  // the first frame, without any movement
    EXPECT_EQ(reports[0], &relay);
    page.setAnchoredPosition({0, 1});
    step(3);
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(relay.lastPosition, page.position());
}

TEST_F(LayoutHelpersTest, DraggableFollowsThePointerOnlyWhenPickedUpByItsCollider) {
    eng::GameObject& crate = make("Crate");
    crate.add<eng::BoxCollider2D>().setSize({40, 40});
    auto& drag = crate.add<game::Draggable>();
    crate.transform().setPosition(Vec3{100, 0, 5});
    step();
    // Picked up at its centre (screen 740, 360), carried to world (-140, 60), where z becomes 0.
    play(eng::InputScript{}.drag(0, -1, {740, 360}, {500, 420}, 10));
    step(11);
    EXPECT_EQ(crate.transform().position(), (Vec3{-140, 60, 0}));
    step(3);
    // A press beside it carries nothing.
    play(eng::InputScript{}.drag(0, -1, {640, 600}, {200, 200}, 10));
    step(12);
    EXPECT_EQ(crate.transform().position(), (Vec3{-140, 60, 0}));
    // Nor does a disabled one.
    drag.setEnabled(false);
    play(eng::InputScript{}.drag(0, -1, {500, 420}, {640, 360}, 10));
    step(12);
    EXPECT_EQ(crate.transform().position(), (Vec3{-140, 60, 0}));
}

}  // namespace
