/*
 * Checks tweens by starting them through Tweens, advancing a set number of frames with step and
 * reading back the box or a recorded value. Sixty frames make one second, so step(30) lands
 * halfway through a one-second tween. The callbacks write into fixture members through pointers,
 * and the tests compare those members between steps. Where cases run in a loop they share one box,
 * so each tween has to be over before the next begins, and the completion count is reset where it
 * is used.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Tintable.hpp"
#include "engine/tween/Tweens.hpp"
#include "support/EngineTest.hpp"

using namespace eng;

namespace {

// Stands in for an image: a colour that tweens drive through the Tintable interface.
class Swatch : public Cloneable<Swatch>, public Tintable {
public:
    Color paint = Color::white();
    Color color() const override { return paint; }
    void setColor(Color c) override { paint = c; }
};

class TweenTest : public testing_support::EngineTest {
protected:
    // Runs before each test on a newly built fixture, so every test has its own box, a value of -1
    // and a count of 0.
    void SetUp() override {
        EngineTest::SetUp();
        box = &make("Box");
    }
    Vec2 position() const { return box->transform().position().xy(); }
    /// A value tween 0..100 over one second that records the last value it gave.
    Tween valueTween() {
        // The callback holds the address of value, so the fixture must outlive the tween.
        return Tweens::value(*box, 0, 100, 1, [v = &value](float x) { *v = x; });
    }
    GameObject* box = nullptr;
    // Lies outside 0..100, so a tween that gave no value can't be taken for one standing at its
    // start.
    float value = -1;
    int completions = 0;
};

void expectNear(Vec2 actual, Vec2 expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-2f) << what;
}

}  // namespace

// Expected values are 100 times the ease at t = 0.5: InCubic gives 0.5^3 = 0.125, so 12.5, and
// InSine gives 1 - cos(45°), so 29.2893. OutBack and OutElastic pass 100 on the way, which must
// not be clamped.
TEST_F(TweenTest, ValueAtHalfTimeFollowsEachEaseFamily) {
    struct Case {
        Ease ease;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 50}, {Ease::InQuad, 25}, {Ease::OutQuad, 75}, {Ease::InCubic, 12.5f},
        {Ease::OutCubic, 87.5f}, {Ease::InOutCubic, 50}, {Ease::InSine, 29.2893f}, {Ease::OutBack, 108.76975f},
        {Ease::OutElastic, 101.5625f}, {Ease::OutBounce, 76.5625f}, {Ease::InBounce, 23.4375f},
    };
    for (const auto& c : cases) {
        valueTween().ease(c.ease);
        step(30);
        EXPECT_NEAR(value, c.expected, 0.05f) << "ease " << static_cast<int>(c.ease);
        // Frame 61 is one past the full second, so the tween is over and must sit on exactly 100
        // before the next case starts writing the same value.
        step(31);
        EXPECT_EQ(value, 100) << "ease " << static_cast<int>(c.ease);
    }
}

TEST_F(TweenTest, LoopsRestartOrRunBackAndCompleteOnce) {
    struct Case {
        const char* what;
        int loops;
        LoopType type;
        // Values expected 1.25 and 2.25 seconds in, and after the last pass.
        float at1_25, at2_25, end;
    };
    const Case cases[] = {
        {"restart twice", 2, LoopType::Restart, 25, 100, 100},
        {"ping-pong three passes ends forth", 3, LoopType::PingPong, 75, 25, 100},
        {"ping-pong two passes ends back", 2, LoopType::PingPong, 75, 0, 0},
    };
    for (const auto& c : cases) {
        completions = 0;
        valueTween().loops(c.loops, c.type).onComplete([n = &completions] { ++*n; });
        // 75 frames are a quarter into the second pass: 25 when it restarts, 75 when it runs back.
        // At 135 frames a third pass is again at 25, while the two-pass cases have stopped at 100
        // or 0.
        step(75);
        EXPECT_NEAR(value, c.at1_25, 0.1f) << c.what;
        step(60);
        EXPECT_NEAR(value, c.at2_25, 0.1f) << c.what;
        step(60);
        EXPECT_EQ(value, c.end) << c.what;
        EXPECT_EQ(completions, 1) << c.what;
    }
}

TEST_F(TweenTest, InfiniteLoopsNeverComplete) {
    valueTween().loops(-1, LoopType::PingPong).onComplete([n = &completions] { ++*n; });
    // 20.25 seconds: twenty passes are done and the twenty-first runs forward, a quarter of the
    // way, hence 25. The tolerance is wider because many frame times have been added up.
    step(60 * 20 + 15);
    EXPECT_NEAR(value, 25, 0.5f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, DelayWaitsAndStartValuesAreTakenWhenItBegins) {
    // moveX takes a distance, not a target. The box is shifted to x 10 during the delay, and half
    // a second after the delay it has covered 50 of the 100, giving 60; a start taken at creation
    // would give 50.
    Tweens::moveX(*box, 100, 1).delay(0.5f);
    step(15);
    box->transform().setPosition(Vec2{10, 5});
    step(15 + 30);
    expectNear(position(), {60, 5});
}

TEST_F(TweenTest, MovesReachTheirTargets) {
    Tweens::moveTo(*box, {100, 50}, 2);
    step(60);
    expectNear(position(), {50, 25}, "move by duration");
    // The first move still has a second to run and would go on driving the box after it is put
    // back.
    Tweens::killTweens(*box);
    box->transform().setPosition(Vec2{0, 0});
    Tweens::moveToAtSpeed(*box, {120, 0}, 120);  // one second
    step(30);
    expectNear(position(), {60, 0}, "move by speed");
    step(31);
    expectNear(position(), {120, 0}, "move by speed, done");
}

TEST_F(TweenTest, PathsRunAtEvenSpeedAndBackAndForth) {
    // The path is 200 units long in 2 seconds, so 100 units a second. After 90 frames the box is
    // 150 along, at (100, 50); after 150 frames it has turned at the end and come 50 back, to the
    // same point.
    Tweens::path(*box, {{0, 0}, {100, 0}, {100, 100}}, 2).loops(-1, LoopType::PingPong);
    step(60);
    expectNear(position(), {100, 0}, "halfway along is the corner");
    step(30);
    expectNear(position(), {100, 50});
    step(60);
    expectNear(position(), {100, 50}, "coming back");
    Tweens::killTweens(*box);
    Tweens::path(*box, {{0, 0}, {100, 0}, {100, 100}}, 2, PathShape::Curved);
    step(60);
    EXPECT_NEAR(position().x, 100, 10);  // the curve passes through every waypoint
    step(61);
    expectNear(position(), {100, 100}, "curved path ends on its last point");
}

// A pass of no length repeated without end would have no time to wait for, so it must complete
// once although endless loops are asked for. The one-point path finishes within three frames
// despite its duration of 1. Each case holds a different point, so none can pass on the place the
// last one left.
TEST_F(TweenTest, DegeneratePathsAndEmptyRepeatsCompleteOnceAndHold) {
    struct Case {
        const char* what;
        std::function<Tween()> make;
        Vec2 held;
    };
    const Case cases[] = {
        {"one-point path", [this] { return Tweens::path(*box, {{30, 40}}, 1); }, {30, 40}},
        {"zero-length path by speed", [this] { return Tweens::pathAtSpeed(*box, {{7, 7}, {7, 7}}, 50); }, {7, 7}},
        {"zero-duration move", [this] { return Tweens::moveTo(*box, {-5, 2}, 0); }, {-5, 2}},
    };
    for (const auto& c : cases) {
        completions = 0;
        c.make().loops(-1, LoopType::PingPong).onComplete([n = &completions] { ++*n; });
        step(3);
        EXPECT_EQ(completions, 1) << c.what;
        expectNear(position(), c.held, c.what);
    }
}

TEST_F(TweenTest, RealTimeTweensMoveWhileTimeIsStopped) {
    GameObject& other = make("Other");
    Tweens::moveX(*box, 60, 1).realTime();
    Tweens::moveX(other, 60, 1);
    // Scaled time stands still from here, so half a second of frames moves the real-time tween to
    // 30 and leaves the other at 0.
    Time::setTimeScale(0);
    step(30);
    expectNear(position(), {30, 0});
    expectNear(other.transform().position().xy(), {0, 0});
}

TEST_F(TweenTest, KillingOrSweepingTheTargetStopsWithoutCompleting) {
    valueTween().onComplete([n = &completions] { ++*n; });
    step(30);
    Tweens::killTweens(*box);
    step(60);
    EXPECT_NEAR(value, 50, 0.1f);
    EXPECT_EQ(completions, 0);

    GameObject& doomed = make("Doomed");
    Tween t = Tweens::moveX(doomed, 100, 1).onComplete([n = &completions] { ++*n; });
    step(10);
    destroy(doomed);
    // Started after the destroy, so it counts just the errors logged while frames run with the
    // target gone.
    log::Capture capture;
    step(120);
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(capture.count(log::Level::Error), 0);
}

TEST_F(TweenTest, ScaleRotateColourAndShake) {
    // The colour tweens reach this component through Tintable. Both drive the same paint: the
    // black comes from colorTo, the zero alpha from alphaTo.
    Swatch& swatch = box->add<Swatch>();
    Tweens::scaleTo(*box, {3, 0.5f}, 1);
    Tweens::rotateTo(*box, 90, 1);
    Tweens::colorTo(*box, Color{0, 0, 0, 1}, 1);
    Tweens::alphaTo(*box, 0, 1);
    step(30);
    EXPECT_NEAR(box->transform().localScale().x, 2, 1e-3f);
    EXPECT_NEAR(box->transform().localAngle(), 45, 1e-3f);
    EXPECT_NEAR(swatch.paint.a, 0.5f, 1e-3f);
    step(31);
    EXPECT_EQ(swatch.paint, (Color{0, 0, 0, 0}));  // the fade touches only the alpha

    Tweens::shake(*box, 0.5f, 10);
    // The shake lasts 30 frames: at 10 the box is still off its place, at 40 it must be back at
    // the origin, which no earlier tween here has moved it from.
    step(10);
    EXPECT_GT(position().length(), 0.1f);
    step(30);
    expectNear(position(), {0, 0}, "a shake ends where it began");
}
