// Rect transforms against hand-computed rectangles, and the layout pass that keeps them in step.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/DimensionsChangedHandler.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/RatioFitter.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "support/UiTest.hpp"

namespace {
using eng::Vec2;
using testing_support::UiTest;

class LayoutTest : public UiTest {};

// One rectangle to compute: the five values written to the child and the two opposite corners
// expected from them. The braces in the list below follow this field order.
struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vec2 lowerLeft, upperRight;  // world corners, the 400 x 200 parent centred on the origin
};

class RectLayout : public UiTest, public ::testing::WithParamInterface<AnchorCase> {};

// The pivot sits at the anchor point plus the anchored position, and the size is the anchor span
// plus sizeDelta. For "Centre" the pivot is at (10, 20) and the size 100 x 50, so the corners are
// (-40, -5) and (60, 45).
TEST_P(RectLayout, CornersMatchHandComputedRect) {
    const AnchorCase& c = GetParam();
    eng::GameObject& parent = make("Parent", nullptr, true);
    parent.rectTransform()->setSizeDelta({400, 200});
    eng::GameObject& child = make("Child", &parent, true);
    auto* rt = child.rectTransform();
    rt->setAnchors(c.anchorMin, c.anchorMax);
    rt->setPivot(c.pivot);
    rt->setAnchoredPosition(c.anchoredPosition);
    rt->setSizeDelta(c.sizeDelta);

    // Index 0 is the lower-left corner, 1 the upper-left and 2 the upper-right; other tests here
    // rely on the same order.
    auto corners = rt->worldCorners();
    EXPECT_EQ(corners[0], c.lowerLeft);
    EXPECT_EQ(corners[2], c.upperRight);
    // The size keeps its sign: the mirrored case expects a width of -200 - 200 = -400.
    EXPECT_EQ(rt->size(), c.upperRight - c.lowerLeft);
}

// "Stretch" and "StretchOffCentre" reach the same 380 x 190 rect from different pivots. "TopBand"
// stretches in x alone: 400 - 40 = 360 wide, 30 high, its top edge 10 below the parent's at 90.
// The lambda turns each name into the test's name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    AnchorModes, RectLayout,
    ::testing::Values(
        AnchorCase{"Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-40, -5}, {60, 45}},
        AnchorCase{"Stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-190, -95}, {190, 95}},
        AnchorCase{"StretchOffCentre", {0, 0}, {1, 1}, {0, 0}, {10, 5}, {-20, -10}, {-190, -95}, {190, 95}},
        AnchorCase{"LowerLeftCorner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 50}, {-195, -95}, {-145, -45}},
        AnchorCase{"UpperRightCorner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {60, 40}, {135, 55}, {195, 95}},
        AnchorCase{"TopBand", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-40, 30}, {-180, 60}, {180, 90}},
        // Inverted anchors are kept as they are: the rect comes out mirrored, lower-left on the right.
        AnchorCase{"InvertedX", {1, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {200, -100}, {-200, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, OffsetWritesKeepTheOtherEdge) {
    eng::GameObject& parent = make("Parent", nullptr, true);
    parent.rectTransform()->setSizeDelta({400, 200});
    auto* rt = make("Child", &parent, true).rectTransform();
    rt->setAnchors({0, 0}, {1, 1});
    // Off centre, so an offset write must change both the size and the anchored position to hold
    // the opposite edge in place. With a size change alone the pivot would stay and both edges
    // would move.
    rt->setPivot({0.25f, 0.75f});
    rt->setOffsetMin({10, 20});
    // Moves the upper-right corner to (200 - 30, 100 - 40) = (170, 60) and must leave the
    // lower-left, set just before, at (-190, -80).
    rt->setOffsetMax({-30, -40});
    EXPECT_EQ(rt->offsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(rt->offsetMax(), (Vec2{-30, -40}));
    auto corners = rt->worldCorners();
    EXPECT_EQ(corners[0], (Vec2{-190, -80}));
    EXPECT_EQ(corners[2], (Vec2{170, 60}));
}

TEST_F(LayoutTest, RootCanvasCoversTheCameraViewOneUnitPerWorldUnit) {
    // Set before the canvas exists, so its first fit already sees the larger screen.
    eng::Screen::set(1920, 1080, 96);
    eng::Canvas& c = canvas("Canvas");
    eng::GameObject& corner = rect("Corner", c.gameObject(), {1, 1}, {0, 0}, {0, 0});
    step();
    auto* rt = c.gameObject().rectTransform();
    EXPECT_EQ(rt->size(), (Vec2{1280, 720}));  // height matched: 720 units tall on every screen
    EXPECT_EQ(corner.transform().position().xy(), (Vec2{640, 360}));
    // The scale is pixels per canvas unit: 1080 / 720 = 1.5.
    EXPECT_FLOAT_EQ(c.scaleFactor(), 1.5f);
}

// A rect's place is kept between reads: each write it depends on must show in the next read.
TEST_F(LayoutTest, PlaceFollowsParentSizeParentPivotAndOwnAnchorsAfterBeingRead) {
    eng::GameObject& root = make("Root", nullptr, true);
    root.rectTransform()->setSizeDelta({400, 200});
    eng::GameObject& parent = make("Parent", &root, true);
    parent.rectTransform()->setSizeDelta({200, 100});
    eng::GameObject& child = make("Child", &parent, true);
    auto* rt = child.rectTransform();
    // Both anchors are on the parent's upper-right corner and the size is zero, so the child's
    // position reads out that corner directly.
    rt->setAnchors({1, 1}, {1, 1});
    rt->setSizeDelta({0, 0});
    EXPECT_EQ(rt->position().xy(), (Vec2{100, 50}));
    parent.rectTransform()->setSizeDelta({300, 100});
    EXPECT_EQ(rt->position().xy(), (Vec2{150, 50}));
    // The pivot stays at the origin and the rect now grows right and up from it, so the corner
    // goes from (150, 50) to (300, 100).
    parent.rectTransform()->setPivot({0, 0});
    EXPECT_EQ(rt->position().xy(), (Vec2{300, 100}));
    rt->setAnchors({0, 0}, {0, 0});
    EXPECT_EQ(rt->position().xy(), (Vec2{0, 0}));
    // The 300 x 100 sizeDelta now adds to the root's 400 x 200. With the pivot at (0, 0) the
    // parent starts at the root's lower-left corner, (-200, -100), and ends at (500, 200).
    parent.rectTransform()->setAnchors({0, 0}, {1, 1});  // now stretched over the root: 700 x 300
    rt->setAnchors({1, 1}, {1, 1});
    EXPECT_EQ(rt->position().xy(), (Vec2{500, 200}));
    // Changes the grandparent, so the new size has to pass through the stretched parent: the left
    // edge goes to -250 and the width to 800, giving 550.
    root.rectTransform()->setSizeDelta({500, 200});
    EXPECT_EQ(rt->position().xy(), (Vec2{550, 200}));
}

// Sizes and anchor points are kept over pose writes: a resize after one, or a move to another
// parent, must still reach them.
TEST_F(LayoutTest, PlaceAndSizeFollowResizesAfterPoseWritesAndMovesToAnotherParent) {
    eng::GameObject& root = make("Root", nullptr, true);
    root.rectTransform()->setSizeDelta({400, 200});
    eng::GameObject& parent = make("Parent", &root, true);
    parent.rectTransform()->setAnchors({0, 0}, {1, 1});
    // With no sizeDelta the stretched parent is as large as the root, so a resize of the root
    // reaches both children through it.
    parent.rectTransform()->setSizeDelta({0, 0});
    eng::GameObject& corner = make("Corner", &parent, true);
    corner.rectTransform()->setAnchors({1, 1}, {1, 1});
    corner.rectTransform()->setSizeDelta({0, 0});
    eng::GameObject& fill = make("Fill", &parent, true);
    fill.rectTransform()->setAnchors({0, 0}, {1, 1});
    fill.rectTransform()->setSizeDelta({0, 0});
    EXPECT_EQ(corner.transform().position().xy(), (Vec2{200, 100}));
    EXPECT_EQ(fill.rectTransform()->size(), (Vec2{400, 200}));

    parent.transform().setLocalPosition({10, 0, 0});
    // Writes the angle it already has: a pose write that changes nothing visible must not cut the
    // rect off from later resizes.
    parent.transform().setLocalAngle(0);
    EXPECT_EQ(corner.transform().position().xy(), (Vec2{210, 100}));
    // The corner shows both effects: half the new width, 300, plus the shift of 10 from the pose
    // write.
    root.rectTransform()->setSizeDelta({600, 200});
    EXPECT_EQ(corner.transform().position().xy(), (Vec2{310, 100}));
    EXPECT_EQ(fill.rectTransform()->size(), (Vec2{600, 200}));

    eng::GameObject& other = make("Other", &root, true);
    other.rectTransform()->setSizeDelta({100, 50});
    // False keeps the local values instead of the world place, so the anchors are applied to the
    // new 100 x 50 parent and the corner lands at (50, 25).
    corner.setParent(&other, false);
    fill.setParent(&other, false);
    EXPECT_EQ(corner.transform().position().xy(), (Vec2{50, 25}));
    EXPECT_EQ(fill.rectTransform()->size(), (Vec2{100, 50}));
}

// Counts the calls the layout pass makes, so a test can tell a missed report from a repeated one.
class CountsResizes : public eng::Cloneable<CountsResizes>, public eng::DimensionsChangedHandler {
public:
    int calls = 0;
    void onDimensionsChanged() override { ++calls; }
};

TEST_F(LayoutTest, SizeChangeCallbackFiresOnChangeThroughStretchingParentNotAtCreation) {
    eng::Canvas& c = canvas("Canvas");
    eng::GameObject& panel = rect("Panel", c.gameObject(), {0.5f, 0.5f}, {0, 0}, {300, 200});
    eng::GameObject& stretched = make("Stretched", &panel, true);
    stretched.rectTransform()->setAnchors({0, 0}, {1, 1});
    stretched.rectTransform()->setSizeDelta({0, 0});
    auto& onStretched = stretched.add<CountsResizes>();
    // Both anchors of this rect are on one point, so its 50 x 50 doesn't depend on the panel and
    // the resize below must not reach its handler.
    auto& onFixed = rect("Fixed", panel, {0, 0}, {0, 0}, {50, 50}).add<CountsResizes>();
    // Getting a first size at creation is not a change, so three frames must pass without a call.
    step(3);
    EXPECT_EQ(onStretched.calls, 0);

    panel.rectTransform()->setSizeDelta({320, 200});
    EXPECT_EQ(onStretched.calls, 0);  // reads before the pass see the old layout
    step();
    EXPECT_EQ(onStretched.calls, 1);
    EXPECT_EQ(onFixed.calls, 0);
    // The change is reported once; the frames after it find the same size as before and stay
    // silent.
    step(2);
    EXPECT_EQ(onStretched.calls, 1);
}

// The pass keeps the list of rects it watches between runs: handlers that appear, wake or move
// after the list was taken must be watched from then on.
TEST_F(LayoutTest, SizeChangeCallbacksReachHandlersAddedWokenOrMovedLater) {
    eng::Canvas& c = canvas("Canvas");
    eng::GameObject& wide = rect("Wide", c.gameObject(), {0.5f, 0.5f}, {0, 0}, {300, 200});
    eng::GameObject& narrow = rect("Narrow", c.gameObject(), {0.5f, 0.5f}, {0, 0}, {100, 200});
    // Builds a rect that takes on its parent's exact size, so resizing the parent is a size change
    // for the child.
    auto stretchedIn = [&](const char* name, eng::GameObject& parent) -> eng::GameObject& {
        eng::GameObject& o = make(name, &parent, true);
        o.rectTransform()->setAnchors({0, 0}, {1, 1});
        o.rectTransform()->setSizeDelta({0, 0});
        return o;
    };
    eng::GameObject& late = stretchedIn("Late", wide);
    eng::GameObject& sleeper = stretchedIn("Sleeper", wide);
    auto& onSleeper = sleeper.add<CountsResizes>();
    eng::GameObject& mover = stretchedIn("Mover", wide);
    auto& onMover = mover.add<CountsResizes>();
    // The pass runs while Late exists but has no handler yet, so adding one afterwards tests
    // whether the kept list is renewed.
    step(2);

    auto& onLate = late.add<CountsResizes>();
    sleeper.setActive(false);
    // Lets the pass see Late's handler at a width of 300, so that 320 counts as a change from a
    // known size.
    step();
    wide.rectTransform()->setSizeDelta({320, 200});
    step();
    EXPECT_EQ(onLate.calls, 1);
    EXPECT_EQ(onSleeper.calls, 0);  // asleep through the change
    EXPECT_EQ(onMover.calls, 1);

    // The width went from 300 to 320 while it slept. That difference is taken as its starting size
    // and is not reported late.
    sleeper.setActive(true);
    step();
    EXPECT_EQ(onSleeper.calls, 0);  // waking is no change of size
    // The new parent is 100 wide and the old one 320, so moving across is itself a change of size
    // and brings the second call.
    mover.setParent(&narrow, false);
    step();
    EXPECT_EQ(onMover.calls, 2);
    // Sleeper and Late follow to 340. Mover now hangs under the narrow rect and must keep its
    // count of 2.
    wide.rectTransform()->setSizeDelta({340, 200});
    step();
    EXPECT_EQ(onSleeper.calls, 1);
    EXPECT_EQ(onLate.calls, 2);
    EXPECT_EQ(onMover.calls, 2);
}

// Runs the group with four different paddings and children of different widths, so a swapped side
// or a child aligned by the wrong width shows up in the corners.
TEST_F(LayoutTest, VerticalGroupPlacesChildrenWithPaddingSpacingAndAlignment) {
    eng::Canvas& c = canvas("Canvas");
    eng::GameObject& list = rect("List", c.gameObject(), {0.5f, 0.5f}, {0, 0}, {200, 300});
    auto& group = list.add<eng::VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the numbers below show: 200 - 10 - 20 leaves 170
    // of width, and the content starts 30 below the top edge.
    group.setPadding({10, 20, 30, 40});
    group.setSpacing(5);
    group.setChildAlignment(eng::TextAnchor::UpperCenter);
    eng::GameObject& a = rect("A", list, {0.5f, 0.5f}, {0, 0}, {100, 50});
    eng::GameObject& hidden = rect("Hidden", list, {0.5f, 0.5f}, {0, 0}, {100, 500});
    // Stands between A and B, so if it were counted it would push B down by 500 and a further gap.
    hidden.setActive(false);
    eng::GameObject& b = rect("B", list, {0.5f, 0.5f}, {0, 0}, {60, 20});
    step();
    // List spans x -100..100, y -150..150; inner width 170 starts at x -90, content starts at y 120.
    EXPECT_EQ(a.rectTransform()->worldCorners()[1], (Vec2{-90 + 35, 120}));
    // B is centred in the inner width, (170 - 60) / 2 = 55, and lies below A's 50 and the gap of
    // 5: 120 - 55 = 65.
    EXPECT_EQ(b.rectTransform()->worldCorners()[1], (Vec2{-90 + 55, 65}));
    // The widest child plus the side paddings is 100 + 30 = 130; the heights are 50 + 5 + 20 plus
    // 70 of padding, 145. The list's own 200 x 300 plays no part.
    EXPECT_EQ(group.preferredSize(), (Vec2{130, 145}));
}

TEST_F(LayoutTest, HorizontalGroupForceExpandSharesTheWidthAndFillsTheHeight) {
    eng::Canvas& c = canvas("Canvas");
    eng::GameObject& row = rect("Row", c.gameObject(), {0.5f, 0.5f}, {0, 0}, {310, 100});
    auto& group = row.add<eng::HorizontalLayoutGroup>();
    group.setSpacing(10);
    // Without the two expand settings the cells would have no reason to leave their 20 x 20.
    group.setChildForceExpandWidth(true);
    group.setChildForceExpandHeight(true);
    eng::GameObject* cells[3];
    for (int i = 0; i < 3; ++i) cells[i] = &rect("Cell", row, {0.5f, 0.5f}, {0, 0}, {20, 20});
    step();
    for (int i = 0; i < 3; ++i) {
        // Two gaps of 10 come off the 310 before the rest is split in three, about 96.67 each.
        // Each cell then starts one width and one gap after the last, the first at the row's left
        // edge, -155.
        EXPECT_EQ(cells[i]->rectTransform()->size(), (Vec2{(310 - 20) / 3.0f, 100}));
        EXPECT_FLOAT_EQ(cells[i]->rectTransform()->worldCorners()[0].x, -155 + i * ((310 - 20) / 3.0f + 10));
    }
}

TEST_F(LayoutTest, ContentSizeFitterGrowsAGroupAroundItsChildren) {
    eng::Canvas& c = canvas("Canvas");
    eng::GameObject& column = rect("Column", c.gameObject(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    column.add<eng::VerticalLayoutGroup>().setSpacing(4);
    // The fitter sits on the same object as the group: the group works out the preferred size and
    // the fitter writes it to the rect, replacing the 10 x 10.
    auto& fitter = column.add<eng::ContentSizeFitter>();
    fitter.setHorizontalFit(eng::FitMode::PreferredSize);
    fitter.setVerticalFit(eng::FitMode::PreferredSize);
    rect("A", column, {0.5f, 0.5f}, {0, 0}, {80, 30});
    rect("B", column, {0.5f, 0.5f}, {0, 0}, {120, 30});
    step();
    // A column is as wide as its widest child, 120, and as high as 30 + 4 + 30 = 64.
    EXPECT_EQ(column.rectTransform()->size(), (Vec2{120, 64}));
}

TEST_F(LayoutTest, AChildThatIgnoresLayoutKeepsItsAnchorsAndStaysOutOfTheGroupsSize) {
    eng::Canvas& c = canvas("Canvas");
    eng::GameObject& card = rect("Card", c.gameObject(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    card.add<eng::VerticalLayoutGroup>().setSpacing(4);
    // Fits the height alone, so the card keeps its width of 10 throughout.
    card.add<eng::ContentSizeFitter>().setVerticalFit(eng::FitMode::PreferredSize);
    // A face stretched over the whole card, drawn behind the column.
    eng::GameObject& face = rect("Face", card, {0.5f, 0.5f}, {0, 0}, {0, 0});
    face.rectTransform()->setAnchors({0, 0}, {1, 1});
    // Without this the face would take part in the size it is stretched to, and would add another
    // gap of 4 to the column.
    face.add<eng::LayoutElement>().setIgnoreLayout(true);
    rect("A", card, {0.5f, 0.5f}, {0, 0}, {10, 30});
    eng::GameObject& b = rect("B", card, {0.5f, 0.5f}, {0, 0}, {10, 50});
    step();
    // A and B with one gap: 30 + 4 + 50 = 84.
    EXPECT_EQ(card.rectTransform()->size(), (Vec2{10, 84}));
    EXPECT_EQ(face.rectTransform()->size(), (Vec2{10, 84})) << "stretched by its anchors";
    // The gap goes along with the hidden child, so the card shrinks to 30, not 34. The face must
    // follow in the same pass, after the card has its new size.
    b.setActive(false);
    step();
    EXPECT_EQ(face.rectTransform()->size(), (Vec2{10, 30})) << "and follows the card as it shrinks";
}

TEST_F(LayoutTest, ContentSizeFitterSizesATextToItsLine) {
    eng::Canvas& c = canvas("Canvas");
    eng::GameObject& label = rect("Label", c.gameObject(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto& text = label.add<eng::Text>();
    text.setText("Hello there");
    text.setFontSize(30);
    auto& fitter = label.add<eng::ContentSizeFitter>();
    fitter.setHorizontalFit(eng::FitMode::PreferredSize);
    fitter.setVerticalFit(eng::FitMode::PreferredSize);
    step();
    Vec2 size = label.rectTransform()->size();
    // The width depends on the font's glyphs, so it is bounded loosely. The lower bound is still
    // far above the initial 10, which shows that the fitter has acted.
    EXPECT_GT(size.x, 120);
    EXPECT_LT(size.x, 200);
    EXPECT_NEAR(size.y, 35, 3);  // one line of DejaVu Sans at 30
    // Text broken to fit the old width of 10 would fail here even if the width itself came out
    // right.
    ASSERT_EQ(text.layout().lines().size(), 1u);
}

struct AspectCase {
    const char* name;
    eng::AspectMode mode;
    Vec2 expected;
};

class AspectFit : public UiTest, public ::testing::WithParamInterface<AspectCase> {};

// The frame is 400 x 100, the picture starts at 50 x 80, and the ratio is width over height. The
// first two modes keep one side of the picture and derive the other: 50 / 2 = 25 and 80 * 2 = 160.
// The last two ignore its size and use the frame: the largest 2:1 rect inside it is 200 x 100, the
// smallest that covers it 400 x 200.
TEST_P(AspectFit, SizesToTheRatio) {
    eng::Canvas& c = canvas("Canvas");
    eng::GameObject& frame = rect("Frame", c.gameObject(), {0.5f, 0.5f}, {0, 0}, {400, 100});
    eng::GameObject& picture = rect("Picture", frame, {0.5f, 0.5f}, {0, 0}, {50, 80});
    auto& fitter = picture.add<eng::RatioFitter>();
    fitter.setAspectRatio(2);
    fitter.setMode(GetParam().mode);
    step();
    EXPECT_EQ(picture.rectTransform()->size(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, AspectFit,
                         ::testing::Values(AspectCase{"WidthControlsHeight", eng::AspectMode::WidthControlsHeight, {50, 25}},
                                           AspectCase{"HeightControlsWidth", eng::AspectMode::HeightControlsWidth, {160, 80}},
                                           AspectCase{"FitInParent", eng::AspectMode::FitInParent, {200, 100}},
                                           AspectCase{"EnvelopeParent", eng::AspectMode::EnvelopeParent, {400, 200}}),
                         [](const auto& info) { return std::string(info.param.name); });

// After frames in which nothing changed, one change of any input the layout reads is applied at the
// next layout pass. The scene: a column of two placed children, a fitted label, a ratio-fitted picture.
struct QuietScene {
    // Plain pointers into the scene the test builds; they own nothing, and the change and check
    // functions use them while the test body runs.
    eng::VerticalLayoutGroup* group;
    eng::GameObject *column, *a, *b, *label, *frame, *picture;
    eng::Text* text;
    eng::ContentSizeFitter* fitter;
};

// One input and its expected effect. change runs after the quiet frames and check one frame later;
// before is optional and left empty by the cases that can start from the common scene.
struct LateChangeCase {
    const char* name;
    std::function<void(QuietScene&)> change;
    std::function<void(QuietScene&)> check;
    std::function<void(QuietScene&)> before = nullptr;  // run before the quiet frames
};

class LateChange : public UiTest, public ::testing::WithParamInterface<LateChangeCase> {};

// The group stacks downward from its top-left corner, so this corner gives a child's place without
// its own size coming in.
Vec2 topLeft(eng::GameObject& o) { return o.rectTransform()->worldCorners()[1]; }

// Builds the scene, lets it settle, makes a single change and allows one frame for it. A layout
// pass that skips work when nothing has changed must notice each of these inputs, or the check
// sees the old layout.
TEST_P(LateChange, IsAppliedAtTheNextPass) {
    eng::Canvas& c = canvas("Canvas");
    QuietScene s{};
    s.column = &rect("Column", c.gameObject(), {0.5f, 0.5f}, {0, 0}, {200, 300});
    s.group = &s.column->add<eng::VerticalLayoutGroup>();
    s.a = &rect("A", *s.column, {0.5f, 0.5f}, {0, 0}, {100, 50});
    s.b = &rect("B", *s.column, {0.5f, 0.5f}, {0, 0}, {60, 20});
    s.label = &rect("Label", c.gameObject(), {0.5f, 0.5f}, {0, -250}, {10, 10});
    s.text = &s.label->add<eng::Text>();
    s.text->setText("Hi");
    s.fitter = &s.label->add<eng::ContentSizeFitter>();
    // The vertical axis is left alone here, so the label keeps its height of 10 until
    // "FitterSwitchedToBothAxes" turns it on.
    s.fitter->setHorizontalFit(eng::FitMode::PreferredSize);
    s.frame = &rect("Frame", c.gameObject(), {0.5f, 0.5f}, {400, 0}, {400, 100});
    s.picture = &rect("Picture", *s.frame, {0.5f, 0.5f}, {0, 0}, {50, 80});
    auto& ratio = s.picture->add<eng::RatioFitter>();
    ratio.setAspectRatio(2);
    ratio.setMode(eng::AspectMode::FitInParent);
    // Has to come before the quiet frames, so that what it sets is settled and isn't mistaken for
    // the change under test.
    if (GetParam().before) GetParam().before(s);
    // More than one frame: after the first layout, the others run with no input changed.
    step(4);
    // The column spans x -100..100, y -150..150; children stack from its top-left corner.
    ASSERT_EQ(topLeft(*s.a), (Vec2{-100, 150}));
    // A is 50 high and there is no spacing yet, so B starts at 150 - 50 = 100. These are
    // assertions because the checks mean nothing unless the layout begins here.
    ASSERT_EQ(topLeft(*s.b), (Vec2{-100, 100}));
    ASSERT_EQ(s.picture->rectTransform()->size(), (Vec2{200, 100}));
    GetParam().change(s);
    // A single frame on purpose: an effect that arrived one pass late would fail the check.
    step();
    GetParam().check(s);
}

// Expected places come from the stack's top at 150. A grown to 80 puts B at 70, a spacing of 10
// puts it at 90, and A hidden or moved away lets it rise to 150. A child moved by hand is put back
// by the group. For the picture, a 400 x 300 frame is now limited by its width, so the 2:1 fit
// gives 400 x 200.
INSTANTIATE_TEST_SUITE_P(
    Inputs, LateChange,
    ::testing::Values(
        LateChangeCase{"PlacedChildMovedByCode", [](QuietScene& s) { s.a->rectTransform()->setAnchoredPosition({30, 30}); },
                       [](QuietScene& s) { EXPECT_EQ(topLeft(*s.a), (Vec2{-100, 150})); }},
        LateChangeCase{"PlacedChildMovedInTheWorld", [](QuietScene& s) { s.b->transform().setPosition(Vec2{500, 500}); },
                       [](QuietScene& s) { EXPECT_EQ(topLeft(*s.b), (Vec2{-100, 100})); }},
        LateChangeCase{"ChildResized", [](QuietScene& s) { s.a->rectTransform()->setSizeDelta({100, 80}); },
                       [](QuietScene& s) { EXPECT_EQ(topLeft(*s.b), (Vec2{-100, 70})); }},
        LateChangeCase{"SiblingsReordered", [](QuietScene& s) { s.b->setAsFirstSibling(); },
                       [](QuietScene& s) {
                           EXPECT_EQ(topLeft(*s.b), (Vec2{-100, 150}));
                           // B is now first and 20 high, so A follows at 150 - 20 = 130.
                           EXPECT_EQ(topLeft(*s.a), (Vec2{-100, 130}));
                       }},
        LateChangeCase{"ChildHidden", [](QuietScene& s) { s.a->setActive(false); },
                       [](QuietScene& s) { EXPECT_EQ(topLeft(*s.b), (Vec2{-100, 150})); }},
        LateChangeCase{"ChildMovedAway", [](QuietScene& s) { s.a->setParent(nullptr); },
                       [](QuietScene& s) { EXPECT_EQ(topLeft(*s.b), (Vec2{-100, 150})); }},
        LateChangeCase{"ChildAdded",
                       [](QuietScene& s) {
                           // The new child goes to the end, below A and B: 150 - 50 - 20 = 80. The
                           // check finds it by its name, since the change function hands nothing
                           // back.
                           eng::GameObject::create("C", s.column, true).rectTransform()->setSizeDelta({100, 30});
                       },
                       [](QuietScene& s) { EXPECT_EQ(topLeft(*s.column->child("C")), (Vec2{-100, 80})); }},
        LateChangeCase{"SpacingChanged", [](QuietScene& s) { s.group->setSpacing(10); },
                       [](QuietScene& s) { EXPECT_EQ(topLeft(*s.b), (Vec2{-100, 90})); }},
        LateChangeCase{"GroupSwitchedOffThenChildMoved",
                       [](QuietScene& s) {
                           // Switched off before the pass that would otherwise return A to its
                           // slot, so the position written next must survive that pass.
                           s.group->setEnabled(false);
                           s.a->rectTransform()->setAnchoredPosition({30, 30});
                       },
                       [](QuietScene& s) { EXPECT_EQ(s.a->rectTransform()->anchoredPosition(), (Vec2{30, 30})); }},
        LateChangeCase{"TextEdited", [](QuietScene& s) { s.text->setText("Hi, and a good deal more"); },
                       [](QuietScene& s) { EXPECT_GT(s.label->rectTransform()->size().x, 200); }},
        LateChangeCase{"FitterSwitchedOn", [](QuietScene& s) { s.fitter->setEnabled(true); },
                       [](QuietScene& s) { EXPECT_GT(s.label->rectTransform()->size().x, 200); },
                       [](QuietScene& s) {
                           // The fitter goes off before the first frame, so the label stays 10
                           // wide although its text is long. Switching the fitter on is then the
                           // one change that can take it past 200.
                           s.fitter->setEnabled(false);
                           s.text->setText("Hi, and a good deal more");
                       }},
        LateChangeCase{"FontEnlarged", [](QuietScene& s) { s.text->setFontSize(96); },
                       [](QuietScene& s) { EXPECT_GT(s.label->rectTransform()->size().x, 80); }},
        LateChangeCase{"FitterSwitchedToBothAxes", [](QuietScene& s) { s.fitter->setVerticalFit(eng::FitMode::PreferredSize); },
                       [](QuietScene& s) { EXPECT_GT(s.label->rectTransform()->size().y, 20); }},
        LateChangeCase{"RatioParentResized", [](QuietScene& s) { s.frame->rectTransform()->setSizeDelta({400, 300}); },
                       [](QuietScene& s) { EXPECT_EQ(s.picture->rectTransform()->size(), (Vec2{400, 200})); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
