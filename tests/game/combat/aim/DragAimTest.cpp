// Aiming by drag through the real engine and scripted pointers: the pull's length and direction as
// force and angle for both facings, one shot per release, taps and same-frame lifts, two fingers in
// one area, the turn-around, the guided preview and its perfect-shot report, a frozen fighter and the
// fighter's death.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/templates/AimPieces.hpp"
#include "engine/core/Objects.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/aim/DragConsoleController.hpp"
#include "game/combat/fighter/HealthController.hpp"
#include "game/services/ads/RectTransformResizeByAds.hpp"
#include "tests/game/combat/FighterTest.hpp"

using namespace eng;
using game::BowGuideController;
using game::DragConsoleController;
using game::StickmanArcherCharacter;

namespace {

// Pointer number for the mouse; fingers count from 0. An area without a drag also has fingerID -1,
// so the tests look at inDrag as well.
constexpr int kMouse = -1;

// What one onShootable call reported. A pull that is too short is reported too, with force -1, so
// an entry here does not by itself mean that an arrow flew.
struct Shot {
    float force, angle;
};

// Builds a fighter with its drag area, plays scripted pointers over it and records what the area
// reports. Tests that loop over cases destroy the area's parent after each one, so the next case's
// input meets a single new area.
class DragAim : public combat_test::FighterTest {
protected:
    /// The player's placeholder at x with a drag area over the whole screen.
    DragConsoleController& player(float x = -300, bool watchRight = true, GameObject* parent = nullptr) {
        GameObject& o = make("Player", parent ? parent : &arena(), true);
        o.transform().setPosition(Vec2{x, kGround});
        auto& placeholder = o.add<game::StickmanUpdater>();
        placeholder.watchRight = watchRight;
        placeholder.stickmanName = "Bowman";
        // Called by hand once the fields are set: this makes the fighter from stickmanName and
        // watchRight, and placeholder.stickman can be used straight after it.
        placeholder.onEnable();
        // The area is placed in the placeholder's units: its centre at the screen's centre.
        DragConsoleController& area = content::dragArea(o, Vec2{-x, -kGround}, {1280, 720});
        // The area starts in this frame and finds its fighter; fighter() relies on that.
        step();
        area.onShootable.addListener([this](float force, float angle, Vec3) { shots_.push_back({force, angle}); });
        return area;
    }
    /// World point to screen pixel (1 unit per pixel, origin at the screen's centre).
    static Vec2 screen(Vec2 world) { return world + Vec2{640, 360}; }
    /// A drag by `pointer` from a screen point pulled by `pull` pixels (end = start - pull), then a
    /// few idle frames.
    void pull(int pointer, Vec2 pull, Vec2 from = {800, 400}) {
        // The shot goes against the finger's movement: a pull of {250, 0} from {800, 400} ends at
        // {550, 400}, so dragging left aims right.
        InputScript s;
        s.drag(1, pointer, from, from - pull, 4);
        play(std::move(s));
        step(8);
    }
    // Needs a started area whose fighter is still there, since the handle is dereferenced
    // unchecked.
    StickmanArcherCharacter& fighter(DragConsoleController& area) { return *area.archerCharacter; }

    // Grows over the whole test, so tests that count shots per case clear it before each drag.
    std::vector<Shot> shots_;
};

TEST_F(DragAim, PullLengthAndDirectionGiveForceAndAngle) {
    struct Case {
        const char* what;
        bool watchRight;
        float length;    // canvas units: ten per unit of the area
        float degrees;   // direction of the pull (start minus end)
        float force;     // -1: no shot
        float angle;
    };
    // Force grows evenly between the limits. Lengths become area units by a tenth: 20 gives 200
    // and 25 gives 600, so 22.5 gives 200 + 400 * 2.5 / 5 = 400. Facing right, the aim is kept
    // within -50.1 to 49.9 degrees; a pull at 170 is 120.1 from the upper limit and 139.9 from the
    // lower, so it takes 49.9. Facing left the limits are mirrored: 180 - 49.9 = 130.1.
    const Case cases[] = {
        {"short pull does not shoot", true, 199, 0, -1, 0},
        {"at the pull limit: the least force", true, 200, 0, 200, 0},
        {"half way: half the added force", true, 225, 0, 400, 0},
        {"full draw", true, 250, 0, 600, 0},
        {"beyond the full draw is clamped", true, 400, 0, 600, 0},
        {"up and forward keeps its angle", true, 250, 30, 600, 30},
        {"steep up clamps to the highest aim", true, 250, 60, 600, 49.9f},
        {"down and forward", true, 250, -30, 600, -30},
        {"steep down clamps to the lowest aim", true, 250, -80, 600, -50.1f},
        {"backwards clamps to the nearer limit", true, 250, 170, 600, 49.9f},
        {"facing left: straight left", false, 250, 180, 600, 180},
        {"facing left: up and forward", false, 225, 135, 400, 135},
        {"facing left: down and forward", false, 250, 210, 600, 210},
        {"facing left: steep up clamps", false, 250, 100, 600, 130.1f},
        {"facing left: short pull", false, 150, 180, -1, 180},
    };
    for (int pointer : {0, kMouse}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.what << (pointer == kMouse ? " (mouse)" : " (finger)"));
            DragConsoleController& area = player(-300, c.watchRight);
            shots_.clear();
            pull(pointer, Vec2::fromAngle(c.degrees) * c.length);
            // Holds for the short pulls too: the release is reported once whatever its length, and
            // the force tells whether it shoots.
            ASSERT_EQ(shots_.size(), 1u);
            EXPECT_NEAR(shots_[0].force, c.force, 0.05f);
            if (c.force > 0) {
                EXPECT_NEAR(shots_[0].angle, c.angle, 0.05f);
            }
            EXPECT_FALSE(area.inDrag);
            // The area's parent is the player object, so fighter and area go together. The step
            // completes the removal before the next player is placed at the same spot.
            destroy(*area.gameObject().parent());
            step();
        }
    }
}

TEST_F(DragAim, ReleaseShootsOnceTapsDoNot) {
    struct Case {
        const char* what;
        int pointer;
        std::function<void(InputScript&)> input;
        int arrows;
    };
    const Vec2 at{800, 400};
    // The finger lifted in its landing frame ends 250 pixels away, a full draw by distance, and
    // must still fire nothing: the pull has to be held over frames to count.
    const Case cases[] = {
        {"a full drag with a finger", 0, [&](InputScript& s) { s.drag(1, 0, at, at - Vec2{250, 0}, 4); }, 1},
        {"a full drag with the mouse", kMouse, [&](InputScript& s) { s.drag(1, kMouse, at, at - Vec2{250, 0}, 4); }, 1},
        {"a tap", 0, [&](InputScript& s) { s.fingerDown(1, 0, at).fingerUp(3, 0, at); }, 0},
        {"a click", kMouse, [&](InputScript& s) { s.mouseDown(1, at).mouseUp(3, at); }, 0},
        {"a finger lifted in the frame it went down", 0,
         [&](InputScript& s) { s.fingerDown(1, 0, at).fingerUp(1, 0, at - Vec2{250, 0}); }, 0},
        {"a click released in its own frame", kMouse, [&](InputScript& s) { s.mouseDown(1, at).mouseUp(1, at); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DragConsoleController& area = player();
        int released = 0;
        // Counts releases at the bow, while countLive counts the arrows in the scene. Comparing
        // both catches a release without an arrow and an arrow without a release.
        fighter(area).archer()->OnArrowShoot.addListener([&] { ++released; });
        InputScript s;
        c.input(s);
        play(std::move(s));
        // Long enough for the shot to leave and the bow to be loaded again, which the second drag
        // below depends on.
        step(90);
        EXPECT_EQ(released, c.arrows);
        EXPECT_EQ(countLive<game::ArrowController>(), c.arrows);
        EXPECT_FALSE(area.inDrag);
        EXPECT_EQ(area.fingerID, -1);
        // Nothing is left hanging: the next drag shoots as usual.
        pull(c.pointer, {250, 0});
        step(90);
        EXPECT_EQ(released, c.arrows + 1);
        destroy(*area.gameObject().parent());
        // Arrows are not removed with the fighter that shot them, so they are cleared here to keep
        // the next case's count its own.
        for (auto* a : findAll<game::ArrowController>()) destroy(a->gameObject());
        step();
    }
}

TEST_F(DragAim, OfTwoFingersInOneAreaTheLaterOneDraws) {
    struct Case {
        const char* what;
        int secondDown;  // frame the second finger lands (the first lands in frame 1)
    };
    // The first finger pulls 250 (full draw), the second 225 (force 400): the shot tells whose it was.
    for (Case c : {Case{"both land in one frame", 1}, Case{"the second lands while the first holds", 4}}) {
        SCOPED_TRACE(c.what);
        DragConsoleController& area = player();
        shots_.clear();
        InputScript s;
        // The pulls differ in length so that the force names the finger: 800 - 550 = 250 would
        // give 600, while 300 - 75 = 225 gives 400.
        s.fingerDown(1, 0, {800, 400}).fingerMove(2, 0, {675, 400}).fingerMove(3, 0, {550, 400});
        s.fingerDown(c.secondDown, 1, {300, 200}).fingerMove(c.secondDown + 1, 1, {75, 200});
        // The first finger lifts while the second still holds: it no longer owns the drag.
        s.fingerUp(c.secondDown + 2, 0, {550, 400}).fingerUp(c.secondDown + 4, 1, {75, 200});
        play(std::move(s));
        // Stops between the two lifts. With secondDown 4 the first finger lifts in frame 6 and the
        // second in frame 8, and this runs 7 frames; with 1 the lifts are in 3 and 5, and it runs
        // 4.
        step(c.secondDown + 3);
        EXPECT_TRUE(shots_.empty());
        EXPECT_TRUE(area.inDrag);
        EXPECT_EQ(area.fingerID, 1);
        // Carries the script past the second finger's lift, which must give the one shot.
        step(4);
        ASSERT_EQ(shots_.size(), 1u);
        EXPECT_NEAR(shots_[0].force, 400, 0.05f);
        EXPECT_NEAR(shots_[0].angle, 0, 0.05f);
        EXPECT_EQ(area.fingerID, -1);
        destroy(*area.gameObject().parent());
        step(90);
    }
}

TEST_F(DragAim, APullBehindTheFighterTurnsItButNotItsHealthBar) {
    for (bool startsRight : {true, false}) {
        SCOPED_TRACE(startsRight ? "starts facing right" : "starts facing left");
        DragConsoleController& area = player(-300, startsRight);
        // Lets a pull behind the fighter turn it around. The earlier angle cases leave this alone
        // and get clamped angles for such pulls.
        area.flipStickman = true;
        StickmanArcherCharacter& c = fighter(area);
        // Behind it first, then back the way it started.
        for (bool right : {!startsRight, startsRight}) {
            shots_.clear();
            pull(0, {right ? 250.0f : -250.0f, 0});
            EXPECT_EQ(c.archer()->transform().lossyScale().x > 0, right);
            // The placeholder's own facing must follow the turn, not just the drawn fighter's
            // scale.
            EXPECT_EQ(area.stickman->watchRight, right);
            EXPECT_GT(c.health->transform().lossyScale().x, 0) << "the health bar is mirrored";
            ASSERT_EQ(shots_.size(), 1u);
            EXPECT_NEAR(shots_[0].angle, right ? 0 : 180, 0.05f);
            // Gives the bow time to load before the pull to the other side, which has to shoot as
            // well.
            step(90);
        }
        destroy(*area.gameObject().parent());
        step();
    }
}

TEST_F(DragAim, GuideEntryFollowsTheShapeOfTheSafePanel) {
    GameObject& safe = make("ArenaSafe", &arena(), true);
    safe.rectTransform()->setAnchors({0, 0}, {1, 1});
    safe.rectTransform()->setSizeDelta({0, 0});
    safe.add<game::RectTransformResizeByAds>();
    DragConsoleController& area = player(-300, true, &safe);
    const Vec2 size = safe.rectTransform()->rect().size();
    // Taken from the panel's real size, and the entries below are placed around it, so the cases
    // hold whatever size the panel ends up with.
    const float r = size.x / size.y;
    EXPECT_FLOAT_EQ(area.getScreenRatio(), r);
    struct Case {
        const char* what;
        std::vector<game::GuideVector> entries;
        Vec2 chosen;
    };
    // Distances to r decide: 0.3, 0.1 and 0.5 pick the second entry, and 0.25 against 0.25 stays
    // with the first. The order of the cases matters, as the last one expects the {-1, 0} that the
    // tie left behind.
    const Case cases[] = {
        {"the nearest shape", {{r - 0.3f, {-1, 0}}, {r + 0.1f, {-2, 0}}, {r + 0.5f, {-3, 0}}}, {-2, 0}},
        {"a tie takes the earlier entry", {{r + 0.25f, {-1, 0}}, {r - 0.25f, {-2, 0}}}, {-1, 0}},
        {"no entry keeps the vector", {}, {-1, 0}},
    };
    area.showGuide = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        area.initGuideVectors = c.entries;
        // The entry is chosen in the course of a drag, so each new list needs a pull before
        // guideVector can be read.
        pull(0, {250, 0});
        EXPECT_EQ(area.guideVector, c.chosen);
    }
    // Without a safe panel above it the area takes the shape as square.
    DragConsoleController& bare = player(300);
    EXPECT_EQ(bare.getScreenRatio(), 1);
}

TEST_F(DragAim, GuidedPullPreviewsItsFlightAndSnapsOntoTheGuide) {
    DragConsoleController& area = player();
    area.showGuide = true;
    // No safe panel: the square shape picks the entry for 1.5.
    area.initGuideVectors = {{1.5f, {-23, -8}}, {2.0f, {-22, -9}}};
    // The search includes inactive objects because the preview stays hidden until a pull shows it.
    BowGuideController& guide = *fighter(area).archer()->gameObject().getInChildren<BowGuideController>(true);
    struct Case {
        const char* what;
        Vec2 pull;  // canvas units
        bool onGuide;
    };
    // In area units the second pull is {-21.5, -9.5}, which is 1.5 off the guide {-23, -8} on each
    // axis, about 2.1 in all. The first, {20, 12}, lies far from it.
    const Case cases[] = {
        {"a free pull up and forward", {200, 120}, false},
        {"close to the guide snaps onto it", {-215, -95}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<bool> perfect;
        ListenerToken token = area.onPerfectGuideShot.addListener([&](bool p) { perfect.push_back(p); });
        InputScript s;
        const Vec2 from{800, 400};
        s.fingerDown(1, 0, from).fingerMove(2, 0, from - c.pull * 0.5f).fingerMove(3, 0, from - c.pull);
        s.fingerUp(6, 0, from - c.pull);
        play(std::move(s));
        // The finger lifts in frame 6, so after four frames the pull is complete and still held,
        // and the preview can be examined.
        step(4);
        EXPECT_EQ(area.guideVector, (Vec2{-23, -8}));
        ASSERT_TRUE(guide.gameObject().activeInHierarchy());
        // Once snapped, the flight is worked out from the guide itself and not from the finger's
        // slightly different pull.
        const Vec2 d = c.onGuide ? area.guideVector : c.pull / 10;
        const Vec2 value = area.getValue(d);
        // value.x is the drawn share and maxForce the force added on top of minForce. The free
        // pull is about 23.3 long, a share near 0.66, which gives a speed of about 466.
        const Vec2 v = d.normalized() * (area.minForce + area.maxForce * value.x);
        const Vec2 a = Physics2D::gravity() * 0.4f;
        const auto& dots = guide.dots();
        ASSERT_EQ(dots.size(), 12u);
        const Vec2 origin = guide.transform().position().xy();
        // Steps from dot 0 to dot 11, the two ends of the row. Their times are 0 and 0.6 seconds,
        // so the first must sit on the preview's origin and the last shows both speed and gravity.
        for (std::size_t i = 0; i < dots.size(); i += 11) {
            float t = 0.6f / 11 * static_cast<float>(i);
            Vec2 expected = origin + v * t + a * (t * t / 2);
            EXPECT_LT((dots[i]->transform().position().xy() - expected).length(), 0.5f) << "dot " << i;
        }
        const Color first = dots[0]->get<Image>()->color();
        EXPECT_EQ(first.g, 1.0f);
        // Green is full in both cases; red drops to 0 when the pull is on the guide, so the dots'
        // colour tells the player about the snap.
        EXPECT_EQ(first.r, c.onGuide ? 0.0f : 1.0f);
        // The ghost of the guide pull shows beside it.
        ASSERT_NE(area.guideView(), nullptr);
        EXPECT_TRUE(area.guideView()->gameObject().activeSelf());

        step(4);
        // Compares the whole list, so the release must report exactly once, with false for the
        // free pull.
        EXPECT_EQ(perfect, std::vector<bool>{c.onGuide});
        EXPECT_FALSE(guide.gameObject().activeSelf());
        EXPECT_FALSE(area.guideView()->gameObject().activeSelf());
        // The listener holds a reference to this round's `perfect`. Left in place, it would write
        // to a dead vector during the next case.
        area.onPerfectGuideShot.removeListener(token);
        step(90);
    }
}

TEST_F(DragAim, AFrozenFighterNeitherDrawsNorShoots) {
    DragConsoleController& area = player();
    fighter(area).setFreeze(true);
    // Stays -1 if onDragging is not raised at all; the full draw at the end reports 1.
    float drawn = -1;
    area.onDragging.addListener([&](float t, float) { drawn = t; });
    pull(0, {250, 0});
    // A frozen fighter's pull is not even reported as too short: there is no entry with force -1
    // either.
    EXPECT_TRUE(shots_.empty());
    EXPECT_EQ(drawn, -1);
    fighter(area).setFreeze(false);
    pull(0, {250, 0});
    EXPECT_EQ(shots_.size(), 1u);
    EXPECT_NEAR(drawn, 1, 1e-5f);
}

TEST_F(DragAim, TheFightersDeathRaisesBothEventsAndRemovesTheArea) {
    DragConsoleController& area = player();
    // The area is destroyed during this test, so its end is checked through a handle that turns
    // null; `area` must not be used after the steps below.
    Ref<DragConsoleController> handle = &area;
    int died = 0;
    Ref<StickmanArcherCharacter> reported;
    area.onDie.addListener([&] { ++died; });
    area.dieEvent.addListener([&](Ref<StickmanArcherCharacter> c) { reported = c; });
    fighter(area).health->addHealth(-10000);
    step(2);
    EXPECT_EQ(died, 1);
    // The fighter handed to dieEvent still exists here although its area is already gone.
    EXPECT_NE(reported.get(), nullptr);
    EXPECT_EQ(handle.get(), nullptr);
}

// Sets the player up by hand because player() runs a frame, which would start the area before the
// fighter could be killed.
TEST_F(DragAim, AFighterKilledBeforeItsAreaStartsIsStillReported) {
    GameObject& o = make("Player", &arena(), true);
    o.transform().setPosition(Vec2{-300, kGround});
    auto& placeholder = o.add<game::StickmanUpdater>();
    placeholder.stickmanName = "Bowman";
    placeholder.onEnable();
    DragConsoleController& area = content::dragArea(o, Vec2{300, -kGround}, {1280, 720});
    int died = 0;
    area.onDie.addListener([&] { ++died; });
    // No frame has run since the area was made, so the death comes before the area has started.
    // onDie must still be raised, and just once, in the two frames that follow.
    placeholder.stickman->die();
    step(2);
    EXPECT_EQ(died, 1);
}

}  // namespace
