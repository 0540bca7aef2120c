// Raycasts across canvases and siblings, and presses, clicks and drags through scripted input.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/Raycaster.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "support/UiTest.hpp"

namespace {
using eng::Color;
using eng::Vec2;
using testing_support::UiTest;

constexpr Vec2 kCentre{640, 360};  // screen centre: world and canvas origin

class PointerTest : public UiTest {
protected:
    // Gives a miss a name too, so a failed check prints which object was hit instead of a pointer.
    std::string topAt(Vec2 screen) {
        eng::Graphic* g = eng::Raycaster::raycast(screen);
        return g ? g->gameObject().name() : "none";
    }
};

struct RaycastCase {
    const char* name;
    // Takes the fixture as an argument because the table is built before any fixture exists.
    std::function<void(UiTest&)> build;  // every image covers the screen centre
    const char* expected;
};

class Raycasts : public PointerTest, public ::testing::WithParamInterface<RaycastCase> {};

TEST_P(Raycasts, TopMostInDrawOrder) {
    GetParam().build(*this);
    // The frame lets the new canvases and rects settle before the ray is cast.
    step();
    EXPECT_EQ(topAt(kCentre), GetParam().expected);
}

const Color kGrey{0.5f, 0.5f, 0.5f, 1};

INSTANTIATE_TEST_SUITE_P(
    Order, Raycasts,
    ::testing::Values(
        RaycastCase{"LaterSiblingOnTop",
                    [](UiTest& t) {
                        auto& c = t.canvas("C");
                        t.image("First", c.gameObject(), {}, {100, 100}, kGrey);
                        t.image("Second", c.gameObject(), {}, {100, 100}, kGrey);
                    },
                    "Second"},
        RaycastCase{"ChildOverParent",
                    [](UiTest& t) {
                        auto& c = t.canvas("C");
                        auto& parent = t.image("Parent", c.gameObject(), {}, {100, 100}, kGrey);
                        t.image("Child", parent.gameObject(), {}, {50, 50}, kGrey);
                        // Made after Parent, so it is drawn above Parent and Child, but it spans
                        // 175 to 225 right of the centre and the ray misses it.
                        t.image("Uncle", c.gameObject(), {200, 0}, {50, 50}, kGrey);
                    },
                    "Child"},
        RaycastCase{"HigherSortingCanvasWinsThoughCreatedFirst",
                    [](UiTest& t) {
                        // The canvas made first has the higher order, so a rule that went by
                        // creation alone would give Below.
                        t.image("OnTop", t.canvas("Popup", 100).gameObject(), {}, {100, 100}, kGrey);
                        t.image("Below", t.canvas("Hud", 10).gameObject(), {}, {100, 100}, kGrey);
                    },
                    "OnTop"},
        RaycastCase{"EqualSortingLaterCanvasOnTop",
                    [](UiTest& t) {
                        t.image("Older", t.canvas("A", 5).gameObject(), {}, {100, 100}, kGrey);
                        t.image("Newer", t.canvas("B", 5).gameObject(), {}, {100, 100}, kGrey);
                    },
                    "Newer"},
        RaycastCase{"NestedOverridingCanvasAboveAHigherRoot",
                    [](UiTest& t) {
                        auto& low = t.canvas("Low", 0);
                        auto& nested = t.rect("Nested", low.gameObject(), {0.5f, 0.5f}, {}, {300, 300});
                        auto& nc = nested.add<eng::Canvas>();
                        // With the override, the nested canvas sorts by its own 50 among all
                        // canvases and so passes Middle at 20, though its parent is at 0.
                        nc.setOverrideSorting(true);
                        nc.setSortingOrder(50);
                        t.image("InNested", nested, {}, {100, 100}, kGrey);
                        t.image("InMiddle", t.canvas("Middle", 20).gameObject(), {}, {100, 100}, kGrey);
                    },
                    "InNested"},
        RaycastCase{"NestedCanvasWithoutOverrideStaysWithItsParent",
                    [](UiTest& t) {
                        auto& low = t.canvas("Low", 0);
                        auto& nested = t.rect("Nested", low.gameObject(), {0.5f, 0.5f}, {}, {300, 300});
                        // Without the override the 50 has no effect: the image sorts with Low at
                        // 0, under Middle at 20.
                        nested.add<eng::Canvas>().setSortingOrder(50);
                        t.image("InNested", nested, {}, {100, 100}, kGrey);
                        t.image("InMiddle", t.canvas("Middle", 20).gameObject(), {}, {100, 100}, kGrey);
                    },
                    "InMiddle"},
        RaycastCase{"GroupNotBlockingLetsRaysThrough",
                    [](UiTest& t) {
                        auto& c = t.canvas("C");
                        t.image("Under", c.gameObject(), {}, {100, 100}, kGrey);
                        auto& over = t.image("Over", c.gameObject(), {}, {100, 100}, kGrey);
                        t.image("OverChild", over.gameObject(), {}, {100, 100}, kGrey);
                        // The group sits on Over but also covers OverChild; were only its own
                        // object let through, the child would be hit.
                        over.gameObject().add<eng::CanvasGroup>().setBlocksRaycasts(false);
                    },
                    "Under"},
        RaycastCase{"TransparentTargetStillHit",
                    [](UiTest& t) {
                        auto& c = t.canvas("C");
                        t.image("Under", c.gameObject(), {}, {100, 100}, kGrey);
                        // Hits depend on the target flag and the rect, not on alpha, so a fully
                        // clear image can catch input.
                        t.image("Invisible", c.gameObject(), {}, {100, 100}, Color::clear());
                    },
                    "Invisible"},
        RaycastCase{"NonTargetsInactiveAndDisabledSkipped",
                    [](UiTest& t) {
                        auto& c = t.canvas("C");
                        t.image("Under", c.gameObject(), {}, {100, 100}, kGrey);
                        // Each of these three lies above Under and is ruled out for a different
                        // reason: the target flag, an inactive object, a disabled component.
                        t.image("NotTarget", c.gameObject(), {}, {100, 100}, kGrey).setRaycastTarget(false);
                        t.image("Inactive", c.gameObject(), {}, {100, 100}, kGrey).gameObject().setActive(false);
                        t.image("Disabled", c.gameObject(), {}, {100, 100}, kGrey).setEnabled(false);
                    },
                    "Under"},
        RaycastCase{"MaskClipsHitsOutsideIt",
                    [](UiTest& t) {
                        auto& c = t.canvas("C");
                        t.image("Under", c.gameObject(), {}, {100, 100}, kGrey);
                        auto& viewport = t.rect("Viewport", c.gameObject(), {0.5f, 0.5f}, {300, 0}, {100, 100});
                        viewport.add<eng::RectMask>();
                        // The offset of -300 undoes the viewport's +300, so the image lies over
                        // the centre, but the mask shows only 250 to 350 right of it.
                        t.image("ClippedAway", viewport, {-300, 0}, {100, 100}, kGrey);
                    },
                    "Under"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- presses, clicks and drags ----

class ClickAndDrag : public PointerTest {
protected:
    // A scroll view filling the middle, its content a tall column with a button at the centre.
    void SetUp() override {
        PointerTest::SetUp();
        auto& c = canvas("C");
        viewportObject = &image("View", c.gameObject(), {}, {400, 400}, kGrey).gameObject();
        viewportObject->add<eng::RectMask>();
        scroll = &viewportObject->add<eng::ScrollRect>();
        eng::GameObject& content = rect("Content", *viewportObject, {0.5f, 1}, {0, 0}, {400, 1200});
        // With the pivot on the top edge, position (0, 0) puts the content's top at the view's top
        // and the column hangs down from there. A centre pivot would push half of it above the
        // view.
        content.rectTransform()->setPivot({0.5f, 1});
        scroll->setContent(content.rectTransform());
        // Leaves only y free, so the drag tests can compare the whole movement vector exactly.
        scroll->setHorizontal(false);
        // The button's centre is 40 units below the view's top edge: screen (640, 520).
        button = &image("Button", content, {0, -40}, {200, 100}, Color::white(), {0.5f, 1}).gameObject().add<eng::Button>();
        button->onClick.addListener([this] { ++clicks; });
        // The start position is read after a frame, so anything the scroll view adjusts in its
        // first frame does not count as movement.
        step();
        contentStart = content.rectTransform()->anchoredPosition();
    }
    // Positive y means that the content went up, the way the pointer did.
    Vec2 contentMoved() { return scroll->content()->anchoredPosition() - contentStart; }

    eng::GameObject* viewportObject = nullptr;
    eng::ScrollRect* scroll = nullptr;
    eng::Button* button = nullptr;
    Vec2 contentStart;
    int clicks = 0;
};

struct DragCase {
    const char* name;
    float distance;   // upwards, pixels
    // Inclusive: travel equal to it already starts a drag and cancels the click.
    float threshold;  // the event system's drag threshold
    bool clicked;
    bool dragged;
};

// Counts the drags that reach the scroll view's object.
class DragCounter : public eng::Cloneable<DragCounter>, public eng::IBeginDragHandler {
public:
    int begins = 0;
    void onBeginDrag(const eng::PointerEventData&) override { ++begins; }
};

class DragThreshold : public ClickAndDrag, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragThreshold, BelowIsAClickAtOrAboveIsADrag) {
    const DragCase& c = GetParam();
    eng::EventSystem::current()->setDragThreshold(c.threshold);
    Vec2 press{640, 360 + 160};  // on the button
    // The press lands on the button, yet the drag goes to the view above it in the hierarchy.
    // There this counter and the scroll view, being on the same object, both hear of it.
    auto& counter = viewportObject->add<DragCounter>();
    play(eng::InputScript{}.drag(0, -1, press, press + Vec2{0, c.distance}, 6));
    // The script takes eight frames, which are the press, six moves and the release, so it is over
    // by the time of the checks.
    step(10);
    EXPECT_EQ(clicks, c.clicked ? 1 : 0);
    EXPECT_EQ(counter.begins, c.dragged ? 1 : 0);
    if (!c.dragged) {
        // Below the threshold the content must not shift at all, not even by the few pixels
        // travelled.
        EXPECT_EQ(contentMoved(), Vec2{});
    }
}

TEST_F(ClickAndDrag, DragMovesContentByThePointerTravelAfterTheDragBegan) {
    Vec2 press{640, 520};
    play(eng::InputScript{}.drag(0, -1, press, press + Vec2{0, 60}, 6));
    step(7);  // down, six moves of 10 px; the drag begins on the first
    EXPECT_TRUE(scroll->isDragging());
    // Of the 60 px travelled, the first 10 are spent on starting the drag, so 50 reach the
    // content.
    EXPECT_EQ(contentMoved(), (Vec2{0, 50}));
    // The eighth frame brings the release. The drag ends there, but the speed gained stays.
    step();
    EXPECT_FALSE(scroll->isDragging());
    EXPECT_GT(scroll->velocity().y, 0);  // it keeps going
}

// AtThreshold travels exactly 10 against 10 and must drag, where JustBelow with 9 still clicks.
// RaisedThreshold repeats the 30 px of Far under a limit of 40, which turns the same motion into a
// click.
INSTANTIATE_TEST_SUITE_P(Cases, DragThreshold,
                         ::testing::Values(DragCase{"Still", 0, 10, true, false},
                                           DragCase{"JustBelow", 9, 10, true, false},
                                           DragCase{"AtThreshold", 10, 10, false, true},
                                           DragCase{"Far", 30, 10, false, true},
                                           DragCase{"RaisedThreshold", 30, 40, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClickAndDrag, TouchClicksAndReleaseElsewhereDoesNot) {
    // The button is 200 wide and centred on 640, so it ends at x = 740 and 790 is clear of it.
    Vec2 onButton{640, 520}, offButton{640 + 150, 520};
    play(eng::InputScript{}
             .fingerDown(0, 0, onButton)
             .fingerUp(1, 0, onButton)
             .fingerDown(4, 0, onButton)
             .fingerUp(5, 0, offButton));
    // Covers both taps: the first goes down and up on the button and clicks, the second is let go
    // outside and adds nothing.
    step(8);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ClickAndDrag, PressedTintWhileHeld) {
    auto* image = button->gameObject().get<eng::Image>();
    play(eng::InputScript{}.mouseDown(0, {640, 520}).mouseUp(2, {640, 520}));
    // Runs only the press of frame 0. The two frames stepped next take in frame 2 with the
    // release, and each tint must be in place in the frame of its event.
    step(1);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(image->tint(), button->pressedColor());
    step(2);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(image->tint(), button->normalColor());
}

TEST_F(ClickAndDrag, NotInteractableOrGroupedOffGivesNoClick) {
    button->setInteractable(false);
    play(eng::InputScript{}.mouseDown(0, {640, 520}).mouseUp(1, {640, 520}));
    step(3);
    EXPECT_EQ(clicks, 0);

    // Needed so that the group alone blocks the second try; a button still switched off would give
    // no click whatever the group did.
    button->setInteractable(true);
    // Set on the view, two levels above the button, so the flag has to reach down through the
    // hierarchy.
    viewportObject->add<eng::CanvasGroup>().setInteractable(false);
    // Frame numbers start again with each play, so this script also begins at 0.
    play(eng::InputScript{}.mouseDown(0, {640, 520}).mouseUp(1, {640, 520}));
    step(3);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ClickAndDrag, ButtonHiddenByAnEarlierReceiverGetsNoClick) {
    // A trigger added before the button on the same object hides the button's object when clicked.
    eng::GameObject& o = button->gameObject();
    auto& trigger = o.add<eng::EventTrigger>();
    int triggerCalls = 0;
    // The listener holds its own copy of this reference and uses it to hide the object in the
    // middle of the click's delivery.
    eng::Ref<eng::GameObject> self(o);
    trigger.on(eng::PointerKind::Click).addListener([&, self](eng::PointerEventData) {
        ++triggerCalls;
        self->setActive(false);
    });
    // Components are called in add order: move the button after the trigger.
    eng::destroy(*button);
    // Lets the removal take place before a new Button joins the object. From here on the fixture's
    // button pointer must not be used; again takes its place.
    step();
    auto& again = o.add<eng::Button>();
    // The new button starts without listeners. Without this one, clicks would stay 0 even if the
    // hidden button were called.
    again.onClick.addListener([this] { ++clicks; });
    play(eng::InputScript{}.mouseDown(0, {640, 520}).mouseUp(1, {640, 520}));
    step(3);
    EXPECT_EQ(triggerCalls, 1);
    // The trigger ran first and hid the object, so the button, next in order, must be passed over
    // although the click was already under way.
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, EventTriggerReceivesOnlyItsKindsAndDragsGoToTheScrollView) {
    auto& c = canvas("C");
    auto& view = image("View", c.gameObject(), {}, {400, 400}, kGrey).gameObject();
    auto& scroll = view.add<eng::ScrollRect>();
    auto& content = rect("Content", view, {0.5f, 0.5f}, {}, {400, 1200});
    scroll.setContent(content.rectTransform());
    auto& item = image("Item", content, {}, {100, 100}, kGrey).gameObject();
    auto& trigger = item.add<eng::EventTrigger>();
    std::vector<std::string> seen;
    // kind is captured by value, since each listener outlives its turn of the loop and has to
    // compare with its own kind.
    for (auto kind : {eng::PointerKind::Down, eng::PointerKind::Up, eng::PointerKind::Click})
        trigger.on(kind).addListener([&seen, kind](eng::PointerEventData e) {
            EXPECT_EQ(e.kind, kind);
            seen.push_back(std::to_string(static_cast<int>(kind)));
        });
    step();
    // The trigger listens for no drag kind, so the drag passes from the item to the scroll view
    // above it. Five moves of 10 px, with press and release, fill seven of the eight frames.
    play(eng::InputScript{}.drag(0, 3, kCentre, kCentre + Vec2{0, 50}, 5));
    step(8);
    // The strings are the enum's numeric values, so reordering PointerKind would break this check.
    EXPECT_EQ(seen, (std::vector<std::string>{"2", "3"}));  // down and up, no click after a drag
    EXPECT_GT(content.rectTransform()->anchoredPosition().y, 0);
}

TEST_F(PointerTest, EnterAndExitFollowTheMouse) {
    auto& c = canvas("C");
    auto& target = image("Target", c.gameObject(), {}, {100, 100}, kGrey).gameObject();
    auto& trigger = target.add<eng::EventTrigger>();
    int enters = 0, exits = 0;
    trigger.on(eng::PointerKind::Enter).addListener([&](eng::PointerEventData) { ++enters; });
    trigger.on(eng::PointerKind::Exit).addListener([&](eng::PointerEventData) { ++exits; });
    step();
    // A move alone does not make the mouse present; a release far away does.
    play(eng::InputScript{}.mouseUp(0, kCentre + Vec2{300, 0}).mouseMove(1, kCentre).mouseMove(3, kCentre + Vec2{10, 0})
             .mouseMove(4, kCentre + Vec2{300, 0}));
    // The target reaches 50 to each side. The move at frame 3 goes to +10, still inside, and must
    // not count as another enter; +300 at frame 4 is outside and gives the one exit.
    step(6);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

}  // namespace
